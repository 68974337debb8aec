/*
 * A help window built from a HelpInhoud table: a panel holding a stack of six pages, each filled
 * with pictures, styled text lines and regions laid over them. The pages have no tabs: a region's
 * `doel` brings its page through ToonPagina. The panel and the two buttons below it are handed to
 * a Schermpassing, which keeps the buttons under the panel. About opens over the window in
 * `taal_`.
 */
#include "windows/HelpVenster.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "windows/About.h"
#include "windows/Pictogrammen.h"
#include "windows/Regio.h"
#include "windows/Schermpassing.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

// Every `pagina` in the content must be 1 to kPaginas: it indexes the page vector as `pagina - 1`.
constexpr int kPaginas = 6;
// The sheet's corner: the pages' controls are placed in the window's dialog units.
constexpr int kSheetX = 7;
constexpr int kSheetY = 5;
// The pages' panel ends above this, the buttons begin below it.
constexpr int kBladHoogte = 311;

// Starts from the window font and palette; Gewoon leaves both as they are, and every other style
// changes only size, weight, underline or colour.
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

// Geen gives an empty QColor(), the same colour HoofdScherm gives its Regio.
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
  // The width is always 333 dialog units; only the height comes from the content.
  Opbouw o(this, 333, inhoud.hoogte);
  setWindowTitle("Help");
  // The panel with the pages scrolls as one, in the window's top left corner.
  auto* boven = new QWidget;
  KleurAchtergrond(boven, kAchtergrond);
  // As wide as the window and kBladHoogte units high, so the buttons at y 313 lie below the panel.
  boven->setFixedSize(width(), o.Eenheden().Y(kBladHoogte));
  o.Paneel(boven, "?PANEL1", 3, 3, 327, 307, kRandPaneel);
  sheet_ = o.Plaats(new QStackedWidget(boven), "?SHEET1", kSheetX, kSheetY, 319, 302);
  auto* passing = new Schermpassing(this, boven);
  KleurAchtergrond(sheet_, kAchtergrond);
  std::vector<QWidget*> paginas;
  // Page i gets index i - 1 and the object name "?TAB" plus i: page 3 is "?TAB3" at index 2.
  for (int i = 1; i <= kPaginas; ++i) {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("?TAB%1").arg(i));
    sheet_->addWidget(pagina);
    paginas.push_back(pagina);
  }
  for (const HelpAfbeelding& a : inhoud.afbeeldingen) {
    auto* beeld = new QLabel(paginas[a.pagina - 1]);
    beeld->setPixmap(Afbeelding(a.naam));
    // The sheet's corner is passed as well, so a picture given at x 20, y 40 in window units lands
    // 13, 35 from its page's corner.
    o.Plaats(beeld, a.naam, a.x, a.y, -1, -1, kSheetX, kSheetY);
  }
  for (const HelpRegel& r : inhoud.regels) {
    QLabel* label = Regel(r, paginas[r.pagina - 1]);
    o.Plaats(label, "", r.x, r.y, -1, -1, kSheetX, kSheetY);
  }
  // Over the pictures and texts they explain.
  for (const HelpRegio& r : inhoud.regios) {
    std::function<void()> klik;
    // With `doel` 0 the action stays empty and the region does not react to a click.
    if (r.doel > 0) {
      klik = [this, doel = r.doel] { ToonPagina(doel); };
    }
    auto* regio = new Regio(paginas[r.pagina - 1], Kleur(r.kader),
                            r.tooltip != nullptr ? QString::fromUtf8(r.tooltip) : QString(), klik);
    o.Plaats(regio, r.naam, r.x, r.y, r.b, r.h, kSheetX, kSheetY);
    // Stacked over the page's pictures and lines, so the region takes the mouse and shows its
    // tooltip.
    regio->raise();
  }

  auto* over = o.Plaats(new QPushButton(Icoon(pictogram::kOver), inhoud.over, this), "?ABOUT", 7,
                        313, 75, 25);
  auto* sluiten = o.Plaats(new QPushButton(Icoon(pictogram::kAnnuleren), inhoud.sluiten, this),
                           "?CLOSE", 251, 313, 75, 25);
  // About keeps to the left under the panel and Close to the right.
  passing->Onder(over, Qt::AlignLeft);
  passing->Onder(sluiten, Qt::AlignRight);
  // Enter closes help, as its focused button would say; About only when it has the focus.
  over->setAutoDefault(false);
  sluiten->setDefault(true);
  connect(over, &QPushButton::clicked, this, [this] { Over(); });
  connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
  // The window always opens on page 1.
  ToonPagina(1);
}

int HelpVenster::Pagina() const {
  // QStackedWidget counts from 0: index 2 is page 3.
  return sheet_->currentIndex() + 1;
}

void HelpVenster::ToonPagina(int pagina) {
  sheet_->setCurrentIndex(pagina - 1);
}

void HelpVenster::Over() {
  About venster(taal_, this);
  venster.exec();
  // Repaints the help window once About has closed over it.
  update();
}

}  // namespace rivamo
