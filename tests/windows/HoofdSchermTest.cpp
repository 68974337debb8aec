#include "windows/HoofdScherm.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <ostream>
#include <regex>

#include "TestPlatform.h"
#include "Vensterhulp.h"
#include "shell/Ini.h"

namespace rivamo::test {
namespace {

class HoofdSchermTest : public ::testing::Test {
 protected:
  HoofdSchermTest() {
    glo.Taal = "NL";
    glo.ProgrammaNaam = "TAVO Killer";
    stores.WerkBestand = map.Pad("Rivamo.tmp");
  }

  std::unique_ptr<HoofdScherm> Open() {
    auto venster = std::make_unique<HoofdScherm>(glo, stores, platform, Instellingen());
    venster->show();
    return venster;
  }
  Ini Instellingen() const { return Ini("Rivamo.INI", map.Pad()); }
  std::string Instelling(const char* key) const {
    return Instellingen().Lees("MAIN", key, "<geen>");
  }
  static std::string Uitvoer(const HoofdScherm& venster) {
    return Kind<QPlainTextEdit>(&venster, "?GLO:EXPORT")->toPlainText().toStdString();
  }
  static std::vector<std::string> Lijst(const HoofdScherm& venster) {
    std::vector<std::string> uit;
    const auto* lijst = Kind<QTableWidget>(&venster, "?BROWSE");
    for (int i = 0; i < lijst->rowCount(); ++i) {
      uit.push_back(lijst->item(i, 0)->text().toStdString());
    }
    return uit;
  }

  TijdelijkeMap map;
  Glo glo;
  Stores stores;
  TestPlatform platform;
};

TEST_F(HoofdSchermTest, OneFileWhoseNewNameExistsAndTheAnswerIsNo) {
  struct Geval {
    std::uint8_t automatischHernoemen;
    std::vector<std::string> namen;  // the name window's answers
    std::string nieuw;
  };
  const std::vector<Geval> gevallen = {
      {1, {}, "route Rivamoged_1.gpx"},
      {0, {"Nieuw.gpx"}, "Nieuw.gpx"},
  };
  for (const Geval& geval : gevallen) {
    TijdelijkeMap bron;
    const std::string route = Voorbeeld(bron, "route.gpx");
    SchrijfBestand(bron / "route Rivamoged.gpx", "oud");
    glo.AutomatischHernoemen = geval.automatischHernoemen;
    platform.bestanden = {route};
    platform.antwoorden = {2};
    platform.namen = geval.namen;
    platform.berichten.clear();
    platform.dialogen.clear();
    auto venster = Open();

    Klik(venster.get(), "?LOOKUPFILE");
    EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), route);
    EXPECT_EQ(Uitvoer(*venster), bron.Pad(geval.nieuw));
    ASSERT_EQ(platform.berichten.size(), 1u);
    EXPECT_EQ(platform.berichten[0].Titel, "Let Op!");
    ASSERT_EQ(platform.dialogen.size(), 1u);
    EXPECT_EQ(platform.dialogen[0].Titel, "Selecteer GPX bestand voor import");
    EXPECT_EQ(platform.dialogen[0].FilterNaam, "GPX bestanden");
    EXPECT_EQ(platform.dialogen[0].Patroon, "*.gpx");
    // The folder is written the moment the file is chosen.
    EXPECT_EQ(Instelling("LastDirectory"), bron.Pad().string());

    Klik(venster.get(), "?START");
    EXPECT_FALSE(LeesBestand(bron / geval.nieuw).empty());
    EXPECT_EQ(LeesBestand(bron / "route Rivamoged.gpx"), "oud");
    EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), "");
    // The new name goes with the file done: Start is not left a name without a file.
    EXPECT_EQ(Uitvoer(*venster), "");
    EXPECT_EQ(glo.Export, "");
    EXPECT_EQ(platform.statussen.back(), "Bepalen GPX indeling");
  }
}

TEST_F(HoofdSchermTest, CancelledFileDialogEmptiesTheFieldAndKeepsTheLastFolder) {
  glo.LaatsteMap = "/ergens";
  Instellingen().Schrijf("MAIN", "LastDirectory", "/ergens");
  glo.Import = "/oud/a.gpx";
  auto venster = Open();
  Klik(venster.get(), "?LOOKUPFILE");
  EXPECT_EQ(platform.dialogen.at(0).StartMap, "/ergens");
  EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), "");
  EXPECT_EQ(glo.Export, "");
  EXPECT_EQ(Instelling("LastDirectory"), "/ergens");
}

TEST_F(HoofdSchermTest, ListOfFiles) {
  const std::string a = Voorbeeld(map, "a.gpx");
  const std::string b = Voorbeeld(map, "b.gpx");
  const std::string c = Voorbeeld(map, "c.gpx");
  const std::string lang = "/" + std::string(200, 'x') + ".gpx";
  glo.AantalBestanden = 2;
  auto venster = Open();
  platform.bestandenLijsten = {{a, b}, {map.Pad("A.GPX"), c, lang}};
  Klik(venster.get(), "?INSERT");
  Klik(venster.get(), "?INSERT");
  EXPECT_EQ(Lijst(*venster), (std::vector<std::string>{a, b, c, lang}));
  ASSERT_EQ(platform.berichten.size(), 1u);
  EXPECT_EQ(platform.berichten[0].Titel, "FOUT");
  EXPECT_EQ(platform.berichten[0].Tekst, "Bestand: " + map.Pad("A.GPX") + "||is al geselecteerd.");
  EXPECT_EQ(platform.berichten[0].Icoon, Pictogram::Geen);
  // The second dialog starts in the folder of the entry handled last, written at once.
  EXPECT_EQ(platform.dialogen.at(1).Titel, "Selecteer GPX bestanden voor import");
  EXPECT_EQ(platform.dialogen.at(1).StartMap, map.Pad().string());
  EXPECT_EQ(Instelling("LastDirectory"), map.Pad().string());

  // A list run asks once about the new files that exist: here they are all overwritten.
  SchrijfBestand(map / "a Rivamoged.gpx", "oud");
  auto* lijst = Kind<QTableWidget>(venster.get(), "?BROWSE");
  lijst->setCurrentCell(3, 0);
  Klik(venster.get(), "?DELETE");
  lijst->setCurrentCell(1, 0);
  Klik(venster.get(), "?DELETE");
  EXPECT_EQ(Lijst(*venster), (std::vector<std::string>{a, c}));

  platform.berichten.clear();
  platform.antwoorden = {1};
  Klik(venster.get(), "?START");
  ASSERT_EQ(platform.berichten.size(), 1u);
  EXPECT_EQ(platform.berichten[0].Titel, "Let Op!");
  EXPECT_EQ(platform.berichten[0].Knoppen, "&Alles overschrijven|&Nummeren|Over&slaan");
  EXPECT_NE(LeesBestand(map / "a Rivamoged.gpx"), "oud");
  EXPECT_FALSE(LeesBestand(map / "a Rivamoged.gpx").empty());
  EXPECT_FALSE(LeesBestand(map / "c Rivamoged.gpx").empty());
  EXPECT_FALSE(std::filesystem::exists(map / "b Rivamoged.gpx"));
  EXPECT_EQ(glo.BestandenTotaal, 2u);
  EXPECT_EQ(platform.passen.at(0).teksten.Regel, "Inlezen gpx (bestand 1 van 2)");
  EXPECT_EQ(platform.passen.back().teksten.Regel, "Aanmaken bestand (bestand 2 van 2)");
  EXPECT_EQ(Lijst(*venster), (std::vector<std::string>{a, c}));

  Klik(venster.get(), "?ALLES");
  EXPECT_TRUE(Lijst(*venster).empty());
  Klik(venster.get(), "?DELETE");  // nothing to delete: nothing happens
  platform.berichten.clear();
  Klik(venster.get(), "?START");
  ASSERT_EQ(platform.berichten.size(), 1u);
  EXPECT_EQ(platform.berichten[0].Titel, "Niets te doen...");
  EXPECT_EQ(platform.berichten[0].Tekst, "Geen bestand geselecteerd");
}

TEST_F(HoofdSchermTest, ListRunCountsBeyond255AndNeedsNoLastFolder) {
  constexpr int kAantal = 256;
  for (int i = 1; i <= kAantal; ++i) {
    stores.extraBestanden.Voegtoe(Voorbeeld(map, std::to_string(i) + ".gpx"));
  }
  glo.AantalBestanden = 2;
  glo.LaatsteMap = "";  // a first start: no file chosen yet
  auto venster = Open();
  Klik(venster.get(), "?START");
  EXPECT_TRUE(platform.berichten.empty());
  EXPECT_EQ(platform.passen.back().teksten.Regel, "Aanmaken bestand (bestand 256 van 256)");
  EXPECT_FALSE(LeesBestand(map / "256 Rivamoged.gpx").empty());
  EXPECT_EQ(glo.LaatsteMap, "");
}

// A work file that cannot be made or opened fails the run, not the window: after the message the
// user's file or list is still there, on both pages, and the message does not say that OK ends
// the program.
TEST_F(HoofdSchermTest, AStoreThatCannotBeMadeIsToldAndTheWindowStays) {
  SchrijfBestand(map / "bestand.txt", "no folder");
  const std::string route = Voorbeeld(map, "route.gpx");
  glo.LaatsteMap = map.Pad().string();
  struct Geval {
    std::uint8_t aantal;
    const char* werk;
    const char* titel;
  };
  std::vector<Geval> gevallen = {Geval{1, "geen-map/Rivamo.tmp", "Bestands aanmaak fout"},
                                 Geval{2, "geen-map/Rivamo.tmp", "Bestands aanmaak fout"}};
#ifndef _WIN32
  // A work file in a folder that is a file cannot even be looked for (Windows says it is not
  // there, and it cannot be made).
  gevallen.push_back(Geval{1, "bestand.txt/Rivamo.tmp", "Bestands toegang fout"});
#endif
  for (const Geval& geval : gevallen) {
    const std::uint8_t aantal = geval.aantal;
    SCOPED_TRACE(geval.werk);
    stores.WerkBestand = map.Pad(geval.werk);
    glo.AantalBestanden = aantal;
    if (aantal == 1) {
      glo.Import = route;
      glo.Export = map.Pad("uit.gpx");
    } else {
      stores.extraBestanden.Voegtoe(route);
    }
    platform.berichten.clear();
    auto venster = Open();
    Klik(venster.get(), "?START");
    EXPECT_TRUE(venster->isVisible());
    EXPECT_FALSE(venster->Fout());
    ASSERT_EQ(platform.berichten.size(), 1u);
    EXPECT_EQ(platform.berichten[0].Titel, geval.titel);
    EXPECT_NE(platform.berichten[0].Tekst.find(stores.WerkBestand), std::string::npos);
    EXPECT_EQ(platform.berichten[0].OverKnoppen, "");
    EXPECT_EQ(aantal == 1 ? Tekst(venster.get(), "?GLO:IMPORT") : Lijst(*venster).at(0), route);
    EXPECT_FALSE(std::filesystem::exists(map / "uit.gpx"));
    EXPECT_FALSE(std::filesystem::exists(map / "route Rivamoged.gpx"));
    venster->close();
    EXPECT_EQ(Instelling("Language"), "NL");
  }
}

TEST_F(HoofdSchermTest, RadioGroupChoosesThePageAndEmptiesTheFileFields) {
  const std::string route = Voorbeeld(map, "route.gpx");
  stores.extraBestanden.Voegtoe(route);
  platform.bestanden = {route};
  auto venster = Open();
  Klik(venster.get(), "?LOOKUPFILE");
  ASSERT_EQ(glo.Export, map.Pad("route Rivamoged.gpx"));
  auto* sheet = Kind<QStackedWidget>(venster.get(), "?SHEET1");

  Klik(venster.get(), "?GLO:AANTALBESTANDEN:RADIO2");
  EXPECT_EQ(sheet->currentWidget()->objectName(), "?TAB2");
  EXPECT_EQ(glo.AantalBestanden, 2);
  EXPECT_EQ(glo.Import, "");
  EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), "");
  EXPECT_EQ(Uitvoer(*venster), "");
  EXPECT_EQ(Lijst(*venster), std::vector<std::string>{route});

  // The arrow keys select a radio button as a click does.
  ASSERT_TRUE(Actief(*venster));
  auto* radio2 = Kind<QRadioButton>(venster.get(), "?GLO:AANTALBESTANDEN:RADIO2");
  radio2->setFocus();
  QTest::keyClick(radio2, Qt::Key_Left);
  EXPECT_EQ(sheet->currentWidget()->objectName(), "?TAB1");
  EXPECT_EQ(glo.AantalBestanden, 1);
  EXPECT_EQ(Lijst(*venster), std::vector<std::string>{route});
}

TEST_F(HoofdSchermTest, InsertAndDeleteKeysAndFocus) {
  const std::string route = Voorbeeld(map, "route.gpx");
  auto venster = Open();
  ASSERT_TRUE(Actief(*venster));
  QTest::keyClick(venster.get(), Qt::Key_Insert);
  ASSERT_EQ(platform.dialogen.size(), 1u);
  EXPECT_EQ(platform.dialogen[0].Titel, "Selecteer GPX bestand voor import");

  Klik(venster.get(), "?GLO:AANTALBESTANDEN:RADIO2");
  platform.bestandenLijsten = {{route}};
  QTest::keyClick(venster.get(), Qt::Key_Insert);
  ASSERT_EQ(platform.dialogen.size(), 2u);
  EXPECT_EQ(platform.dialogen[1].Titel, "Selecteer GPX bestanden voor import");
  EXPECT_EQ(Lijst(*venster), std::vector<std::string>{route});

  QTest::keyClick(Kind(venster.get(), "?BROWSE"), Qt::Key_Delete);
  EXPECT_TRUE(Lijst(*venster).empty());

  // The output name is never the focus: it passes it on to the lookup button.
  Klik(venster.get(), "?GLO:AANTALBESTANDEN:RADIO1");
  Kind(venster.get(), "?GLO:EXPORT")->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), Kind(venster.get(), "?LOOKUPFILE"));
}

TEST_F(HoofdSchermTest, SettingsChangeTheLanguageAtOnceAndAnotherFolderEmptiesTheFile) {
  const std::string route = Voorbeeld(map, "route.gpx");
  platform.bestanden = {route};
  platform.mappen = {map.Pad("uit")};
  auto venster = Open();
  Klik(venster.get(), "?LOOKUPFILE");
  ASSERT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), route);

  BijModaal([](QWidget* instellingen) {
    Klik(instellingen, "?LOC:AFWIJKENDEDIR:RADIO2");
    Klik(instellingen, "?ZOEKEN");
    Klik(instellingen, "?LOC:TAAL:RADIO2");
    Klik(instellingen, "?OK");
  });
  Klik(venster.get(), "?INSTELLINGEN");
  EXPECT_EQ(glo.Taal, "EN");
  EXPECT_EQ(glo.LocatieNieuwBestand, map.Pad("uit"));
  EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), "");
  EXPECT_EQ(Tekst(venster.get(), "?START"), "&Start conversion");
  EXPECT_EQ(Tekst(venster.get(), "?TEKSTCONVERSIE"), "Conversion");
  EXPECT_EQ(Tekst(venster.get(), "?VERSIE"), "Version 2.2");
  EXPECT_EQ(venster->windowTitle(), "TAVO Killer");
  // The name already formed stays.
  EXPECT_EQ(Uitvoer(*venster), map.Pad("route Rivamoged.gpx"));
  Klik(venster.get(), "?LOOKUPFILE");
  EXPECT_EQ(platform.dialogen.back().Titel, "Select GPX file for import");
  EXPECT_EQ(platform.dialogen.back().FilterNaam, "GPX files");
}

// Escape would close the main window at once, and the list with it.
TEST_F(HoofdSchermTest, EscapeKeepsTheWindowOpen) {
  auto venster = Open();
  QTest::keyClick(venster.get(), Qt::Key_Escape);
  EXPECT_TRUE(venster->isVisible());
}

// Tab and Shift+Tab go round every control of the page in view, the file field and the output
// name passed by, and stop at the radio group on its chosen button.
TEST_F(HoofdSchermTest, TabGoesRoundEveryControlOfThePage) {
  const auto rondgang = [](QWidget* venster, Qt::Key toets) {
    std::vector<std::string> namen;
    const QWidget* begin = QApplication::focusWidget();
    for (int i = 0; i < 30; ++i) {
      QTest::keyClick(QApplication::focusWidget(), toets,
                      toets == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      QWidget* focus = QApplication::focusWidget();
      if (focus == begin || focus == nullptr || !venster->isAncestorOf(focus)) {
        break;
      }
      namen.push_back(focus->objectName().toStdString());
    }
    return namen;
  };
  const std::vector<std::string> knoppen = {"?GLO:TRACKUIT", "?GLO:BEIDEROUTES", "?START",
                                            "?INSTELLINGEN", "?CLOSE",           "?HELP",
                                            "?REGION1"};
  struct Geval {
    std::uint8_t pagina;
    std::vector<std::string> pagina_;
  };
  const std::vector<Geval> gevallen = {
      {1, {"?LOOKUPFILE"}},
      {2, {"?BROWSE", "?INSERT", "?DELETE", "?ALLES"}},
  };
  for (const Geval& geval : gevallen) {
    glo.AantalBestanden = geval.pagina;
    auto venster = Open();
    ASSERT_TRUE(Actief(*venster));
    const char* radio =
        geval.pagina == 1 ? "?GLO:AANTALBESTANDEN:RADIO1" : "?GLO:AANTALBESTANDEN:RADIO2";
    Kind(venster.get(), radio)->setFocus();
    std::vector<std::string> heen = geval.pagina_;
    heen.insert(heen.end(), knoppen.begin(), knoppen.end());
    EXPECT_EQ(rondgang(venster.get(), Qt::Key_Tab), heen) << int{geval.pagina};
    Kind(venster.get(), radio)->setFocus();
    const std::vector<std::string> terug(heen.rbegin(), heen.rend());
    EXPECT_EQ(rondgang(venster.get(), Qt::Key_Backtab), terug) << int{geval.pagina};
  }

  // The version text's region is pressed as a button is.
  auto venster = Open();
  ASSERT_TRUE(Actief(*venster));
  Kind(venster.get(), "?REGION1")->setFocus();
  std::string geopend;
  BijModaal([&geopend](QWidget* over) {
    geopend = over->windowTitle().toStdString();
    over->close();
  });
  QTest::keyClick(Kind(venster.get(), "?REGION1"), Qt::Key_Return);
  EXPECT_EQ(geopend, "Over...");

  // A click on any part of "Versie 2.2" opens it, its first letter too.
  geopend.clear();
  BijModaal([&geopend](QWidget* over) {
    geopend = over->windowTitle().toStdString();
    over->close();
  });
  const QWidget* versie = Kind(venster.get(), "?VERSIE");
  const QPoint punt = versie->mapTo(venster.get(), QPoint(2, versie->height() / 2));
  QTest::mouseClick(venster->childAt(punt), Qt::LeftButton, Qt::NoModifier,
                    venster->childAt(punt)->mapFrom(venster.get(), punt));
  EXPECT_EQ(geopend, "Over...");
}

// `getoond` is `verwacht`, or `verwacht` with a piece of its middle left out ("…") where the
// strip is too narrow for it (the test's folder is longer on some systems).
bool ZelfdeOfIngekort(const std::string& getoond, const std::string& verwacht) {
  const std::string weg = "\u2026";
  const std::size_t plek = getoond.find(weg);
  if (plek == std::string::npos) {
    return getoond == verwacht;
  }
  const std::string na = getoond.substr(plek + weg.size());
  return verwacht.size() > getoond.size() - weg.size() &&
         verwacht.compare(0, plek, getoond, 0, plek) == 0 &&
         verwacht.compare(verwacht.size() - na.size(), na.size(), na) == 0;
}

// After a run the window says what became of the files, the keyboard works where it was, and
// the new file's folder opens with a click.
TEST_F(HoofdSchermTest, SaysWhatTheRunDidAndOpensTheFolder) {
  struct Geval {
    const char* naam;
    std::string taal;
    std::vector<std::string> bronnen;  // "weg": a file gone since it was chosen; two: a list
    std::string tekst;                 // "@": the test's folder, "@/": a name in it
    bool mapOpenen;
    std::vector<std::string> uitkomsten;  // a list's result column, row by row
  };
  const std::vector<Geval> gevallen = {
      {"OneFile", "NL", {"route.gpx"}, "Geconverteerd naar:\n@/route Rivamoged.gpx", true, {}},
      {"OneFileInEnglish", "EN", {"route.gpx"}, "Converted to:\n@/route Rivamoged.gpx", true, {}},
      {"OneFileGone", "NL", {"weg.gpx"}, "Niet geconverteerd:\n@/weg.gpx", false, {}},
      // The failed files are named whole in the list, not cut in the strip.
      {"ListWithAFailure",
       "NL",
       {"weg.gpx", "route.gpx"},
       "1 van 2 bestanden geconverteerd",
       true,
       {"Niet geconverteerd", "Geconverteerd"}},
      {"ListInEnglish",
       "EN",
       {"a.gpx", "route.gpx"},
       "2 of 2 files converted\n@",
       true,
       {"Converted", "Converted"}},
  };
  for (const Geval& geval : gevallen) {
    TijdelijkeMap bron;
    glo.Taal = geval.taal;
    glo.AantalBestanden = geval.bronnen.size() > 1 ? 2 : 1;
    glo.LaatsteMap = bron.Pad().string();
    stores.extraBestanden.Leeg();
    for (const std::string& naam : geval.bronnen) {
      const std::string pad = naam == "weg.gpx" ? bron.Pad(naam) : Voorbeeld(bron, naam);
      stores.extraBestanden.Voegtoe(pad);
      glo.Import = pad;
      glo.Export = bron.Pad("route Rivamoged.gpx");
    }
    platform.berichten.clear();
    auto venster = Open();
    std::vector<std::string> geopend;
    venster->openMap = [&geopend](const std::string& map) {
      geopend.push_back(map);
      return true;
    };
    ASSERT_TRUE(Actief(*venster));
    Kind(venster.get(), "?START")->setFocus();
    QTest::keyClick(Kind(venster.get(), "?START"), Qt::Key_Space);

    std::string verwacht = geval.tekst;
    for (std::size_t plek; (plek = verwacht.find('@')) != std::string::npos;) {
      const bool naam = verwacht.compare(plek, 2, "@/") == 0;
      verwacht.replace(plek, naam ? 2 : 1, naam ? bron.Pad("") : bron.Pad().string());
    }
    EXPECT_TRUE(ZelfdeOfIngekort(Tekst(venster.get(), "?UITKOMST:TEKST"), verwacht))
        << geval.naam << ": " << Tekst(venster.get(), "?UITKOMST:TEKST");
    const auto* lijst = Kind<QTableWidget>(venster.get(), "?BROWSE");
    for (std::size_t rij = 0; rij < geval.uitkomsten.size(); ++rij) {
      EXPECT_EQ(lijst->item(static_cast<int>(rij), 1)->text().toStdString(), geval.uitkomsten[rij])
          << geval.naam << " row " << rij;
    }
    EXPECT_EQ(QApplication::activeWindow(), venster.get()) << geval.naam;
    EXPECT_EQ(QApplication::focusWidget(), Kind(venster.get(), "?START")) << geval.naam;
    auto* mapOpenen = Kind<QPushButton>(venster.get(), "?MAPOPENEN");
    EXPECT_EQ(mapOpenen->isEnabled(), geval.mapOpenen) << geval.naam;
    Klik(venster.get(), "?MAPOPENEN");
    EXPECT_EQ(geopend, geval.mapOpenen ? std::vector<std::string>{bron.Pad().string()}
                                       : std::vector<std::string>{})
        << geval.naam;

    // Nothing on this desktop opens a folder: the user is told, with the folder to go to.
    if (geval.mapOpenen) {
      venster->openMap = [](const std::string&) { return false; };
      platform.berichten.clear();
      Klik(venster.get(), "?MAPOPENEN");
      ASSERT_EQ(platform.berichten.size(), 1u) << geval.naam;
      EXPECT_NE(platform.berichten[0].Tekst.find(bron.Pad().string()), std::string::npos);
    }
  }
}

// The list is a table of file, result and reason: before a run the files alone, after it what
// became of each file and why it failed, in the window's language; a file added since has no
// result yet.
TEST_F(HoofdSchermTest, TheListSaysWhatBecameOfEachFileAndWhy) {
  const std::vector<std::string> paden = {"/r/a.gpx", "/r/b.gpx", "/r/c.gpx"};
  for (const std::string taal : {"NL", "EN"}) {
    glo.Taal = taal;
    glo.AantalBestanden = 2;
    stores.extraBestanden.Leeg();
    for (const std::string& pad : paden) {
      stores.extraBestanden.Voegtoe(pad);
    }
    auto venster = Open();
    const auto* lijst = Kind<QTableWidget>(venster.get(), "?BROWSE");
    const auto rij = [lijst](int r) {
      std::vector<std::string> cellen;
      for (int k = 0; k < lijst->columnCount(); ++k) {
        const QTableWidgetItem* cel = lijst->item(r, k);
        cellen.push_back(cel != nullptr ? cel->text().toStdString() : "");
      }
      return cellen;
    };
    const auto kop = [lijst](int k) {
      return lijst->horizontalHeaderItem(k)->text().toStdString();
    };
    const bool nl = taal == "NL";
    const std::vector<std::string> koppen =
        nl ? std::vector<std::string>{"Bestand", "Resultaat", "Reden"}
           : std::vector<std::string>{"File", "Result", "Reason"};
    EXPECT_EQ((std::vector<std::string>{kop(0), kop(1), kop(2)}), koppen);
    EXPECT_EQ(rij(1), (std::vector<std::string>{"/r/b.gpx", "", ""}));

    const std::string reden(300, 'r');  // whole, however long
    BestandsRapport omgezet;            // a shaping point folded into its route
    omgezet.geschreven = true;
    omgezet.routes.push_back({"Ardennen", 3, {"Start", "Eind"}, 1, 2, {}, {}, 3});
    venster->ToonUitkomst({{paden[0], "/r/a R.gpx", Uitkomst::Geconverteerd, "", omgezet},
                           {paden[1], "/r/b R.gpx", Uitkomst::Mislukt, reden, {}},
                           {paden[2], "/r/c R.gpx", Uitkomst::Geannuleerd, "x", {}}},
                          true);
    // A converted file's reason says what was folded into its routes.
    EXPECT_EQ(rij(0),
              (std::vector<std::string>{paden[0], nl ? "Geconverteerd" : "Converted",
                                        nl ? "1 vormpunt opgenomen in de routelijn"
                                           : "1 shaping point folded into the route line"}));
    EXPECT_EQ(rij(1), (std::vector<std::string>{
                          paden[1], nl ? "Niet geconverteerd" : "Not converted", reden}));
    EXPECT_EQ(rij(2), (std::vector<std::string>{paden[2], nl ? "Geannuleerd" : "Cancelled", "x"}));
    EXPECT_EQ(lijst->item(0, 1)->toolTip().toStdString(), "/r/a R.gpx");
    EXPECT_EQ(Tekst(venster.get(), "?UITKOMST:TEKST"),
              nl ? "1 van 3 bestanden geconverteerd" : "1 of 3 files converted");

    platform.bestandenLijsten = {{"/r/d.gpx"}};
    Klik(venster.get(), "?INSERT");
    EXPECT_EQ(rij(3), (std::vector<std::string>{"/r/d.gpx", "", ""}));
    EXPECT_EQ(rij(1).at(2), reden);
  }
}

// The report of the last run says, per file and route, what the shell says of it, in the
// window's language; before a run there is none. The button shows the whole run, a row of the
// list (double click or Enter) its own file; Enter and Escape close the report.
TEST_F(HoofdSchermTest, TheReportSaysWhatBecameOfEachRoute) {
  BestandsRapport omgezet;  // a shaping point folded into its route
  omgezet.geschreven = true;
  omgezet.routes.push_back({"Ardennen", 3, {"Start", ""}, 1, 2, {}, {}, 3});
  omgezet.routes.push_back({"Kust", 2, {"A", "B"}, 0, 0, {}, {}, 0});
  BestandsRapport zonderRoute;
  zonderRoute.geschreven = true;
  const std::vector<Gedaan> run = {
      {"/r/a.gpx", "/r/a R.gpx", Uitkomst::Geconverteerd, "", omgezet},
      {"/r/b.gpx", "/r/b R.gpx", Uitkomst::Mislukt, "kapot", {}},
      {"/r/c.gpx", "/r/c R.gpx", Uitkomst::Geconverteerd, "", zonderRoute},
  };
  struct Geval {
    std::string taal;
    std::string verslag;
    std::string rijB;  // the report of the second row alone
  };
  const std::vector<Geval> gevallen = {
      {"NL",
       "/r/a.gpx\n"
       "Geconverteerd -> /r/a R.gpx\n"
       "Route Ardennen: 3 routepunten -> 2 behouden (Start, (zonder naam)); 1 vormpunt "
       "opgenomen in de routelijn; 2 routevolgpunten\n"
       "Route Kust: niets veranderd (2 routepunten, geen routepunt-extensies)\n"
       "\n"
       "/r/b.gpx\n"
       "Niet geconverteerd: kapot\n"
       "\n"
       "/r/c.gpx\n"
       "Niets te converteren: geen route -> /r/c R.gpx\n"
       "Geen route in het bestand: niets te converteren.\n",
       "/r/b.gpx\nNiet geconverteerd: kapot\n"},
      {"EN",
       "/r/a.gpx\n"
       "Converted -> /r/a R.gpx\n"
       "Route Ardennen: 3 route points -> 2 kept (Start, (no name)); 1 shaping point folded "
       "into the route line; 2 route-following points\n"
       "Route Kust: nothing changed (2 route points, no route-point extensions)\n"
       "\n"
       "/r/b.gpx\n"
       "Not converted: kapot\n"
       "\n"
       "/r/c.gpx\n"
       "Nothing to convert: no route -> /r/c R.gpx\n"
       "No route in the file: nothing to convert.\n",
       "/r/b.gpx\nNot converted: kapot\n"},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.taal);
    glo.Taal = geval.taal;
    glo.AantalBestanden = 2;
    stores.extraBestanden.Leeg();
    for (const Gedaan& gedaan : run) {
      stores.extraBestanden.Voegtoe(gedaan.bron);
    }
    auto venster = Open();
    ASSERT_TRUE(Actief(*venster));
    EXPECT_FALSE(Kind(venster.get(), "?VERSLAG")->isEnabled());
    venster->ToonUitkomst(run, true);
    EXPECT_TRUE(Kind(venster.get(), "?VERSLAG")->isEnabled());

    // Each way of opening, with the key that closes it.
    std::vector<std::string> getoond;
    const auto lees = [&getoond](Qt::Key sluit) {
      BijModaal([&getoond, sluit](QWidget* verslag) {
        getoond.push_back(Kind<QPlainTextEdit>(verslag, "?REGELS")->toPlainText().toStdString());
        QTest::keyClick(verslag->focusWidget(), sluit);
      });
    };
    lees(Qt::Key_Return);
    Klik(venster.get(), "?VERSLAG");
    auto* lijst = Kind<QTableWidget>(venster.get(), "?BROWSE");
    lees(Qt::Key_Escape);
    const QRect cel = lijst->visualItemRect(lijst->item(1, 0));
    // A person's double click: a click, then the second press.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, Qt::NoModifier, cel.center());
    QTest::mouseDClick(lijst->viewport(), Qt::LeftButton, Qt::NoModifier, cel.center());
    lees(Qt::Key_Return);
    lijst->setFocus();
    lijst->setCurrentCell(1, 0);
    QTest::keyClick(lijst, Qt::Key_Return);
    EXPECT_EQ(getoond, (std::vector<std::string>{geval.verslag, geval.rijB, geval.rijB}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(venster->isVisible());
  }
}

// Through a real conversion of the example route the report's counts are what the new file
// holds.
TEST_F(HoofdSchermTest, TheReportCountsWhatTheNewFileHolds) {
  const std::string route = Voorbeeld(map, "route.gpx");
  glo.Import = route;
  glo.Export = map.Pad("route Rivamoged.gpx");
  glo.LaatsteMap = map.Pad().string();
  auto venster = Open();
  Klik(venster.get(), "?START");
  std::string verslag;
  BijModaal([&verslag](QWidget* venster) {
    verslag = Kind<QPlainTextEdit>(venster, "?REGELS")->toPlainText().toStdString();
    venster->close();
  });
  Klik(venster.get(), "?VERSLAG");

  const std::string nieuw = LeesBestand(map / "route Rivamoged.gpx");
  const auto aantal = [](const std::string& tekst, const std::string& wat) {
    std::size_t n = 0;
    for (std::size_t plek = 0; (plek = tekst.find(wat, plek)) != std::string::npos; ++plek) {
      ++n;
    }
    return n;
  };
  ASSERT_EQ(aantal(nieuw, "<rte>"), 1u) << verslag;
  const std::size_t behouden = aantal(nieuw, "<rtept ");
  const std::size_t volgpunten = aantal(nieuw, "<gpxx:rpt ");
  ASSERT_GT(volgpunten, 0u);
  std::smatch deel;
  ASSERT_TRUE(std::regex_search(
      verslag, deel,
      std::regex(
          R"(Route .*: (\d+) routepunt(?:en)? -> (\d+) behouden \(.*\); (\d+) vormpunt(?:en)? )"
          R"(opgenomen in de routelijn; (\d+) routevolgpunt)")))
      << verslag;
  EXPECT_EQ(std::stoul(deel[1]), aantal(LeesBestand(map / "route.gpx"), "<rtept "));
  EXPECT_EQ(std::stoul(deel[2]), behouden);
  EXPECT_EQ(std::stoul(deel[1]), behouden + std::stoul(deel[3]));
  EXPECT_EQ(std::stoul(deel[4]), volgpunten);
  EXPECT_EQ(verslag.find(route + "\nGeconverteerd -> " + map.Pad("route Rivamoged.gpx")), 0u)
      << verslag;
}

// The list page grows with the window, down to its own size and no smaller, and more files come
// into view; the controls below the list follow it and stay wholly in the window. The page for
// one file keeps the window's own size, and the list page its size when the user comes back.
TEST_F(HoofdSchermTest, TheListPageGrowsWithTheWindow) {
  for (int i = 1; i <= 20; ++i) {
    stores.extraBestanden.Voegtoe("/r/" + std::to_string(i) + ".gpx");
  }
  auto venster = Open();
  const QSize eigen = venster->size();
  EXPECT_EQ(venster->minimumSize(), eigen);
  EXPECT_EQ(venster->maximumSize(), eigen);

  Klik(venster.get(), "?GLO:AANTALBESTANDEN:RADIO2");
  auto* lijst = Kind<QTableWidget>(venster.get(), "?BROWSE");
  const QRect lijstEigen = lijst->geometry();
  const QPoint start = Kind(venster.get(), "?START")->pos();
  const QSize meer(200, 150);
  venster->resize(eigen + meer);
  QApplication::processEvents();
  ASSERT_EQ(venster->size(), eigen + meer);
  EXPECT_EQ(lijst->size(), lijstEigen.size() + meer);
  EXPECT_EQ(Kind(venster.get(), "?START")->pos(), start + QPoint(meer.width(), meer.height()));
  const int inBeeld = lijst->rowAt(lijst->viewport()->height() - 1) - lijst->rowAt(0) + 1;
  EXPECT_GT(inBeeld, 5);
  for (const QWidget* w : venster->findChildren<QWidget*>()) {
    if (w->isVisible() && w->objectName().startsWith('?')) {
      EXPECT_TRUE(venster->rect().contains(QRect(w->mapTo(venster.get(), QPoint(0, 0)), w->size())))
          << w->objectName().toStdString();
    }
  }
  // Nothing lies over the list.
  const QRect lijstPlek(lijst->mapTo(venster.get(), QPoint(0, 0)), lijst->size());
  for (const char* naam : {"?INSERT", "?DELETE", "?ALLES", "?GROUP3", "?START"}) {
    const QWidget* w = Kind(venster.get(), naam);
    EXPECT_FALSE(lijstPlek.intersects(QRect(w->mapTo(venster.get(), QPoint(0, 0)), w->size())))
        << naam;
  }

  Klik(venster.get(), "?GLO:AANTALBESTANDEN:RADIO1");
  EXPECT_EQ(venster->size(), eigen);
  EXPECT_EQ(venster->maximumSize(), eigen);
  EXPECT_EQ(Kind(venster.get(), "?START")->pos(), start);
  Klik(venster.get(), "?GLO:AANTALBESTANDEN:RADIO2");
  EXPECT_EQ(venster->size(), eigen + meer);
  EXPECT_EQ(venster->minimumSize(), eigen);
  venster->resize(eigen - QSize(50, 50));
  EXPECT_EQ(venster->size(), eigen);
}

TEST_F(HoofdSchermTest, ClosingWritesEverySettingAndDropsTheObsoleteKey) {
  Instellingen().Schrijf("MAIN", "ConversionFrom", "x");
  glo.StandaardNieuweNaam = "Klaar.gpx";
  glo.LocatieNieuwBestand = "/uit";
  auto venster = Open();
  Klik(venster.get(), "?GLO:TRACKUIT");
  Klik(venster.get(), "?CLOSE");
  EXPECT_FALSE(venster->isVisible());
  const std::vector<std::pair<const char*, std::string>> verwacht = {
      {"NoTracks", "1"},           {"KeepOriginal", "0"},       {"DefaultNewName", "Klaar.gpx"},
      {"AutoRenumber", "0"},       {"Language", "NL"},          {"ProgramName", "TAVO Killer"},
      {"DifferentDir", "0"},       {"LocationNewFile", "/uit"}, {"ConversionFrom", "<geen>"},
      {"LastDirectory", "<geen>"},  // written only when a file is chosen
  };
  for (const auto& [key, waarde] : verwacht) {
    EXPECT_EQ(Instelling(key), waarde) << key;
  }
}

TEST_F(HoofdSchermTest, TextsInBothLanguages) {
  const std::vector<std::vector<std::pair<const char*, std::string>>> talen = {
      {{"?INSERT", "Bestanden &Toevoegen"},
       {"?GLO:TRACKUIT", "Tracks niet kopi\xC3\xABren"},
       {"?VERSIE", "Versie 2.2"}},
      {{"?INSERT", "&Add files"},
       {"?GLO:TRACKUIT", "Do not copy the tracks"},
       {"?VERSIE", "Version 2.2"}},
  };
  for (std::size_t i = 0; i < talen.size(); ++i) {
    glo.Taal = i == 0 ? "NL" : "EN";
    auto venster = Open();
    for (const auto& [naam, tekst] : talen[i]) {
      EXPECT_EQ(Tekst(venster.get(), naam), tekst) << glo.Taal;
    }
    // The delete buttons say they leave the files themselves alone.
    EXPECT_EQ(Kind(venster.get(), "?ALLES")->toolTip().toStdString(),
              i == 0 ? "Maakt de lijst leeg; de bestanden zelf blijven staan."
                     : "Empties the list; the files themselves stay.");
  }
}

// Files dropped from a file manager. Names are in the test's folder, written there as routes; a
// name ending in "/" is a folder, "https:" a remote address; "@" in an expected text stands for
// the folder and its "/".
struct Val {
  const char* naam;
  std::uint8_t pagina;
  std::vector<std::string> gesleept;
  bool aanvaard;  // the drag shows that it may be dropped
  std::string import;
  std::string uitvoer;
  std::vector<std::string> lijst;  // "a.gpx" was in it before
  std::vector<std::string> berichten;
};

void PrintTo(const Val& val, std::ostream* uit) {
  *uit << val.naam;
}

class HoofdSchermSlepen : public HoofdSchermTest, public ::testing::WithParamInterface<Val> {
 protected:
  std::string MetMap(std::string tekst) const {
    if (const std::size_t plek = tekst.find('@'); plek != std::string::npos) {
      tekst.replace(plek, 1, map.Pad(""));  // with the platform's separator
    }
    return tekst;
  }

  // Drags the files over `doel` and drops them there; whether the drag was taken as a copy.
  bool LaatVallen(QWidget* doel, const std::vector<std::string>& namen) {
    QList<QUrl> adressen;
    for (const std::string& naam : namen) {
      if (naam.rfind("https:", 0) == 0) {
        adressen.push_back(QUrl(QString::fromStdString(naam)));
      } else if (naam.back() == '/') {
        const std::string pad = map.Pad(naam.substr(0, naam.size() - 1));
        std::filesystem::create_directory(pad);
        adressen.push_back(QUrl::fromLocalFile(QString::fromStdString(pad)));
      } else {
        adressen.push_back(QUrl::fromLocalFile(QString::fromStdString(Voorbeeld(map, naam))));
      }
    }
    QMimeData data;
    data.setUrls(adressen);
    const QPoint midden = doel->rect().center();
    const Qt::DropActions acties = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent binnen(midden, acties, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &binnen);
    QDropEvent los(midden, acties, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &los);
    QCoreApplication::sendPostedEvents();  // the drop is taken after it has ended
    return binnen.isAccepted() && binnen.dropAction() == Qt::CopyAction;
  }
};

TEST_P(HoofdSchermSlepen, DroppedFilesAreTakenAsIfChosenInTheDialog) {
  const Val& val = GetParam();
  stores.extraBestanden.Voegtoe(Voorbeeld(map, "a.gpx"));
  SchrijfBestand(map / "route Rivamoged.gpx", "oud");
  glo.AantalBestanden = val.pagina;
  glo.AutomatischHernoemen = 1;
  platform.antwoorden = {2};  // not overwritten: numbered
  auto venster = Open();

  EXPECT_EQ(
      LaatVallen(Kind(venster.get(), val.pagina == 1 ? "?GLO:IMPORT" : "?BROWSE"), val.gesleept),
      val.aanvaard);
  EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), MetMap(val.import));
  EXPECT_EQ(Uitvoer(*venster), MetMap(val.uitvoer));
  std::vector<std::string> lijst;
  for (const std::string& naam : val.lijst) {
    lijst.push_back(MetMap("@" + naam));
  }
  EXPECT_EQ(Lijst(*venster), lijst);
  std::vector<std::string> berichten;
  for (const Bericht& bericht : platform.berichten) {
    berichten.push_back(bericht.Tekst);
  }
  std::vector<std::string> verwacht;
  for (const std::string& tekst : val.berichten) {
    verwacht.push_back(MetMap(tekst));
  }
  EXPECT_EQ(berichten, verwacht);
  EXPECT_TRUE(platform.dialogen.empty());
  // The folder of a file taken on page 1 is written at once, as after the dialog.
  EXPECT_EQ(Instelling("LastDirectory"), val.import.empty() ? "<geen>" : map.Pad().string());
}

// A file handed over ("Open with") is taken as one chosen in the dialog once the window is open,
// so its questions come over the window.
TEST_F(HoofdSchermTest, AFileHandedOverIsTakenAsIfChosen) {
  const std::string route = Voorbeeld(map, "route.gpx");
  auto venster = Open();
  venster->NeemStraks({route});
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Tekst(venster.get(), "?GLO:IMPORT"), route);
  EXPECT_EQ(Uitvoer(*venster), map.Pad("route Rivamoged.gpx"));
  EXPECT_TRUE(platform.dialogen.empty());
  EXPECT_EQ(Instelling("LastDirectory"), map.Pad().string());
}

const std::string kLang = std::string(200, 'x') + ".gpx";

INSTANTIATE_TEST_SUITE_P(
    Vallen, HoofdSchermSlepen,
    ::testing::Values(Val{"OneFileWhoseNewNameExists",
                          1,
                          {"route.gpx"},
                          true,
                          "@route.gpx",
                          "@route Rivamoged_1.gpx",
                          {"a.gpx"},
                          {"Bestand bestaat al...||@route Rivamoged.gpx||Overschrijven?"}},
                      Val{"AnotherFileIsRefused", 1, {"route.txt"}, false, "", "", {"a.gpx"}, {}},
                      Val{"TheFirstGpxFileOfSeveral",
                          1,
                          {"notities.txt", "b.gpx", "route.gpx"},
                          true,
                          "@b.gpx",
                          "@b Rivamoged.gpx",
                          {"a.gpx"},
                          {}},
                      Val{"UpperCaseEnding",
                          1,
                          {"TOCHT.GPX"},  // no other file's name in any letter case
                          true,
                          "@TOCHT.GPX",
                          "@TOCHT Rivamoged.gpx",
                          {"a.gpx"},
                          {}},
                      Val{"FoldersAndRemoteFilesAreRefused",
                          2,
                          {"tochten.gpx/", "https://example.com/c.gpx"},
                          false,
                          "",
                          "",
                          {"a.gpx"},
                          {}},
                      Val{"EachGpxFileIsAddedToTheList",
                          2,
                          {"A.GPX", "notities.txt", "b.gpx", "tochten.gpx/", kLang},
                          true,
                          "",
                          "",
                          {"a.gpx", "b.gpx", kLang},
                          {"Bestand: @A.GPX||is al geselecteerd."}}),
    [](const ::testing::TestParamInfo<Val>& info) { return std::string(info.param.naam); });

}  // namespace
}  // namespace rivamo::test
