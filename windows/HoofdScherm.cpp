#include "windows/HoofdScherm.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/Tekst.h"
#include "engine/run/Converteren.h"
#include "engine/stores/StoreFout.h"
#include "platform/Teksten.h"
#include "shell/Instellingen.h"
#include "shell/Lijstconversie.h"
#include "shell/Naamgeving.h"
#include "shell/Verslag.h"
#include "windows/About.h"
#include "windows/Icoonknop.h"
#include "windows/Pictogrammen.h"
#include "windows/Regio.h"
#include "windows/Routeverslag.h"
#include "windows/Toolkittaal.h"
#include "windows/Vensteropbouw.h"
#include "windows/frmHelpEN.h"
#include "windows/frmHelpNL.h"
#include "windows/frmInstellingen.h"

namespace rivamo {

namespace {

const std::vector<ControleTekst>& Teksten() {
  static const std::vector<ControleTekst> teksten = {
      {"?TEKSTBESTAND", "Bestand:", "File:"},
      {"?TEKSTBESTANDALS", "Bestand wordt opgeslagen als:", "File will be saved as:"},
      {"?INSERT", "Bestanden &Toevoegen", "&Add files"},
      {"?DELETE", "Bestand &Verwijderen", "&Delete file"},
      {"?ALLES", "&Alles verwijderen", "Delete A&ll"},
      {"?GLO:AANTALBESTANDEN:RADIO1", "Conversie van 1 bestand", "Convert one file"},
      {"?GLO:AANTALBESTANDEN:RADIO2", "Conversie van meerdere bestanden", "Convert multiple files"},
      {"?GLO:TRACKUIT", "Tracks niet kopi\xC3\xABren", "Do not copy the tracks"},
      {"?START", "&Conversie starten", "&Start conversion"},
      {"?GLO:BEIDEROUTES", "Originele route ook in nieuw bestand",
       "Keep original route in new file"},
      {"?INSTELLINGEN", "&Instellingen", "S&ettings"},
      {"?TEKSTCONVERSIE", "Conversie", "Conversion"},
      {"?CLOSE", "&Sluiten", "&Close"},
      {"?HELP", "  &Help", "  &Help"},
      {"?MAPOPENEN", teksten::kMapOpenen.nl.data(), teksten::kMapOpenen.en.data()},
      {"?VERSLAG", teksten::kVerslagKnop.nl.data(), teksten::kVerslagKnop.en.data()},
  };
  return teksten;
}

// The help window of each language, by its object name.
constexpr Tweetalig kHelpVenster{"frmHelpNL", "frmHelpEN"};

// The local GPX files a drag carries, in its order; other files, folders and remote addresses
// are left out.
std::vector<std::string> GpxBestanden(const QMimeData* data) {
  std::vector<std::string> paden;
  if (data == nullptr) {
    return paden;
  }
  for (const QUrl& url : data->urls()) {
    const QString pad = url.toLocalFile();  // empty for a remote address
    if (pad.endsWith(".gpx", Qt::CaseInsensitive) && !QFileInfo(pad).isDir()) {
      paden.push_back(StdPad(pad));
    }
  }
  return paden;
}

// Only as a copy: a move would let the file manager remove the source file.
bool AlsKopie(QDropEvent* gebeurtenis) {
  if (!gebeurtenis->possibleActions().testFlag(Qt::CopyAction)) {
    return false;
  }
  gebeurtenis->setDropAction(Qt::CopyAction);
  gebeurtenis->accept();
  return true;
}

QPushButton* Knop(const char* icoon, QWidget* ouder) {
  return new Icoonknop(Icoon(icoon), "", ouder);
}

// The list's columns.
enum Kolom { kBestand, kUitkomst, kReden, kKolommen };

// A reason too long for its column loses its end, where a path loses its start.
class RedenCel : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* optie, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(optie, index);
    optie->textElideMode = Qt::ElideRight;
  }
};

QTableWidgetItem* Cel(const std::string& tekst, const std::string& tooltip) {
  auto* cel = new QTableWidgetItem(QTekst(tekst));
  cel->setToolTip(QTekst(tooltip));
  return cel;
}

}  // namespace

HoofdScherm::HoofdScherm(Glo& glo, Stores& stores, Platform& platform, Ini ini, QWidget* ouder)
    : QDialog(ouder), glo_(glo), stores_(stores), platform_(platform), ini_(std::move(ini)) {
  // Below the controls (208 units), a strip that says what the last run did.
  Opbouw opbouw(this, 264, 236);
  setWindowFlag(Qt::WindowMinimizeButtonHint);
  // Built in the order the focus goes round the window.
  Knoppen knoppen;
  BouwPaginas(opbouw, knoppen);
  BouwKeuzes(opbouw, knoppen);
  BouwUitkomst(opbouw);
  ZetTabVolgorde(knoppen);
  ontwerp_ = size();
  ZetAnkers();
  ZetBeginstand();
  VerbindKeuzes();
  VerbindKnoppen(knoppen);
  // The first thing to do: choose a file, with Space or Enter at once.
  (glo_.AantalBestanden == 2 ? knoppen.toevoegen : lookup_)->setFocus();
}

// The sheet of two pages: one file, and a list of files. Positions are the window's; a page
// starts at the sheet's corner.
void HoofdScherm::BouwPaginas(Opbouw& opbouw, Knoppen& knoppen) {
  auto* paneel = opbouw.Plaats(new QFrame(this), "?PANEL1", 3, 3, 259, 163);
  paneel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  sheet_ = opbouw.Plaats(new QStackedWidget(this), "?SHEET1", 7, 6, 252, 156);
  KleurAchtergrond(sheet_, kAchtergrond);
  auto* pagina1 = new QWidget;
  pagina1->setObjectName("?TAB1");
  auto* pagina2 = new QWidget;
  pagina2->setObjectName("?TAB2");
  sheet_->addWidget(pagina1);
  sheet_->addWidget(pagina2);
  BouwEenBestand(opbouw, pagina1);
  BouwLijst(opbouw, pagina2, knoppen);
}

void HoofdScherm::BouwEenBestand(Opbouw& opbouw, QWidget* pagina1) {
  opbouw.Kader(pagina1, "?GROUP1", 11, 26, 244, 84, 7, 6);
  opbouw.Plaats(new QLabel(pagina1), "?TEKSTBESTAND", 15, 34, -1, -1, 7, 6);
  import_ = opbouw.Plaats(new QLineEdit(pagina1), "?GLO:IMPORT", 46, 34, 179, 10, 7, 6);
  import_->setReadOnly(true);
  // Only the file dialog (or a drop) chooses the file: a field that took the focus would seem
  // to take typing. The mouse still selects and copies its text.
  import_->setFocusPolicy(Qt::NoFocus);
  lookup_ = opbouw.Plaats(Knop(pictogram::kZoeken, pagina1), "?LOOKUPFILE", 231, 30, 20, 18, 7, 6);
  opbouw.Plaats(new QLabel(pagina1), "?TEKSTBESTANDALS", 15, 50, -1, -1, 7, 6);
  export_ = opbouw.Plaats(new QPlainTextEdit(pagina1), "?GLO:EXPORT", 15, 64, 236, 34, 7, 6);
  export_->setReadOnly(true);
  // Never the focus, so Tab passes it by; a focus given to it goes on to the lookup button.
  export_->setFocusPolicy(Qt::NoFocus);
  QPalette exportPalet = export_->palette();
  exportPalet.setColor(QPalette::Base, kAchtergrond);
  export_->setPalette(exportPalet);
  export_->installEventFilter(this);
}

void HoofdScherm::BouwLijst(Opbouw& opbouw, QWidget* pagina2, Knoppen& knoppen) {
  opbouw.Kader(pagina2, "?GROUP2", 11, 26, 244, 82, 7, 6);
  // One row per file: the file, and after a list run what became of it and why.
  lijst_ = opbouw.Plaats(new QTableWidget(0, kKolommen, pagina2), "?BROWSE", 13, 30, 237, 45, 7, 6);
  // A long path loses its start, never the file's name; the whole path is its tooltip.
  lijst_->setTextElideMode(Qt::ElideLeft);
  lijst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lijst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lijst_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lijst_->setSelectionMode(QAbstractItemView::SingleSelection);
  lijst_->setShowGrid(false);
  lijst_->setWordWrap(false);
  // Tab leaves the list for the buttons, as from any list.
  lijst_->setTabKeyNavigation(false);
  lijst_->verticalHeader()->hide();
  // Rows as close as the window's text allows, so that as many files as can be are in view.
  lijst_->verticalHeader()->setMinimumSectionSize(0);
  lijst_->verticalHeader()->setDefaultSectionSize(lijst_->fontMetrics().height() + 2);
  QHeaderView* kop = lijst_->horizontalHeader();
  kop->setHighlightSections(false);
  kop->setSectionResizeMode(kBestand, QHeaderView::Stretch);
  kop->setSectionResizeMode(kUitkomst, QHeaderView::ResizeToContents);
  kop->setSectionResizeMode(kReden, QHeaderView::Stretch);
  lijst_->setItemDelegateForColumn(kReden, new RedenCel(lijst_));
  lijst_->installEventFilter(this);
  // A file of the last list run: its report with a double click, or Enter.
  connect(lijst_, &QTableWidget::cellDoubleClicked, this, [this](int rij) { ToonRijVerslag(rij); });
  knoppen.toevoegen =
      opbouw.Plaats(Knop(pictogram::kToevoegen, pagina2), "?INSERT", 15, 79, 75, 25, 7, 6);
  knoppen.verwijderen =
      opbouw.Plaats(Knop(pictogram::kVerwijderen, pagina2), "?DELETE", 96, 79, 75, 25, 7, 6);
  knoppen.alles =
      opbouw.Plaats(Knop(pictogram::kAllesVerwijderen, pagina2), "?ALLES", 175, 79, 75, 25, 7, 6);
}

// Outside the pages, always in view: the radio group alone chooses the page.
void HoofdScherm::BouwKeuzes(Opbouw& opbouw, Knoppen& knoppen) {
  auto* groep = opbouw.Plaats(new QWidget(this), "?GLO:AANTALBESTANDEN", 11, 11, 241, 13);
  eenBestand_ =
      opbouw.Plaats(new QRadioButton(groep), "?GLO:AANTALBESTANDEN:RADIO1", 24, 12, -1, -1, 11, 11);
  meerBestanden_ = opbouw.Plaats(new QRadioButton(groep), "?GLO:AANTALBESTANDEN:RADIO2", 123, 12,
                                 -1, -1, 11, 11);
  opbouw.Kader(this, "?GROUP3", 11, 116, 244, 41);
  trackUit_ = opbouw.Plaats(new QCheckBox(this), "?GLO:TRACKUIT", 15, 126);
  knoppen.start = opbouw.Plaats(Knop(pictogram::kStart, this), "?START", 175, 124, 75, 25);
  beideRoutes_ = opbouw.Plaats(new QCheckBox(this), "?GLO:BEIDEROUTES", 15, 139);
  knoppen.instellingen =
      opbouw.Plaats(Knop(pictogram::kInstellingen, this), "?INSTELLINGEN", 15, 169, 75, 25);
  KleurAchtergrond(opbouw.Plaats(new QLabel(this), "?TEKSTCONVERSIE", 23, 112), kAchtergrond);
  knoppen.sluiten = opbouw.Plaats(Knop(pictogram::kSluiten, this), "?CLOSE", 96, 169, 75, 25);
  knoppen.help = opbouw.Plaats(Knop(pictogram::kHelp, this), "?HELP", 175, 169, 75, 25);
  versie_ = opbouw.Plaats(new QLabel(this), "?VERSIE", 189, 197, 68, 10);
  // Over the whole version text, not only its number.
  over_ = opbouw.Plaats(new Regio(this, QColor(), "Over...", [this] { Over(); }), "?REGION1", 189,
                        196, 73, 11);
  EenTabStop({eenBestand_, meerBestanden_});
}

// What the last run did, its report and its new file's folder a click away.
void HoofdScherm::BouwUitkomst(Opbouw& opbouw) {
  opbouw.Paneel(this, "?UITKOMST", 3, 209, 259, 24, kAchtergrond);
  uitkomst_ = opbouw.Plaats(new QLabel(this), "?UITKOMST:TEKST", 7, 211, 133, 20);
  uitkomst_->setTextFormat(Qt::PlainText);
  uitkomst_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  mapOpenen_ = opbouw.Plaats(new QPushButton(Icoon(pictogram::kZoeken), "", this), "?MAPOPENEN",
                             201, 212, 57, 18);
  mapOpenen_->setEnabled(false);
  verslag_ = opbouw.Plaats(new QPushButton(this), "?VERSLAG", 142, 212, 57, 18);
  verslag_->setEnabled(false);
  connect(verslag_, &QPushButton::clicked, this, [this] { ToonRouteverslag(laatsteRun_); });
  connect(mapOpenen_, &QPushButton::clicked, this, [this] {
    if (!openMap(verslagMap_)) {
      Meld(platform_, glo_.Taal, teksten::kMapNietGeopend, verslagMap_);
    }
  });
  openMap = [](const std::string& map) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QTekst(map)));
  };
}

// Tab goes round as a person reads the window: the choice of page, the page, the conversion
// choices, then the buttons.
void HoofdScherm::ZetTabVolgorde(const Knoppen& knoppen) {
  const std::vector<QWidget*> volgorde = {
      eenBestand_,          meerBestanden_,  lookup_,      lijst_,       knoppen.toevoegen,
      knoppen.verwijderen,  knoppen.alles,   trackUit_,    beideRoutes_, knoppen.start,
      knoppen.instellingen, knoppen.sluiten, knoppen.help, over_,        verslag_,
      mapOpenen_,
  };
  for (std::size_t i = 1; i < volgorde.size(); ++i) {
    setTabOrder(volgorde[i - 1], volgorde[i]);
  }
}

// The texts, the dialogs and the controls as the settings have them.
void HoofdScherm::ZetBeginstand() {
  setWindowTitle(QTekst(glo_.ProgrammaNaam));
  enkel_.Patroon = "*.gpx";
  meerdere_.Patroon = "*.gpx";
  enkel_.StartMap = glo_.LaatsteMap;
  meerdere_.StartMap = glo_.LaatsteMap;
  ZetTaal();

  eenBestand_->setChecked(glo_.AantalBestanden != 2);
  meerBestanden_->setChecked(glo_.AantalBestanden == 2);
  sheet_->setCurrentIndex(glo_.AantalBestanden == 2 ? 1 : 0);
  PasMaatAan();
  trackUit_->setChecked(glo_.TrackUit != 0);
  beideRoutes_->setChecked(glo_.BeideRoutes != 0);
  ToonLijst("");
  ToonVelden();
  setAcceptDrops(true);
}

// The radio group, the check boxes and the Insert key, which adds to the page in view.
void HoofdScherm::VerbindKeuzes() {
  connect(eenBestand_, &QRadioButton::toggled, this, [this](bool aan) {
    if (aan) {
      Modus(1);
    }
  });
  connect(meerBestanden_, &QRadioButton::toggled, this, [this](bool aan) {
    if (aan) {
      Modus(2);
    }
  });
  connect(trackUit_, &QCheckBox::toggled, this, [this] { NeemOver(); });
  connect(beideRoutes_, &QCheckBox::toggled, this, [this] { NeemOver(); });
  auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), this);
  connect(insert, &QShortcut::activated, this, [this] {
    Veilig([this] {
      if (glo_.AantalBestanden == 2) {
        Toevoegen();
      } else {
        Zoek();
      }
    });
  });
}

void HoofdScherm::VerbindKnoppen(const Knoppen& knoppen) {
  connect(lookup_, &QPushButton::clicked, this, [this] { Veilig([this] { Zoek(); }); });
  connect(knoppen.toevoegen, &QPushButton::clicked, this,
          [this] { Veilig([this] { Toevoegen(); }); });
  connect(knoppen.verwijderen, &QPushButton::clicked, this, [this] { Verwijderen(); });
  connect(knoppen.alles, &QPushButton::clicked, this, [this] { AllesVerwijderen(); });
  connect(knoppen.start, &QPushButton::clicked, this, [this] { Veilig([this] { Start(); }); });
  connect(knoppen.instellingen, &QPushButton::clicked, this,
          [this] { Veilig([this] { Instellingen(); }); });
  connect(knoppen.sluiten, &QPushButton::clicked, this, &QDialog::close);
  connect(knoppen.help, &QPushButton::clicked, this, [this] { Help(); });
}

void HoofdScherm::done(int resultaat) {
  if (!gesloten_) {
    gesloten_ = true;
    NeemOver();
    SchrijfInstellingen(glo_, ini_);
  }
  QDialog::done(resultaat);
}

bool HoofdScherm::eventFilter(QObject* object, QEvent* gebeurtenis) {
  if (object == export_ && gebeurtenis->type() == QEvent::FocusIn) {
    lookup_->setFocus();
    return true;
  }
  if (object == lijst_ && gebeurtenis->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(gebeurtenis)->key() == Qt::Key_Delete) {
    Verwijderen();
    return true;
  }
  if (object == lijst_ && gebeurtenis->type() == QEvent::KeyPress) {
    const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
    if ((toets == Qt::Key_Return || toets == Qt::Key_Enter) &&
        ToonRijVerslag(lijst_->currentRow())) {
      return true;
    }
  }
  return QDialog::eventFilter(object, gebeurtenis);
}

// Across: the list grows, the buttons under it keep to their sides. Down: the list grows, what
// lies below it moves down.
void HoofdScherm::ZetAnkers() {
  const std::vector<std::tuple<const char*, double, double, double, double>> regels = {
      {"?PANEL1", 0, 0, 1, 1},
      {"?SHEET1", 0, 0, 1, 1},
      {"?GROUP2", 0, 0, 1, 1},
      {"?BROWSE", 0, 0, 1, 1},
      {"?INSERT", 0, 1, 0, 0},
      {"?DELETE", 0.5, 1, 0, 0},
      {"?ALLES", 1, 1, 0, 0},
      {"?GROUP3", 0, 1, 1, 0},
      {"?TEKSTCONVERSIE", 0, 1, 0, 0},
      {"?GLO:TRACKUIT", 0, 1, 0, 0},
      {"?GLO:BEIDEROUTES", 0, 1, 0, 0},
      {"?START", 1, 1, 0, 0},
      {"?INSTELLINGEN", 0, 1, 0, 0},
      {"?CLOSE", 0.5, 1, 0, 0},
      {"?HELP", 1, 1, 0, 0},
      {"?VERSIE", 1, 1, 0, 0},
      {"?REGION1", 1, 1, 0, 0},
      {"?UITKOMST", 0, 1, 1, 0},
      {"?UITKOMST:TEKST", 0, 1, 1, 0},
      {"?VERSLAG", 1, 1, 0, 0},
      {"?MAPOPENEN", 1, 1, 0, 0},
  };
  for (const auto& [naam, x, y, b, h] : regels) {
    QWidget* w = findChild<QWidget*>(naam);
    ankers_.push_back({w, w->geometry(), x, y, b, h});
  }
}

void HoofdScherm::Schik() {
  const QSize meer = size() - ontwerp_;
  for (const Anker& a : ankers_) {
    const QPoint plek = a.ontwerp.topLeft() + QPoint(static_cast<int>(a.x * meer.width()),
                                                     static_cast<int>(a.y * meer.height()));
    if (a.b == 0 && a.h == 0) {
      a.w->move(plek);  // a control that takes its size from its text keeps that size
    } else {
      a.w->setGeometry(
          QRect(plek, a.ontwerp.size() + QSize(static_cast<int>(a.b * meer.width()),
                                               static_cast<int>(a.h * meer.height()))));
    }
  }
}

void HoofdScherm::resizeEvent(QResizeEvent* gebeurtenis) {
  QDialog::resizeEvent(gebeurtenis);
  if (ankers_.empty()) {
    return;  // still being built
  }
  Schik();
  if (glo_.AantalBestanden == 2 && isVisible()) {
    lijstMaat_ = size();
  }
  ToonVerslag();  // the strip's line is cut to its width
}

void HoofdScherm::PasMaatAan() {
  if (glo_.AantalBestanden == 2) {
    setMinimumSize(ontwerp_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(lijstMaat_.isValid() ? lijstMaat_ : ontwerp_);
  } else {
    setFixedSize(ontwerp_);
  }
}

void HoofdScherm::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
  if (GpxBestanden(gebeurtenis->mimeData()).empty() || !AlsKopie(gebeurtenis)) {
    gebeurtenis->ignore();
  }
}

void HoofdScherm::dropEvent(QDropEvent* gebeurtenis) {
  std::vector<std::string> paden = GpxBestanden(gebeurtenis->mimeData());
  if (paden.empty() || !AlsKopie(gebeurtenis)) {
    gebeurtenis->ignore();
    return;
  }
  // Taken once the drop is over: a question asked while it lasts would hold up the file manager.
  NeemStraks(std::move(paden));
}

void HoofdScherm::NeemStraks(std::vector<std::string> paden) {
  QMetaObject::invokeMethod(
      this,
      [this, paden = std::move(paden)]() mutable {
        Veilig([&] {
          NeemOver();
          if (glo_.AantalBestanden == 2) {
            NeemBestanden(std::move(paden));
          } else {
            NeemBestand(paden.front());
          }
        });
      },
      Qt::QueuedConnection);
}

// Every text for `glo.Taal`, the file dialogs' titles and filter too; the window title stays.
void HoofdScherm::ZetTaal() {
  ZetToolkitTaal(glo_.Taal);
  ZetTeksten(this, Teksten(), glo_.Taal);
  versie_->setText(QTekst(Ingevuld(VensterTekst(glo_.Taal, teksten::kVersie), {glo_.Versie})));
  findChild<QWidget*>("?DELETE")->setToolTip(
      QTekst(VensterTekst(glo_.Taal, teksten::kVerwijderenUitLijst)));
  findChild<QWidget*>("?ALLES")->setToolTip(
      QTekst(VensterTekst(glo_.Taal, teksten::kAllesUitLijst)));
  verslag_->setToolTip(QTekst(VensterTekst(glo_.Taal, teksten::kVerslagTip)));
  lijst_->setHorizontalHeaderLabels({QTekst(VensterTekst(glo_.Taal, teksten::kKolomBestand)),
                                     QTekst(VensterTekst(glo_.Taal, teksten::kKolomUitkomst)),
                                     QTekst(VensterTekst(glo_.Taal, teksten::kKolomReden))});
  ToonLijst(HuidigPad());
  enkel_.Titel = VensterTekst(glo_.Taal, teksten::kKiesBestand);
  meerdere_.Titel = VensterTekst(glo_.Taal, teksten::kKiesBestanden);
  enkel_.FilterNaam = VensterTekst(glo_.Taal, teksten::kGpxBestanden);
  meerdere_.FilterNaam = enkel_.FilterNaam;
  ToonVerslag();
  update();
}

void HoofdScherm::ToonVelden() {
  import_->setText(QTekst(glo_.Import));
  import_->setToolTip(import_->text());
  export_->setPlainText(QTekst(glo_.Export));
}

void HoofdScherm::ToonUitkomst(std::vector<Gedaan> run, bool lijst) {
  laatsteRun_ = std::move(run);
  laatsteRunLijst_ = lijst;
  ToonVerslag();
  ToonLijst(HuidigPad());
}

// The last run's report in the window's language; a line too long for the strip loses its
// middle, the tooltip has every file whole. After a list run the list says what became of each
// file: the strip counts them, and names the folder they went to when none failed.
void HoofdScherm::ToonVerslag() {
  const Verslag verslag = VerslagVan(glo_.Taal, laatsteRun_, laatsteRunLijst_);
  const bool misluktInLijst =
      laatsteRunLijst_ && std::any_of(laatsteRun_.begin(), laatsteRun_.end(), [](const Gedaan& g) {
        return g.uitkomst != Uitkomst::Geconverteerd;
      });
  const QString regel = uitkomst_->fontMetrics().elidedText(
      misluktInLijst ? QString() : QTekst(verslag.regel), Qt::ElideMiddle, uitkomst_->width());
  uitkomst_->setText(verslag.kop.empty() ? QString()
                     : regel.isEmpty()   ? QTekst(verslag.kop)
                                         : QTekst(verslag.kop) + "\n" + regel);
  uitkomst_->setToolTip(QTekst(verslag.details));
  verslagMap_ = verslag.map;
  mapOpenen_->setEnabled(!verslagMap_.empty());
  mapOpenen_->setToolTip(QTekst(verslagMap_));
  verslag_->setEnabled(std::any_of(laatsteRun_.begin(), laatsteRun_.end(), [](const Gedaan& g) {
    return g.uitkomst != Uitkomst::GeenBestand;
  }));
}

void HoofdScherm::ToonRouteverslag(const std::vector<Gedaan>& run) {
  Routeverslag venster(glo_.Taal, run, this);
  venster.exec();
}

bool HoofdScherm::ToonRijVerslag(int rij) {
  const QTableWidgetItem* cel = lijst_->item(rij, kBestand);
  if (cel == nullptr || !laatsteRunLijst_) {
    return false;
  }
  const std::string pad = StdTekst(cel->text());
  for (const Gedaan& gedaan : laatsteRun_) {
    if (gedaan.bron == pad) {
      ToonRouteverslag({gedaan});
      return true;
    }
  }
  return false;
}

// The list in the table's order, `huidig` highlighted when it is there; a file of the last list
// run with what became of it.
void HoofdScherm::ToonLijst(const std::string& huidig) {
  const int vorige = lijst_->currentRow();
  const std::vector<std::string>& paden = stores_.extraBestanden.Paden();
  lijst_->clearContents();
  lijst_->setRowCount(static_cast<int>(paden.size()));
  int rij = vorige;
  for (std::size_t i = 0; i < paden.size(); ++i) {
    const int r = static_cast<int>(i);
    lijst_->setItem(r, kBestand, Cel(paden[i], paden[i]));
    if (!huidig.empty() && GelijkZonderHoofdletters(paden[i], huidig)) {
      rij = r;
    }
    if (!laatsteRunLijst_) {
      continue;
    }
    for (const Gedaan& gedaan : laatsteRun_) {
      if (gedaan.bron == paden[i]) {
        const bool gelukt = gedaan.uitkomst == Uitkomst::Geconverteerd;
        lijst_->setItem(
            r, kUitkomst,
            Cel(ResultaatTekst(glo_.Taal, gedaan), gelukt ? gedaan.nieuw : std::string()));
        const std::string reden = RedenTekst(glo_.Taal, gedaan);
        lijst_->setItem(r, kReden, Cel(reden, reden));
      }
    }
  }
  if (!paden.empty()) {
    lijst_->setCurrentCell(std::min(std::max(rij, 0), static_cast<int>(paden.size()) - 1),
                           kBestand);
  }
}

std::string HoofdScherm::HuidigPad() const {
  const QTableWidgetItem* cel = lijst_->item(lijst_->currentRow(), kBestand);
  return cel != nullptr ? StdTekst(cel->text()) : std::string();
}

// The check boxes edit their settings directly.
void HoofdScherm::NeemOver() {
  glo_.TrackUit = trackUit_->isChecked() ? 1 : 0;
  glo_.BeideRoutes = beideRoutes_->isChecked() ? 1 : 0;
}

void HoofdScherm::Modus(std::uint8_t aantal) {
  sheet_->setCurrentIndex(aantal == 2 ? 1 : 0);
  glo_.AantalBestanden = aantal;
  PasMaatAan();
  glo_.Import.clear();
  glo_.Export.clear();
  ToonVelden();
}

void HoofdScherm::Zoek() {
  NeemOver();
  NeemBestand(platform_.KiesBestand(enkel_));
}

void HoofdScherm::NeemBestand(std::string pad) {
  glo_.Import = std::move(pad);
  ToonVelden();
  StandaardNaam(glo_);
  if (!ZonderBlanks(glo_.Import).empty()) {
    glo_.LaatsteMap = LaatsteMapVan(glo_.Import);
    SchrijfLaatsteMap(glo_, ini_);
    enkel_.StartMap = glo_.LaatsteMap;
  }
  BestaatCheck(glo_, platform_);
  ToonVelden();
}

void HoofdScherm::Toevoegen() {
  NeemOver();
  lijst_->setFocus();
  if (const std::string huidig = HuidigPad(); !huidig.empty()) {
    glo_.LaatsteMap = LaatsteMapVan(huidig);
    SchrijfLaatsteMap(glo_, ini_);
    meerdere_.StartMap = glo_.LaatsteMap;
  }
  NeemBestanden(platform_.KiesBestanden(meerdere_));
}

void HoofdScherm::NeemBestanden(std::vector<std::string> paden) {
  for (const std::string& pad : paden) {
    VoegToe(pad);
  }
}

void HoofdScherm::VoegToe(const std::string& pad) {
  if (!stores_.extraBestanden.Voegtoe(pad) && stores_.extraBestanden.Bestaat(pad)) {
    Meld(platform_, glo_.Taal, teksten::kAlGeselecteerd, pad);
  }
  ToonLijst(pad);
  update();
}

void HoofdScherm::Verwijderen() {
  NeemOver();
  if (const std::string huidig = HuidigPad(); !huidig.empty()) {
    stores_.extraBestanden.Verwijder(huidig);
    ToonLijst("");
  }
  lijst_->setFocus();
}

void HoofdScherm::AllesVerwijderen() {
  NeemOver();
  stores_.extraBestanden.Leeg();
  ToonLijst("");
  lijst_->setFocus();
}

void HoofdScherm::Start() {
  NeemOver();
  // Each window of the run gives the focus back to this one when it closes (DesktopPlatform).
  if (glo_.AantalBestanden == 2) {
    ToonUitkomst(ConverteerLijst(glo_, stores_, platform_), true);
  } else {
    ToonUitkomst({ConverteerEen(glo_, stores_, platform_)}, false);
    // The run empties the file it has done; its new name goes with it, so Start is not offered
    // a name without a file (the strip below says where the new file went).
    if (ZonderBlanks(glo_.Import).empty()) {
      glo_.Export.clear();
    }
  }
  ToonVelden();
}

void HoofdScherm::Instellingen() {
  NeemOver();
  frmInstellingen venster(glo_, platform_, this);
  venster.exec();
  ZetTaal();
  ToonVelden();
}

// The help window of the language; like a message, another language has none.
void HoofdScherm::Help() {
  const std::optional<std::string> naam = In(glo_.Taal, kHelpVenster);
  if (!naam) {
    return;
  }
  std::unique_ptr<HelpVenster> venster;
  if (*naam == kHelpVenster.en) {
    venster = std::make_unique<frmHelpEN>(glo_.Taal, this);
  } else {
    venster = std::make_unique<frmHelpNL>(glo_.Taal, this);
  }
  venster->exec();
}

void HoofdScherm::keyPressEvent(QKeyEvent* toets) {
  if (toets->key() == Qt::Key_Escape && toets->modifiers() == Qt::NoModifier) {
    toets->accept();
    return;
  }
  QDialog::keyPressEvent(toets);
}

void HoofdScherm::Over() {
  About venster(glo_.Taal, this);
  venster.exec();
}

void HoofdScherm::Veilig(const std::function<void()>& actie) {
  try {
    actie();
  } catch (const StoreFout& fout) {
    // A work file or new file that cannot be made fails what the user asked for, not the
    // window: after the message, the list and the choices are there to try again. So OK ends
    // nothing here, and the message does not say it would.
    Bericht bericht = fout.Melding();
    bericht.OverKnoppen.clear();
    platform_.Toon(bericht);
  } catch (...) {
    fout_ = std::current_exception();
    reject();
  }
}

}  // namespace rivamo
