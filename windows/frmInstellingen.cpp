/*
 * Edits the program's settings in a dialog that works on a copy, keuze_, taken from glo when it
 * opens. NeemOver reads every control into keuze_ and Toon writes keuze_ back into them. Each
 * handler runs NeemOver, changes keuze_, then runs Toon, so the controls hold nothing keuze_
 * lacks. Only Ok hands keuze_ on, to BewaarKeuze with glo_, and closes when nothing is refused;
 * Cancel only rejects. The event filter steers focus off the folder field and fills an empty
 * folder when a folder button gains focus.
 */
#include "windows/frmInstellingen.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/Tekst.h"
#include "platform/Teksten.h"
#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

// Captions by object name, Dutch then English; the via-point box takes both from the shared
// catalogue.
const std::vector<ControleTekst>& Teksten() {
  static const std::vector<ControleTekst> teksten = {
      {"?TEKST1", "Standaard kenmerk geconverteerd bestand:", "Default text added to filename:"},
      {"?LOC:AFWIJKENDEDIR:RADIO1", "Zelfde map als origineel", "Same folder as original"},
      {"?LOC:AFWIJKENDEDIR:RADIO2", "Andere map gebruiken", "Use different folder"},
      {"?TEKST2", " Map voor geconverteerd bestand ", "Folder for rivamoged file"},
      {"?TEKST3", "Als de voorgestelde bestandsnaam al bestaat",
       "If the resulting new filename already exists"},
      {"?LOC:AUTOMATISCHHERNOEMEN:RADIO1", "Ja graag", "Yes please"},
      {"?LOC:AUTOMATISCHHERNOEMEN:RADIO2", "Liever niet", "No thanks"},
      {"?TEKST4", "gaat het programma automatisch doornummeren",
       "the program wil automatically add a number"},
      {"?TEKST5", "als ik op \"nee\" klik bij de vraag  \"overschrijven\":",
       "when I click \"no\" on \"overwrite\":"},
      {"?TEKST6", " (ik geef zelf een naam)", "(I will name the file myself)"},
      {"?LOC:TAAL:RADIO1", "Nederlands", nullptr},
      {"?LOC:TAAL:RADIO2", "English", nullptr},
      {"?STRING6", "Standaard taal / default language", nullptr},
      {"?GLO:VIAPUNTEN", teksten::kViaPuntenBehouden.nl.data(),
       teksten::kViaPuntenBehouden.en.data()},
      {"?OK", "  &OK", nullptr},
      {"?CLOSE", "&Annuleren", "&Cancel"},
  };
  return teksten;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without a close box, so the
// dialog is left through OK, Cancel or Esc.
frmInstellingen::frmInstellingen(Glo& glo, Platform& platform, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      glo_(glo),
      platform_(platform) {
  // Made in the order of the window's controls, which is also the Tab order.
  Opbouw o(this, 297, 199);
  BouwNaam(o);
  BouwMap(o);
  BouwNummerEnTaal(o);
  BouwViaPunten(o);
  const Knoppen knoppen = BouwKnoppen(o);
  setWindowTitle(QTekst(VensterTekst(glo.Taal, teksten::kInstellingenTitel)));
  ZetTeksten(this, Teksten(), glo.Taal);
  mapTekst_ = VensterTekst(glo.Taal, teksten::kKiesMap);

  // keuze_ has to be filled before Toon, and Toon runs before Verbind, so the controls already
  // show it when the first handler or focus event reads them back.
  keuze_ = KeuzeBijOpenen(glo);
  Toon();

  Verbind(knoppen);
}

void frmInstellingen::BouwNaam(Opbouw& o) {
  o.Paneel(this, "?PANEL1", 3, 3, 292, 164, kRandPaneel);
  o.Paneel(this, "?PANEL2", 7, 7, 283, 156, kAchtergrond);
  o.Plaats(new QLabel(this), "?TEKST1", 15, 13);
  naam_ = o.Plaats(new QLineEdit(this), "?LOC:STANDAARDNIEUWENAAM", 178, 13, 105, 10);
  naam_->setMaxLength(kNieuweNaamBreedte);
}

void frmInstellingen::BouwMap(Opbouw& o) {
  // The folder box; label 8 on its top edge is its caption.
  auto* mapGroep = o.Kader(this, "?LOC:AFWIJKENDEDIR", 10, 34, 275, 40);
  // The trailing 10, 34 repeats the origin of the folder box the button is placed in; the number
  // and language buttons repeat 178, 75 and 178, 110 the same way.
  zelfdeMap_ =
      o.Plaats(new QRadioButton(mapGroep), "?LOC:AFWIJKENDEDIR:RADIO1", 15, 42, -1, -1, 10, 34);
  andereMap_ =
      o.Plaats(new QRadioButton(mapGroep), "?LOC:AFWIJKENDEDIR:RADIO2", 140, 42, -1, -1, 10, 34);
  KleurAchtergrond(o.Plaats(new QLabel(this), "?TEKST2", 15, 29), kAchtergrond);
  zoeken_ =
      o.Plaats(new QPushButton(Icoon(pictogram::kZoeken), "", this), "?ZOEKEN", 259, 52, 20, 18);
  map_ = o.Plaats(new QLineEdit(this), "?LOC:LOCATIENIEUWBESTAND", 17, 58, 234, 10);
  // Read-only: the folder changes only through Zoeken or VulLegeMap.
  map_->setReadOnly(true);
  // A click on it goes on to the name entry; Tab passes it by, or it would lead back there.
  map_->setFocusPolicy(Qt::ClickFocus);
  QPalette groenOpZilver = map_->palette();
  groenOpZilver.setColor(QPalette::Text, QColor(0, 128, 0));
  groenOpZilver.setColor(QPalette::Base, QColor(192, 192, 192));
  map_->setPalette(groenOpZilver);
}

void frmInstellingen::BouwNummerEnTaal(Opbouw& o) {
  o.Plaats(new QLabel(this), "?TEKST3", 15, 78);
  // Qt makes radio buttons exclusive per parent, so each plain QWidget here forms its own pair;
  // without them the number and language buttons would make one group of four.
  auto* nummerGroep = o.Plaats(new QWidget(this), "?LOC:AUTOMATISCHHERNOEMEN", 178, 75, 99, 35);
  nummeren_ = o.Plaats(new QRadioButton(nummerGroep), "?LOC:AUTOMATISCHHERNOEMEN:RADIO1", 186, 78,
                       -1, -1, 178, 75);
  nietNummeren_ = o.Plaats(new QRadioButton(nummerGroep), "?LOC:AUTOMATISCHHERNOEMEN:RADIO2", 186,
                           89, -1, -1, 178, 75);
  o.Plaats(new QLabel(this), "?TEKST4", 15, 87);
  o.Plaats(new QLabel(this), "?TEKST5", 15, 96);
  o.Plaats(new QLabel(this), "?TEKST6", 195, 98);
  auto* taalGroep = o.Plaats(new QWidget(this), "?LOC:TAAL", 178, 110, 99, 35);
  nederlands_ =
      o.Plaats(new QRadioButton(taalGroep), "?LOC:TAAL:RADIO1", 186, 118, -1, -1, 178, 110);
  engels_ = o.Plaats(new QRadioButton(taalGroep), "?LOC:TAAL:RADIO2", 186, 129, -1, -1, 178, 110);
  o.Plaats(new QLabel(this), "?STRING6", 15, 118);
  EenTabStop({zelfdeMap_, andereMap_});
  EenTabStop({nummeren_, nietNummeren_});
  EenTabStop({nederlands_, engels_});
}

// Under the rest, as wide as its text.
void frmInstellingen::BouwViaPunten(Opbouw& o) {
  viaPunten_ = o.Plaats(new QCheckBox(this), "?GLO:VIAPUNTEN", 15, 145);
}

frmInstellingen::Knoppen frmInstellingen::BouwKnoppen(Opbouw& o) {
  auto* ok = o.Plaats(new QPushButton(Icoon(pictogram::kOk), "", this), "?OK", 7, 170, 75, 25);
  auto* annuleren =
      o.Plaats(new QPushButton(Icoon(pictogram::kAnnuleren), "", this), "?CLOSE", 215, 170, 75, 25);
  ok->setDefault(true);
  return {ok, annuleren};
}

void frmInstellingen::Verbind(const Knoppen& knoppen) {
  connect(zelfdeMap_, &QRadioButton::clicked, this, [this] { MapKeuze(); });
  connect(andereMap_, &QRadioButton::clicked, this, [this] { MapKeuze(); });
  connect(zoeken_, &QPushButton::clicked, this, [this] { Zoeken(); });
  connect(knoppen.ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(knoppen.annuleren, &QPushButton::clicked, this, &QDialog::reject);
  zelfdeMap_->installEventFilter(this);
  andereMap_->installEventFilter(this);
  map_->installEventFilter(this);
}

// Returning true stops the folder field from keeping the focus it was given. Focus on a folder
// button only runs NeemOver and VulLegeMap before the event goes on.
bool frmInstellingen::eventFilter(QObject* object, QEvent* gebeurtenis) {
  if (gebeurtenis->type() == QEvent::FocusIn) {
    if (object == map_) {
      naam_->setFocus();
      return true;
    }
    if (object == zelfdeMap_ || object == andereMap_) {
      NeemOver();
      VulLegeMap();
    }
  }
  return QDialog::eventFilter(object, gebeurtenis);
}

// The controls' contents into the window's variables.
void frmInstellingen::NeemOver() {
  keuze_.standaardNieuweNaam = StdTekst(naam_->text());
  keuze_.afwijkendeDir = andereMap_->isChecked() ? 1 : 0;
  keuze_.locatieNieuwBestand = StdTekst(map_->text());
  keuze_.automatischHernoemen = nummeren_->isChecked() ? 1 : 0;
  keuze_.viaPunten = viaPunten_->isChecked() ? 1 : 0;
  // With neither language checked, taal keeps what it held.
  if (nederlands_->isChecked()) {
    keuze_.taal = "NL";
  } else if (engels_->isChecked()) {
    keuze_.taal = "EN";
  }
}

// The window's variables into the controls; the folder and its chooser show only for another
// folder.
void frmInstellingen::Toon() {
  naam_->setText(QTekst(keuze_.standaardNieuweNaam));
  // Only 0 and 1 select a button: an afwijkendeDir of 2 checks neither and hides the folder and
  // its chooser.
  zelfdeMap_->setChecked(keuze_.afwijkendeDir == 0);
  andereMap_->setChecked(keuze_.afwijkendeDir == 1);
  map_->setText(QTekst(keuze_.locatieNieuwBestand));
  map_->setVisible(keuze_.afwijkendeDir == 1);
  zoeken_->setVisible(keuze_.afwijkendeDir == 1);
  nummeren_->setChecked(keuze_.automatischHernoemen == 1);
  nietNummeren_->setChecked(keuze_.automatischHernoemen == 0);
  viaPunten_->setChecked(keuze_.viaPunten == 1);
  nederlands_->setChecked(keuze_.taal == "NL");
  engels_->setChecked(keuze_.taal == "EN");
}

void frmInstellingen::MapKeuze() {
  NeemOver();
  // Going back to the same folder empties the location, so a later switch to another folder
  // refills it from glo_.LaatsteMap through VulLegeMap.
  if (keuze_.afwijkendeDir == 0) {
    keuze_.locatieNieuwBestand.clear();
  }
  Toon();
  VulLegeMap();
}

void frmInstellingen::VulLegeMap() {
  // Only with another folder chosen: a location that ZonderBlanks leaves empty is replaced by the
  // last folder used, cut by KapAfTekens to kLijstPadBreedte as Zoeken does.
  if (keuze_.afwijkendeDir == 1 && ZonderBlanks(keuze_.locatieNieuwBestand).empty()) {
    keuze_.locatieNieuwBestand = glo_.LaatsteMap;
    KapAfTekens(keuze_.locatieNieuwBestand, kLijstPadBreedte);
    Toon();
  }
}

void frmInstellingen::Zoeken() {
  NeemOver();
  // The chooser opens at the current location. An empty answer falls back to oudeLocatie, or to
  // glo_.LaatsteMap when that is blank too: with oudeLocatie empty, LaatsteMap's folder is shown.
  keuze_.locatieNieuwBestand = platform_.KiesMap(mapTekst_, keuze_.locatieNieuwBestand);
  KapAfTekens(keuze_.locatieNieuwBestand, kLijstPadBreedte);
  if (ZonderBlanks(keuze_.locatieNieuwBestand).empty()) {
    keuze_.locatieNieuwBestand =
        !ZonderBlanks(keuze_.oudeLocatie).empty() ? keuze_.oudeLocatie : glo_.LaatsteMap;
  }
  Toon();
}

void frmInstellingen::Ok() {
  NeemOver();
  // When BewaarKeuze gives no message the dialog closes with accept; a message keeps it open.
  const std::optional<Melding> weigering = BewaarKeuze(keuze_, glo_);
  if (!weigering) {
    accept();
    return;
  }
  Toon();
  Meld(platform_, glo_.Taal, *weigering);
  // After a refusal the name entry gets the focus back, ready for another try.
  naam_->setFocus();
}

}  // namespace rivamo
