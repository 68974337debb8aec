#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <memory>

#include "TestPlatform.h"
#include "Vensterhulp.h"
#include "engine/stages/Fase.h"
#include "platform/Teksten.h"
#include "windows/About.h"
#include "windows/Berichtvenster.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/Icoonknop.h"
#include "windows/KiesTaal.h"
#include "windows/Routeverslag.h"
#include "windows/Statusvenster.h"
#include "windows/Voortgangsvenster.h"
#include "windows/frmHelpEN.h"
#include "windows/frmHelpNL.h"
#include "windows/frmInstellingen.h"
#include "windows/frmOpties.h"

// Nothing cut off in any window or message box, in both languages, at the scale the tests run
// at, and every window on the screen (CMake runs these once more at a scale of 2 on a 1280 x 1024
// screen).

namespace rivamo::test {
namespace {

// The smallest screen the windows are made for, in its own pixels.
constexpr QSize kScherm(1280, 1024);
// The widest line a message keeps whole even on the narrowest screen the tests run on: 1280 x
// 1024 at a scale of 2, 640 pixels wide.
constexpr int kHeleRegel = 300;
// Long enough to need a wide box, with blanks where a line may break.
const std::string kPad = "/home/gebruiker/routes/Ardennen en Eifel/Rondje Ardennen 2024.gpx";

QRect Plek(const QWidget* w, const QWidget* venster) {
  return {w->mapTo(venster, QPoint(0, 0)), w->size()};
}

// Where the style puts a button's icon and text: inside its frame.
QRect Inhoud(const QPushButton& knop) {
  QStyleOptionButton optie;
  optie.initFrom(&knop);
  optie.features = QStyleOptionButton::None;
  if (knop.autoDefault()) {
    optie.features |= QStyleOptionButton::AutoDefaultButton;
  }
  if (knop.isDefault()) {
    optie.features |= QStyleOptionButton::DefaultButton;
  }
  return knop.style()->subElementRect(QStyle::SE_PushButtonContents, &optie, &knop);
}

// The button's icon beside its text, whole: on one line, or on the lines an Icoonknop breaks it
// into.
void KeurKnop(const QPushButton& knop, const std::string& waar) {
  QStringList regels = {knop.text()};
  if (const auto* k = dynamic_cast<const Icoonknop*>(&knop)) {
    regels = k->Regels();
    EXPECT_EQ(regels.join(' ').simplified(), knop.text().simplified()) << waar;
  }
  const QFontMetrics maat = knop.fontMetrics();
  int breedte = 0;
  for (const QString& regel : regels) {
    breedte = std::max(breedte, maat.size(Qt::TextShowMnemonic, regel).width());
  }
  int hoogte = knop.text().isEmpty() ? 0 : static_cast<int>(regels.size()) * maat.height();
  if (!knop.icon().isNull()) {
    breedte += knop.iconSize().width() + (knop.text().isEmpty() ? 0 : 4);
    hoogte = std::max(hoogte, knop.iconSize().height());
  }
  const QRect inhoud = Inhoud(knop);
  EXPECT_LE(breedte, inhoud.width()) << waar << " cuts its icon or text across";
  EXPECT_LE(hoogte, inhoud.height()) << waar << " cuts its icon or text down";
}

// A text control shows its whole text in the room it has.
void KeurTekst(const QWidget& w, const std::string& waar) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  if (label != nullptr && label->wordWrap()) {
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << waar << " cuts its text";
    return;
  }
  EXPECT_LE(w.sizeHint().width(), w.width()) << waar << " cuts its text across";
  EXPECT_LE(w.sizeHint().height(), w.height()) << waar << " cuts its text down";
}

// The window as shown lies on its screen, frame and all, and with a title bar above it fits the
// smallest screen the windows are made for.
void KeurSchermpassend(const QWidget& venster, const std::string& waar) {
  const QRect vrij = venster.screen()->availableGeometry();
  EXPECT_TRUE(vrij.contains(venster.frameGeometry()))
      << waar << " lies outside the screen's " << vrij.width() << " x " << vrij.height();
  const int balk = venster.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QSize buiten = (venster.size() + QSize(0, balk)) * venster.devicePixelRatio();
  EXPECT_TRUE(QRect(QPoint(0, 0), kScherm).contains(QRect(QPoint(0, 0), buiten)))
      << waar << " is " << buiten.width() << " x " << buiten.height() << " on the screen";
}

// What a control must lie in: all that its scroll area holds, which scrolls into view, or else
// the window.
const QWidget* Houder(const QWidget* w, const QWidget* venster) {
  for (const QWidget* ouder = w->parentWidget(); ouder != nullptr && ouder != venster;
       ouder = ouder->parentWidget()) {
    if (const auto* blad = qobject_cast<const QScrollArea*>(ouder)) {
      return blad->widget();
    }
  }
  return venster;
}

// Every control with its text whole, and in its window or in what the window scrolls.
void KeurVenster(const QWidget& venster, const std::string& waar) {
  for (const QWidget* w : venster.findChildren<QWidget*>()) {
    if (!w->objectName().startsWith('?') || !w->isVisible()) {
      continue;
    }
    const std::string controle = waar + " " + w->objectName().toStdString();
    // A plain panel may reach past the window's edge; what it holds may not.
    const QWidget* houder = Houder(w, &venster);
    if (w->metaObject() != &QFrame::staticMetaObject) {
      EXPECT_TRUE(houder->rect().contains(Plek(w, houder))) << controle << " lies outside";
    }
    if (const auto* knop = qobject_cast<const QPushButton*>(w)) {
      KeurKnop(*knop, controle);
    } else if (w->inherits("QLabel") || w->inherits("QRadioButton") || w->inherits("QCheckBox")) {
      KeurTekst(*w, controle);
    }
  }
}

// A run of two files, one with a route of many route points, the other failed.
std::vector<Gedaan> VerslagRun() {
  RouteRapport route;
  route.naam = "Rondje Ardennen 2024";
  for (int i = 0; i < 30; ++i) {
    const bool behouden = i % 10 == 0 || i == 29;
    route.punten.push_back({"Punt " + std::to_string(i),
                            i % 3 == 0 ? PuntSoort::Via : PuntSoort::Vorm,
                            behouden,
                            {50.3 + i * 0.01, 5.7 + (i % 7) * 0.03}});
    route.behouden.push_back(behouden ? route.punten.back().naam : std::string());
  }
  route.routepunten = route.punten.size();
  route.opgenomen = 26;
  route.volgpunten = 400;
  route.extensies = route.routepunten;
  Gedaan a{kPad,
           "/home/gebruiker/routes/omgezet/Rondje Ardennen 2024 Rivamoged.gpx",
           Uitkomst::Geconverteerd,
           "",
           {}};
  a.rapport.geschreven = true;
  a.rapport.routes = {route};
  return {a, Gedaan{"/home/gebruiker/Eifel.gpx", "", Uitkomst::Mislukt, "kapot", {}}};
}

// Never ends, so its window stays open however often it is drawn.
struct EindelozePass : Pass {
  Stap Volgende() override { return Stap::Verder; }
  std::uint64_t Totaal() const override { return 100; }
  std::uint64_t Gedaan() const override { return 0; }
};

// One window of the program as it shows in `taal`.
struct Venster {
  std::string naam;
  std::function<std::unique_ptr<QWidget>(const std::string& taal)> maak;
};

class Opmaak : public ::testing::Test {
 protected:
  Opmaak() {
    glo.ProgrammaNaam = "TAVO Killer";
    glo.AfwijkendeDir = 1;
    glo.LocatieNieuwBestand = "/home/gebruiker/routes/omgezet";
    glo.Import = kPad;
    glo.Export = "/home/gebruiker/routes/Ardennen en Eifel/Rondje Ardennen 2024 Rivamoged.gpx";
    glo.AantalBestanden = 2;
    glo.BestandNr = 255;
    glo.BestandenTotaal = 255;
    for (const char* pad : {"/home/gebruiker/routes/Ardennen.gpx", "/home/gebruiker/Eifel.gpx"}) {
      stores.extraBestanden.Voegtoe(pad);
    }
  }

  std::unique_ptr<QWidget> Hoofdscherm(const std::string& taal, std::uint8_t pagina) {
    glo.Taal = taal;
    glo.AantalBestanden = pagina;
    auto venster =
        std::make_unique<HoofdScherm>(glo, stores, platform, Ini("Rivamo.INI", map.Pad()));
    glo.AantalBestanden = 2;
    return venster;
  }
  std::unique_ptr<QWidget> Voortgang(const std::string& taal, Fase fase) {
    glo.Taal = taal;
    auto venster = std::make_unique<Voortgangsvenster>(pass, TekstenVoor(glo, fase));
    venster->grootsteBatch = 1;
    return venster;
  }

  std::vector<Venster> Vensters() {
    std::vector<Venster> vensters = {
        {"main window, one file", [this](const std::string& t) { return Hoofdscherm(t, 1); }},
        {"main window, several files", [this](const std::string& t) { return Hoofdscherm(t, 2); }},
        {"settings",
         [this](const std::string& t) {
           glo.Taal = t;
           return std::make_unique<frmInstellingen>(glo, platform);
         }},
        {"language", [](const std::string&) { return std::make_unique<KiesTaal>(); }},
        {"report",
         [](const std::string& t) { return std::make_unique<Routeverslag>(t, VerslagRun()); }},
        {"name", [](const std::string& t) { return std::make_unique<GeefNaam>(t); }},
        {"options", [](const std::string& t) { return std::make_unique<frmOpties>(t); }},
        {"About", [](const std::string& t) { return std::make_unique<About>(t); }},
        {"help",
         [](const std::string& t) -> std::unique_ptr<QWidget> {
           if (t == "EN") {
             return std::make_unique<frmHelpEN>(t);
           }
           return std::make_unique<frmHelpNL>(t);
         }},
        {"status",
         [this](const std::string& t) {
           glo.Taal = t;
           return std::make_unique<Statusvenster>(Stap1Tekst(glo));
         }},
    };
    for (const Fase fase : {Fase::Herindelen, Fase::Inlezen, Fase::BepalenWayPoint,
                            Fase::ExportOrigineel, Fase::ExportRivamo}) {
      vensters.push_back(
          {"progress", [this, fase](const std::string& t) { return Voortgang(t, fase); }});
    }
    return vensters;
  }

  Glo glo;
  Stores stores;
  TestPlatform platform;
  TijdelijkeMap map;
  EindelozePass pass;
};

TEST_F(Opmaak, NoWindowCutsATextOrAnIconAndEveryWindowFitsTheScreen) {
  for (const std::string taal : {"NL", "EN"}) {
    for (const Venster& v : Vensters()) {
      const std::unique_ptr<QWidget> venster = v.maak(taal);
      venster->show();
      const std::string waar = taal + " " + v.naam;
      KeurVenster(*venster, waar);
      KeurSchermpassend(*venster, waar);
    }
  }
}

// Every message of the program in both languages: its caption whole in the title bar, its text
// and its buttons whole in the box.
TEST(Berichten, EveryMessageShowsItsCaptionAndTextWhole) {
  using namespace teksten;
  const IngevuldeTekst bestand = Ingevuld(kBestandRegel, {kPad});
  const IngevuldeTekst nietOpen = Ingevuld(kBronNietTeOpenen, {"No such file or directory"});
  const IngevuldeTekst regels = Ingevuld(kTeVeelRegels, {"4294967295"});
  const IngevuldeTekst welgevormd = Ingevuld(kNietWelgevormdNieuw, {"12", "5", "mismatched tag"});
  const IngevuldeTekst vastgelegd = Ingevuld(kNietVastgelegd, {"Input/output error"});
  const std::vector<std::pair<const Melding*, Tweetalig>> meldingen = {
      {&kNietsTeDoen, {}},
      {&kExportMapNietGevonden, {}},
      {&kMisluktVenster, bestand},
      {&kMisluktVenster, nietOpen},
      {&kMisluktVenster, kBronVeranderd},
      {&kMisluktVenster, regels},
      {&kMisluktVenster, welgevormd},
      {&kMisluktVenster, vastgelegd},
      {&kMisluktOpdrachtregel, {}},
      {&kGeannuleerd, {}},
      {&kBronIsDoel, {}},
      {&kNaamTeLang, {}},
      {&kTekenVerboden, {}},
      {&kGrendelVreemd, {}},
      {&kWachtenOpgegeven, {}},
      {&kBronGeenBestand, {}},
      {&kDoelGeenBestand, {}},
      {&kBestandBestaatAl, {}},
      {&kGeenBureaublad, {}},
      {&kAlGeselecteerd, {}},
      {&kExtensieOnjuist, {}},
      {&kAfbeeldingNietOpgeslagen, {"Permission denied", "Permission denied"}},
  };
  std::vector<Bericht> berichten;
  for (const std::string taal : {"NL", "EN"}) {
    for (const auto& [melding, erna] : meldingen) {
      berichten.push_back(*BerichtIn(taal, *melding, kPad, erna));
    }
  }
  // In Dutch whatever the language.
  for (const Melding* melding :
       {&kStoreOpenen, &kStoreAanmaken, &kStoreVreemd, &kDubbeleKey, &kRecordToevoegen}) {
    berichten.push_back(BerichtNL(*melding, {kPad, "No such file or directory"}));
  }
  berichten.push_back(GeenRecordsBericht());

  for (const Bericht& bericht : berichten) {
    const std::unique_ptr<QMessageBox> box = MaakBericht(bericht);
    box->show();
    const std::string waar = bericht.Titel + " (" + bericht.Tekst.substr(0, 30) + "...)";
    EXPECT_GE(box->width(), TitelBreedte(box->windowTitle())) << waar << ": the caption is cut";
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) {
        EXPECT_TRUE(box->rect().contains(Plek(label, box.get()))) << waar;
        KeurTekst(*label, waar);
      }
    }
    // A line of the message that a small screen holds is not broken up.
    const QLabel* tekst = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(tekst, nullptr);
    for (const QString& regel : QString::fromStdString(bericht.Tekst).split('|')) {
      const int breedte = tekst->fontMetrics().horizontalAdvance(regel);
      if (breedte <= kHeleRegel) {
        EXPECT_GE(tekst->width(), breedte) << waar << ": " << regel.toStdString() << " is broken";
      }
    }
    for (const QPushButton* knop : box->findChildren<QPushButton*>()) {
      EXPECT_TRUE(box->rect().contains(Plek(knop, box.get()))) << waar;
      KeurKnop(*knop, waar + " " + knop->text().toStdString());
    }
    KeurSchermpassend(*box, waar);
  }
}

// The caption's room grows with the caption and leaves the icon and buttons of a title bar.
TEST(Berichten, TheTitleBarNeedsRoomBesideTheCaption) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics maat(font);
  for (const QString titel : {"FOUT", "Nothing to do...", "Bestands toegang fout"}) {
    EXPECT_GE(TitelBreedte(titel), maat.horizontalAdvance(titel) + 4 * maat.height())
        << titel.toStdString();
  }
  EXPECT_LT(TitelBreedte("FOUT"), TitelBreedte("Bestands toegang fout"));
}

}  // namespace
}  // namespace rivamo::test
