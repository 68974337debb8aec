/*
 * Checks the settings window, the language chooser and the name dialog, and the texts and layout
 * of all windows in both languages. The InstellingenTest fixture fills a Glo with known settings
 * and keeps a TestPlatform that records message boxes and folder-chooser calls and gives scripted
 * folder answers. Each test opens a fresh frmInstellingen on these, acts through the Vensterhulp
 * helpers, and then checks what OK or Cancel left in the Glo. Most tests run a table of cases in a
 * loop, resetting the fields a case can change before each window is made.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "TestPlatform.h"
#include "Vensterhulp.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/KiesTaal.h"
#include "windows/Statusvenster.h"
#include "windows/Vensteropbouw.h"
#include "windows/Voortgangsvenster.h"
#include "windows/frmInstellingen.h"

namespace rivamo::test {
namespace {

// Shared state for the settings tests: the window reads and writes the fixture's glo, and its
// messages and folder questions land in platform.
class InstellingenTest : public ::testing::Test {
 protected:
  // "/bron" is the folder part of Import, and the tests expect it wherever the window falls back
  // to the last folder, as in the third case of OtherFolderChosenOrKept.
  InstellingenTest() {
    glo.Taal = "NL";
    glo.StandaardNieuweNaam = "Oud.gpx";
    glo.LaatsteMap = "/bron";
    glo.Import = "/bron/a.gpx";
  }
  // A new window for each call, so cases in one loop share no widget state; it is destroyed when
  // the returned pointer goes out of scope at the end of the iteration.
  std::unique_ptr<frmInstellingen> Open() {
    auto venster = std::make_unique<frmInstellingen>(glo, platform);
    venster->show();
    return venster;
  }
  // Sets the text directly instead of sending keystrokes, so an empty string really leaves the
  // entry empty.
  static void Typ(QWidget* venster, const std::string& naam) {
    Kind<QLineEdit>(venster, "?LOC:STANDAARDNIEUWENAAM")->setText(QString::fromStdString(naam));
  }

  // After OK the tests read the saved settings from here.
  Glo glo;
  TestPlatform platform;
};

// At OK the default new name must contain ".gpx" in any case and at any place, or it is refused
// and the window stays open.
TEST_F(InstellingenTest, DefaultTextAtOk) {
  struct Geval {
    std::string taal;
    std::string getypt;
    // An empty bewaard marks a refused case, which takes the first branch of the loop.
    std::string bewaard;  // empty: refused
    std::string melding;
  };
  // "Route.GPX" and "x.gpx.txt" pass, which shows the check ignores case and does not require
  // ".gpx" at the end; a name without it gets the message in the window's language.
  const std::vector<Geval> gevallen = {
      {"NL", "", "",
       "FOUT|De tekst achter de naam was leeg; de standaardtekst staat er weer. Kies OK om die te "
       "bewaren."},
      {"NL", "Route.GPX", "Route.GPX", ""},
      {"NL", "x.gpx.txt", "x.gpx.txt", ""},
      {"NL", "zonder vlaggen", "", "FOUT|Extensie onjuist. Gebruik \".gpx\" als extensie."},
      {"EN", "zonder vlaggen", "", "ERROR|Extension wrong. Use \".gpx\" as extension."},
  };
  // Taal and the stored name are reset each time because an accepted case has just overwritten
  // StandaardNieuweNaam.
  for (const Geval& geval : gevallen) {
    glo.Taal = geval.taal;
    glo.StandaardNieuweNaam = "Oud.gpx";
    // Cleared so that the size check below counts only this case's message.
    platform.berichten.clear();
    auto venster = Open();
    ASSERT_TRUE(Actief(*venster));
    Typ(venster.get(), geval.getypt);
    Klik(venster.get(), "?OK");
    // A refusal keeps the window open, leaves the stored name alone, shows exactly one message and
    // puts the focus back in the entry.
    if (geval.bewaard.empty()) {
      EXPECT_TRUE(venster->isVisible()) << geval.getypt;
      EXPECT_EQ(glo.StandaardNieuweNaam, "Oud.gpx");
      ASSERT_EQ(platform.berichten.size(), 1u);
      EXPECT_EQ(platform.berichten[0].Titel + "|" + platform.berichten[0].Tekst, geval.melding);
      EXPECT_EQ(QApplication::focusWidget(), Kind(venster.get(), "?LOC:STANDAARDNIEUWENAAM"));
      // The empty case takes a second round: the refusal restored "Rivamoged.gpx", and a second OK
      // saves it.
      if (geval.getypt.empty()) {
        // The default text is back in the entry: a second OK keeps it.
        EXPECT_EQ(Tekst(venster.get(), "?LOC:STANDAARDNIEUWENAAM"), "Rivamoged.gpx");
        Klik(venster.get(), "?OK");
        EXPECT_EQ(venster->result(), QDialog::Accepted);
        EXPECT_EQ(glo.StandaardNieuweNaam, "Rivamoged.gpx");
        continue;
      }
      // The extension message carries the information icon even though its title reads FOUT or
      // ERROR.
      EXPECT_EQ(platform.berichten[0].Icoon, Pictogram::Informatie);
    } else {
      EXPECT_EQ(venster->result(), QDialog::Accepted) << geval.getypt;
      EXPECT_EQ(glo.StandaardNieuweNaam, geval.bewaard);
      EXPECT_TRUE(platform.berichten.empty());
    }
  }
}

// Choosing another folder through ZOEKEN; Import is cleared only when the folder that is saved
// differs from the one stored at opening.
TEST_F(InstellingenTest, OtherFolderChosenOrKept) {
  struct Geval {
    std::string oudeMap;
    // platform.mappen holds the chooser's answer: one folder is a choice, none is a cancel.
    std::vector<std::string> gekozen;  // the folder chooser's answer; none: cancelled
    std::string map;
    bool importBlijft;
  };
  // Case two keeps "/uit" and Import; case three, cancelled with no folder, gets "/bron", and
  // because that differs from "" Import is cleared.
  const std::vector<Geval> gevallen = {
      {"/uit", {"/nieuw"}, "/nieuw", false},
      {"/uit", {}, "/uit", true},  // cancelled: the folder as it was at opening
      {"", {}, "/bron", false},    // cancelled with no folder yet: the last folder
  };
  for (const Geval& geval : gevallen) {
    // With AfwijkendeDir at 1 the folder field and ZOEKEN are shown, so the button can be clicked.
    glo.AfwijkendeDir = 1;
    glo.LocatieNieuwBestand = geval.oudeMap;
    glo.Import = "/bron/a.gpx";
    platform.mappen = geval.gekozen;
    platform.mapVragen.clear();
    auto venster = Open();
    Klik(venster.get(), "?ZOEKEN");
    // Each click asks the platform exactly once, with a Dutch prompt because the fixture's Taal is
    // "NL".
    ASSERT_EQ(platform.mapVragen.size(), 1u);
    EXPECT_EQ(platform.mapVragen[0].tekst, "Selecteer map voor het nieuwe bestand");
    EXPECT_EQ(Tekst(venster.get(), "?LOC:LOCATIENIEUWBESTAND"), geval.map);
    Klik(venster.get(), "?OK");
    EXPECT_EQ(glo.LocatieNieuwBestand, geval.map);
    EXPECT_EQ(glo.Import, geval.importBlijft ? "/bron/a.gpx" : "") << geval.oudeMap;
  }
}

// With AfwijkendeDir 0 the folder field and ZOEKEN are hidden and the field is empty; choosing
// radio 2 shows both and fills the field with "/bron".
TEST_F(InstellingenTest, SameFolderHidesTheFolderAndOtherFolderFillsIt) {
  glo.AfwijkendeDir = 0;
  glo.LocatieNieuwBestand = "/uit";
  auto venster = Open();
  QWidget* map = Kind(venster.get(), "?LOC:LOCATIENIEUWBESTAND");
  EXPECT_FALSE(map->isVisible());
  EXPECT_FALSE(Kind(venster.get(), "?ZOEKEN")->isVisible());
  EXPECT_EQ(Tekst(venster.get(), "?LOC:LOCATIENIEUWBESTAND"), "");
  Klik(venster.get(), "?LOC:AFWIJKENDEDIR:RADIO2");
  EXPECT_TRUE(map->isVisible());
  EXPECT_TRUE(Kind(venster.get(), "?ZOEKEN")->isVisible());
  EXPECT_EQ(Tekst(venster.get(), "?LOC:LOCATIENIEUWBESTAND"), "/bron");
  Klik(venster.get(), "?LOC:AFWIJKENDEDIR:RADIO1");
  EXPECT_FALSE(map->isVisible());
  // Saved as the last folder, which differs from the folder stored before.
  Klik(venster.get(), "?OK");
  EXPECT_EQ(glo.AfwijkendeDir, 0);
  EXPECT_EQ(glo.LocatieNieuwBestand, "/bron");
  EXPECT_EQ(glo.Import, "");
}

// Every kind of change made in the window is thrown away by the close button.
TEST_F(InstellingenTest, CancelChangesNothing) {
  glo.AfwijkendeDir = 1;
  glo.LocatieNieuwBestand = "/uit";
  platform.mappen = {"/elders"};
  // A copy taken before the window opens, compared field by field once the window is closed.
  const Glo voor = glo;
  auto venster = Open();
  Typ(venster.get(), "Ander.gpx");
  Klik(venster.get(), "?ZOEKEN");
  Klik(venster.get(), "?LOC:AUTOMATISCHHERNOEMEN:RADIO1");
  Klik(venster.get(), "?LOC:TAAL:RADIO2");
  // CLOSE rejects the dialog; none of the five fields touched by the steps above may differ
  // afterwards.
  Klik(venster.get(), "?CLOSE");
  EXPECT_EQ(venster->result(), QDialog::Rejected);
  EXPECT_EQ(glo.StandaardNieuweNaam, voor.StandaardNieuweNaam);
  EXPECT_EQ(glo.LocatieNieuwBestand, voor.LocatieNieuwBestand);
  EXPECT_EQ(glo.AutomatischHernoemen, voor.AutomatischHernoemen);
  EXPECT_EQ(glo.Taal, voor.Taal);
  EXPECT_EQ(glo.Import, voor.Import);
}

// The box shows the setting; OK saves it as it is then, Cancel does not. Its mnemonic ticks it.
TEST_F(InstellingenTest, ViaPointsAtOkAndCancel) {
  // One case: the setting at opening, click or mnemonic, the button that closes, and the expected
  // result.
  struct Geval {
    std::uint8_t was;
    bool metToets;  // Alt and the mnemonic instead of a click
    const char* knop;
    std::uint8_t wordt;
  };
  // OK stores the toggled value and CLOSE the value at opening; the mnemonic case only runs with
  // 0, toggling it to 1.
  const std::vector<Geval> gevallen = {
      {0, false, "?OK", 1},    {1, false, "?OK", 0},    {0, true, "?OK", 1},
      {0, false, "?CLOSE", 0}, {1, false, "?CLOSE", 1},
  };
  // Run in both languages because the label differs, "&Viapunten…" against "…&via points", both
  // with V as mnemonic.
  for (const std::string taal : {"NL", "EN"}) {
    for (const Geval& geval : gevallen) {
      glo.Taal = taal;
      glo.ViaPunten = geval.was;
      auto venster = Open();
      ASSERT_TRUE(Actief(*venster));
      auto* vak = Kind<QCheckBox>(venster.get(), "?GLO:VIAPUNTEN");
      EXPECT_EQ(vak->isChecked(), geval.was == 1);
      if (geval.metToets) {
        // As a click, once the press has shown.
        QTest::keyClick(venster.get(), Qt::Key_V, Qt::AltModifier);
        // The wait polls until the box flips, since the key press takes effect only after the
        // press has been drawn.
        EXPECT_TRUE(
            QTest::qWaitFor([vak, &geval] { return vak->isChecked() != (geval.was == 1); }));
      } else {
        QTest::mouseClick(vak, Qt::LeftButton);
      }
      // Whether it was clicked or keyed, the box now shows the opposite of the setting at opening.
      EXPECT_EQ(vak->isChecked(), geval.was == 0);
      Klik(venster.get(), geval.knop);
      EXPECT_EQ(glo.ViaPunten, geval.wordt) << taal << " " << int{geval.was} << " " << geval.knop;
    }
  }
}

// The folder field does not keep the focus when clicked; it goes to the default-name entry
// instead.
TEST_F(InstellingenTest, ClickIntoTheFolderMovesTheFocusToTheDefaultText) {
  glo.AfwijkendeDir = 1;
  auto venster = Open();
  ASSERT_TRUE(Actief(*venster));
  // The focus is first moved elsewhere, so the final check sees a real move and not focus that was
  // already there.
  Kind(venster.get(), "?LOC:AUTOMATISCHHERNOEMEN:RADIO1")->setFocus();
  QTest::mouseClick(Kind(venster.get(), "?LOC:LOCATIENIEUWBESTAND"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Kind(venster.get(), "?LOC:STANDAARDNIEUWENAAM"));
}

// Escape leaves the language chooser open; only OK closes it, and Taal gives "EN" only when radio
// 2 was chosen.
TEST(KiesTaal, OkTakesTheChoiceAndNothingElseCloses) {
  for (const bool engels : {false, true}) {
    KiesTaal venster;
    venster.show();
    QTest::keyClick(&venster, Qt::Key_Escape);
    EXPECT_TRUE(venster.isVisible());
    if (engels) {
      Klik(&venster, "?LOC:TAAL:RADIO2");
    }
    Klik(&venster, "?OK");
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(venster.Taal(), engels ? "EN" : "NL");
  }
}

TEST(GeefNaam, GpxIsEnsuredAndAnEmptyNameKeepsTheWindowOpen) {
  // When ".gpx" is missing it is added; 48 characters become 48 + ".g" = 50, so the added text is
  // cut at 50 characters, and a name of blanks counts as empty.
  const std::vector<std::pair<std::string, std::string>> gevallen = {
      {"route", "route.gpx"},
      {"Route.GPX", "Route.GPX"},
      {"a.gpx.b", "a.gpx.b"},
      {std::string(48, 'n'), std::string(48, 'n') + ".g"},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& [getypt, naam] : gevallen) {
    GeefNaam venster("NL");
    venster.show();
    Kind<QLineEdit>(&venster, "?LOC:NAAM")->setText(QString::fromStdString(getypt));
    Klik(&venster, "?OK");
    // The window stays open exactly when no name results.
    EXPECT_EQ(venster.isVisible(), naam.empty()) << getypt;
    EXPECT_EQ(venster.Naam(), naam);
  }
}

// A name the system cannot take is refused with a message naming the characters, the window
// staying open with the name to mend.
TEST(GeefNaam, ANameWithAForbiddenCharacterIsRefused) {
  // A tab is named in the message as "#9", the other characters as themselves.
  const std::vector<std::pair<std::string, std::string>> gevallen = {
      {"a/b", "/"}, {"a\\b", "\\"}, {"a\tb", "#9"}};
  for (const auto& [getypt, teken] : gevallen) {
    GeefNaam venster("EN");
    venster.show();
    Kind<QLineEdit>(&venster, "?LOC:NAAM")->setText(QString::fromStdString(getypt));
    std::string tekst;
    // Set up before the click: the handler records the text of the message box and closes it with
    // Return so the test can go on.
    BijModaal([&tekst](QWidget* box) {
      tekst = Kind<QLabel>(box, "qt_msgbox_label")->text().toStdString();
      QTest::keyClick(box, Qt::Key_Return);
    });
    Klik(&venster, "?OK");
    EXPECT_TRUE(venster.isVisible()) << getypt;
    EXPECT_EQ(venster.Naam(), "");
    EXPECT_NE(tekst.find("Name: "), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("characters:\n\n" + teken), std::string::npos) << tekst;
    // The refused name stays in the entry, unchanged, to be mended.
    EXPECT_EQ(Tekst(&venster, "?LOC:NAAM"), getypt);
  }
}

// Cancel, Esc and the close box close the window without a name: the file is skipped.
TEST(GeefNaam, CancelEscapeAndTheCloseBoxGiveNoName) {
  // Three ways to close: the cancel button, Escape in the entry, and closing the window itself.
  const std::vector<std::function<void(GeefNaam&)>> manieren = {
      [](GeefNaam& v) { Klik(&v, "?CLOSE"); },
      [](GeefNaam& v) { QTest::keyClick(Kind(&v, "?LOC:NAAM"), Qt::Key_Escape); },
      [](GeefNaam& v) { v.close(); },
  };
  for (const auto& manier : manieren) {
    // The third argument fills the entry in advance, and that name is still not returned after
    // closing.
    GeefNaam venster("NL", nullptr, "route Rivamoged");
    venster.show();
    EXPECT_EQ(Tekst(&venster, "?LOC:NAAM"), "route Rivamoged");
    EXPECT_EQ(Tekst(&venster, "?CLOSE"), "&Annuleren");
    manier(venster);
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(venster.result(), QDialog::Rejected);
    EXPECT_EQ(venster.Naam(), "");
  }
}

// Tab reaches every control of the settings window, once each, and stops at a group of radio
// buttons on its chosen one.
TEST(frmInstellingen, TabReachesEveryControlAndEachGroupAtItsChoice) {
  // With AfwijkendeDir 0 ZOEKEN is hidden and left out of the tab round; with 1 it is in.
  for (const std::uint8_t andereMap : {0, 1}) {
    Glo glo;
    glo.AfwijkendeDir = andereMap;
    glo.LocatieNieuwBestand = "/ergens";
    glo.AutomatischHernoemen = 0;
    glo.Taal = "EN";
    TestPlatform platform;
    frmInstellingen venster(glo, platform);
    ASSERT_TRUE(Actief(venster));
    // One round from wherever the focus is, and the first of the next.
    std::vector<std::string> namen;
    // At most 20 presses, ending when the focus comes back to the first control reached, which
    // pop_back then removes.
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      namen.push_back(QApplication::focusWidget()->objectName().toStdString());
      if (namen.size() > 1 && namen.back() == namen.front()) {
        break;
      }
    }
    namen.pop_back();
    // AutomatischHernoemen 0 and Taal "EN" both make radio 2 the stop of their group.
    std::vector<std::string> verwacht = {
        andereMap ? "?LOC:AFWIJKENDEDIR:RADIO2" : "?LOC:AFWIJKENDEDIR:RADIO1",
        "?LOC:AUTOMATISCHHERNOEMEN:RADIO2",
        "?LOC:TAAL:RADIO2",
        "?GLO:VIAPUNTEN",
        "?OK",
        "?CLOSE",
        "?LOC:STANDAARDNIEUWENAAM",
    };
    if (andereMap) {
      verwacht.insert(verwacht.begin() + 1, "?ZOEKEN");
    }
    // Sorted because the round starts wherever the focus happened to be; a control reached twice
    // still shows as a duplicate.
    std::sort(namen.begin(), namen.end());
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(namen, verwacht) << int{andereMap};
  }
}

// Every window in both languages: the texts of the chosen language, every control at its place
// in dialog units and inside its window, so nothing is cut off.
TEST(Vensters, TextsAndLayoutInBothLanguages) {
  // Position and size in dialog units, turned into pixels through eenheden.
  struct Controle {
    const char* naam;
    int x, y, b, h;
  };
  for (const std::string taal : {"NL", "EN"}) {
    const bool engels = taal == "EN";
    Glo glo;
    glo.Taal = taal;
    glo.ProgrammaNaam = "TAVO Killer";
    glo.AfwijkendeDir = 1;
    Stores stores;
    TestPlatform platform;
    TijdelijkeMap map;
    // Ends at once; it is only needed to build the progress window.
    struct LegePass : Pass {
      Stap Volgende() override { return Stap::Einde; }
      std::uint64_t Totaal() const override { return 0; }
      std::uint64_t Gedaan() const override { return 0; }
    } pass;
    std::vector<std::unique_ptr<QWidget>> vensters;
    vensters.push_back(
        std::make_unique<HoofdScherm>(glo, stores, platform, Ini("Rivamo.INI", map.Pad())));
    vensters.push_back(std::make_unique<frmInstellingen>(glo, platform));
    vensters.push_back(std::make_unique<KiesTaal>());
    vensters.push_back(std::make_unique<GeefNaam>(taal));
    vensters.push_back(std::make_unique<Voortgangsvenster>(
        pass, PassTeksten{"Progress...", "0%", "Filtering Waypoints (file 2 of 3)", "&Cancel"}));
    vensters.push_back(std::make_unique<Statusvenster>("determine gpx format"));

    // Index i of titels, teksten and plaatsen belongs to window i as it was pushed above.
    const std::vector<std::pair<const char*, std::string>> titels = {
        {"TAVO Killer", "TAVO Killer"}, {"Instellingen", "Settings"},   {"Setup", "Setup"},
        {"Geef naam", "Give name..."},  {"Progress...", "Progress..."}, {" ", " "},
    };
    const std::vector<std::vector<std::pair<const char*, std::string>>> teksten = {
        {{"?START", engels ? "&Start conversion" : "&Conversie starten"},
         {"?INSTELLINGEN", engels ? "S&ettings" : "&Instellingen"}},
        {{"?TEKST5", engels ? "when I click \"no\" on \"overwrite\":"
                            : "als ik op \"nee\" klik bij de vraag  \"overschrijven\":"},
         {"?STRING6", "Standaard taal / default language"},
         {"?GLO:VIAPUNTEN",
          engels ? "Keep the planner's &via points" : "&Viapunten van de planner behouden"},
         {"?CLOSE", engels ? "&Cancel" : "&Annuleren"}},
        {{"?STRING1", "Standaard taal / default language"}, {"?OK", "    &OK"}},
        {{"?TEKST", engels ? "Name converted file:" : "Naam geconverteerd bestand:"},
         {"?STRING2", ".gpx"}},
        {{"?PROGRESS:USERSTRING", "Filtering Waypoints (file 2 of 3)"},
         {"?PROGRESS:CANCEL", "&Cancel"}},
        {{"?LOC:TEKST", "determine gpx format"}},
    };
    const std::vector<std::vector<Controle>> plaatsen = {
        {{"?START", 175, 124, 75, 25}, {"?CLOSE", 96, 169, 75, 25}, {"?VERSIE", 189, 197, 68, 10}},
        {{"?LOC:STANDAARDNIEUWENAAM", 178, 13, 105, 10}, {"?OK", 7, 170, 75, 25}},
        {{"?OK", 33, 54, 65, 17}},
        {{"?LOC:NAAM", 13, 22, 106, 10}},
        {{"?PROGRESS:THERMOMETER", 14, 25, 141, 12}, {"?PROGRESS:CANCEL", 53, 66, 65, 17}},
        {{"?PANEL2", 7, 7, 109, 20}},
    };
    const Dialoogeenheden eenheden(VensterFont());
    for (std::size_t i = 0; i < vensters.size(); ++i) {
      QWidget* venster = vensters[i].get();
      venster->show();
      EXPECT_EQ(venster->windowTitle().toStdString(), engels ? titels[i].second : titels[i].first);
      for (const auto& [naam, tekst] : teksten[i]) {
        EXPECT_EQ(Tekst(venster, naam), tekst) << taal;
      }
      for (const Controle& c : plaatsen[i]) {
        const QWidget* w = Kind(venster, c.naam);
        // The control's rectangle in window coordinates must match the dialog units exactly.
        EXPECT_EQ(QRect(w->mapTo(venster, QPoint(0, 0)), w->size()),
                  eenheden.Rechthoek(c.x, c.y, c.b, c.h))
            << c.naam;
      }
      // Only visible controls whose name starts with '?' are checked: each must lie in the window,
      // and a label, radio button or check box must be at least as wide as its size hint.
      for (const QWidget* w : venster->findChildren<QWidget*>()) {
        if (!w->objectName().startsWith('?') || !w->isVisible()) {
          continue;
        }
        const QRect plek(w->mapTo(venster, QPoint(0, 0)), w->size());
        EXPECT_TRUE(venster->rect().contains(plek))
            << taal << " " << w->objectName().toStdString() << " lies outside its window";
        if (w->inherits("QLabel") || w->inherits("QRadioButton") || w->inherits("QCheckBox")) {
          EXPECT_GE(plek.width(), w->sizeHint().width())
              << taal << " " << w->objectName().toStdString() << " cuts its text";
        }
      }
    }
  }
}

}  // namespace
}  // namespace rivamo::test
