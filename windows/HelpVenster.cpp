#include "windows/HelpVenster.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "windows/About.h"
#include "windows/Pictogrammen.h"
#include "windows/Regio.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

constexpr int kPaginas = 6;
// The sheet's corner: the pages' controls are placed in the window's dialog units.
constexpr int kSheetX = 7;
constexpr int kSheetY = 5;
// The pages' panel ends above this, the buttons begin below it.
constexpr int kBladHoogte = 311;

QLabel* Regel(const HelpRegel& regel, QWidget* pagina) {
  auto* label = new QLabel(QString::fromUtf8(regel.tekst), pagina);
  QFont font = VensterFont();
  QPalette palet = label->palette();
  switch (regel.stijl) {
    case HelpStijl::Gewoon:
      break;
    case HelpStijl::Kop:
      font.setPointSize(12);
      font.setBold(true);
      palet.setColor(QPalette::WindowText, kNavy);
      break;
    case HelpStijl::Vet:
      font.setBold(true);
      break;
    case HelpStijl::Vet10:
      font.setPointSize(10);
      font.setBold(true);
      break;
    case HelpStijl::Groen:
      palet.setColor(QPalette::WindowText, kGroen);
      break;
    case HelpStijl::Link:
      font.setUnderline(true);
      palet.setColor(QPalette::WindowText, kNavy);
      break;
  }
  label->setFont(font);
  label->setPalette(palet);
  return label;
}

QColor Kleur(HelpKader kader) {
  switch (kader) {
    case HelpKader::Rood:
      return kRood;
    case HelpKader::Groen:
      return kGroen;
    case HelpKader::Geen:
      break;
  }
  return {};
}

}  // namespace

HelpVenster::HelpVenster(const HelpInhoud& inhoud, const std::string& taal, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), taal_(taal) {
  Opbouw o(this, 333, inhoud.hoogte);
  ontwerp_ = size();
  setWindowTitle("Help");
  // The panel with the pages scrolls as one, in the window's top left corner.
  auto* boven = new QWidget;
  KleurAchtergrond(boven, kAchtergrond);
  boven->setFixedSize(width(), o.Eenheden().Y(kBladHoogte));
  o.Paneel(boven, "?PANEL1", 3, 3, 327, 307, kRandPaneel);
  sheet_ = o.Plaats(new QStackedWidget(boven), "?SHEET1", kSheetX, kSheetY, 319, 302);
  blad_ = new QScrollArea(this);
  blad_->setFrameShape(QFrame::NoFrame);
  KleurAchtergrond(blad_->viewport(), kAchtergrond);
  blad_->setWidget(boven);
  blad_->setGeometry(0, 0, width(), boven->height());
  KleurAchtergrond(sheet_, kAchtergrond);
  std::vector<QWidget*> paginas;
  for (int i = 1; i <= kPaginas; ++i) {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("?TAB%1").arg(i));
    sheet_->addWidget(pagina);
    paginas.push_back(pagina);
  }
  for (const HelpAfbeelding& a : inhoud.afbeeldingen) {
    auto* beeld = new QLabel(paginas[a.pagina - 1]);
    beeld->setPixmap(Afbeelding(a.naam));
    o.Plaats(beeld, a.naam, a.x, a.y, -1, -1, kSheetX, kSheetY);
  }
  for (const HelpRegel& r : inhoud.regels) {
    QLabel* label = Regel(r, paginas[r.pagina - 1]);
    o.Plaats(label, "", r.x, r.y, -1, -1, kSheetX, kSheetY);
  }
  // Over the pictures and texts they explain.
  for (const HelpRegio& r : inhoud.regios) {
    std::function<void()> klik;
    if (r.doel > 0) {
      klik = [this, doel = r.doel] { ToonPagina(doel); };
    }
    auto* regio = new Regio(paginas[r.pagina - 1], Kleur(r.kader),
                            r.tooltip != nullptr ? QString::fromUtf8(r.tooltip) : QString(), klik);
    o.Plaats(regio, r.naam, r.x, r.y, r.b, r.h, kSheetX, kSheetY);
    regio->raise();
  }

  over_ = o.Plaats(new QPushButton(Icoon(pictogram::kOver), inhoud.over, this), "?ABOUT", 7, 313,
                   75, 25);
  sluiten_ = o.Plaats(new QPushButton(Icoon(pictogram::kAnnuleren), inhoud.sluiten, this), "?CLOSE",
                      251, 313, 75, 25);
  overPlek_ = over_->pos();
  sluitenPlek_ = sluiten_->pos();
  // Enter closes help, as its focused button would say; About only when it has the focus.
  over_->setAutoDefault(false);
  sluiten_->setDefault(true);
  connect(over_, &QPushButton::clicked, this, [this] { Over(); });
  connect(sluiten_, &QPushButton::clicked, this, &QDialog::accept);
  ToonPagina(1);
}

void HelpVenster::showEvent(QShowEvent* gebeurtenis) {
  if (!gebeurtenis->spontaneous()) {
    PasInScherm();
  }
  // Placed on the screen at the size it has now.
  QDialog::showEvent(gebeurtenis);
}

// The window's own size when the screen has room for it, with its frame; else what the screen
// has, with room for the pages' scroll bar. The window manager's frame is known only once the
// window has been shown; until then the style's title bar and frame stand in for it.
void HelpVenster::PasInScherm() {
  const int kader = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  QMargins rand(kader, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + kader,
                kader, kader);
  if (windowHandle() != nullptr) {
    const QMargins echt = windowHandle()->frameMargins();
    rand = QMargins(std::max(rand.left(), echt.left()), std::max(rand.top(), echt.top()),
                    std::max(rand.right(), echt.right()), std::max(rand.bottom(), echt.bottom()));
  }
  const QSize ruimte = screen()->availableGeometry().size().shrunkBy(rand);
  const int balk = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, blad_);
  const bool hoog = ontwerp_.height() > ruimte.height();
  const bool breed = ontwerp_.width() + (hoog ? balk : 0) > ruimte.width();
  setFixedSize(std::min(ontwerp_.width() + (hoog ? balk : 0), ruimte.width()),
               std::min(ontwerp_.height() + (breed ? balk : 0), ruimte.height()));
  blad_->setVerticalScrollBarPolicy(hoog ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  blad_->setHorizontalScrollBarPolicy(breed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Pages that scroll scroll with the keyboard too.
  blad_->setFocusPolicy(hoog || breed ? Qt::StrongFocus : Qt::NoFocus);
}

// The pages take what the window has above the buttons; the buttons keep to its bottom corners.
void HelpVenster::resizeEvent(QResizeEvent* gebeurtenis) {
  QDialog::resizeEvent(gebeurtenis);
  const QSize meer = size() - ontwerp_;
  blad_->resize(width(), std::max(0, blad_->widget()->height() + meer.height()));
  over_->move(overPlek_ + QPoint(0, meer.height()));
  sluiten_->move(sluitenPlek_ + QPoint(meer.width(), meer.height()));
}

int HelpVenster::Pagina() const {
  return sheet_->currentIndex() + 1;
}

void HelpVenster::ToonPagina(int pagina) {
  sheet_->setCurrentIndex(pagina - 1);
}

void HelpVenster::Over() {
  About venster(taal_, this);
  venster.exec();
  update();
}

}  // namespace rivamo
