// SPDX-License-Identifier: GPL-3.0-or-later
// The stages and the conversion run against a scripted platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../gezond/Gezond.h"
#include "../support/Bestanden.h"
#include "../support/TestPlatform.h"
#include "engine/Routelijn.h"
#include "engine/run/Converteren.h"
#include "engine/stages/BepalenWayPoint.h"
#include "engine/stages/ExportRivamo.h"
#include "engine/stages/Fase.h"
#include "engine/stages/Stap1.h"
#include "engine/stores/StoreFout.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

// The route of three points of the filter's worked example: the first (Home) and the third
// (Cafe, a waypoint of the file) are kept, the second (Bend) is a shaping point.
const std::vector<std::string> kVoorbeeld = {
    "  <rte>",                                           // 1
    "    <name>Trip</name>",                             // 2
    "    <rtept lat=\"52.1\" lon=\"5.1\">",              // 3
    "      <name>Home</name>",                           // 4
    "      <extensions>",                                // 5
    "        <gpxx:RoutePointExtension>",                // 6
    "          <gpxx:rpt lat=\"52.11\" lon=\"5.11\"/>",  // 7
    "        </gpxx:RoutePointExtension>",               // 8
    "      </extensions>",                               // 9
    "    </rtept>",                                      // 10
    "    <rtept lat=\"52.2\" lon=\"5.2\">",              // 11
    "      <name>Bend</name>",                           // 12
    "      <extensions>",                                // 13
    "        <gpxx:RoutePointExtension>",                // 14
    "          <gpxx:rpt lat=\"52.21\" lon=\"5.21\"/>",  // 15
    "        </gpxx:RoutePointExtension>",               // 16
    "      </extensions>",                               // 17
    "    </rtept>",                                      // 18
    "    <rtept lat=\"52.3\" lon=\"5.3\">",              // 19
    "      <name>Cafe</name>",                           // 20
    "    </rtept>",                                      // 21
    "  </rte>",                                          // 22
};

std::vector<GegevensRij> Rijen(const std::vector<std::string>& regels) {
  std::vector<GegevensRij> rijen;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    rijen.push_back({static_cast<std::uint32_t>(i + 1), regels[i], 0});
  }
  return rijen;
}

TEST(WaypointFilter, WorkedExampleMarksAndKeepWindow) {
  Stores stores;
  TestPlatform platform;
  stores.waypoint.Voegtoe("Cafe");
  WaypointFilter filter(Indeling::CrLf, stores, platform);
  std::vector<GegevensRij> rijen = Rijen(kVoorbeeld);
  std::vector<std::uint32_t> gemarkeerd;
  for (GegevensRij& rij : rijen) {
    filter(rij);
    if (rij.Verwijderen != 0) {
      gemarkeerd.push_back(rij.GegevensID);
    }
  }
  EXPECT_EQ(gemarkeerd, (std::vector<std::uint32_t>{8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19}));
  EXPECT_EQ(rijen[0].Tekst, " <rte>");  // one indentation blank less
  const std::multimap<std::uint32_t, std::uint32_t> vensters{{16, 5}};
  EXPECT_EQ(stores.nietWeg.Rijen(), vensters);
  EXPECT_TRUE(platform.berichten.empty());

  // The writer drops rows 8-10 and 12-14, turns row 11 into a route-following point of Home,
  // keeps row 15 and keeps rows 16-20 through the window.
  RivamoSchrijver schrijver(false, stores.nietWeg);
  std::vector<std::string> geschreven;
  for (GegevensRij& rij : rijen) {
    if (schrijver(rij)) {
      geschreven.insert(geschreven.end(), schrijver.Ervoor().begin(), schrijver.Ervoor().end());
      geschreven.push_back(rij.Tekst);
    }
  }
  const std::vector<std::string> verwacht = {
      " <rte>",       "    <name>Trip_RV</name>",
      kVoorbeeld[2],  kVoorbeeld[3],
      kVoorbeeld[4],  kVoorbeeld[5],
      kVoorbeeld[6],  "          <gpxx:rpt lat=\"52.2\" lon=\"5.2\"/>",
      kVoorbeeld[14], kVoorbeeld[15],
      kVoorbeeld[16], kVoorbeeld[17],
      kVoorbeeld[18], kVoorbeeld[19],
      kVoorbeeld[20], kVoorbeeld[21],
  };
  EXPECT_EQ(geschreven, verwacht);
}

// The pass writes back only the rows the filter reports changed, so every change must be reported
// and a row left alone must still be the text as read.
TEST(WaypointFilter, ReportsExactlyTheRowsItChanged) {
  Stores stores;
  TestPlatform platform;
  stores.waypoint.Voegtoe("Cafe");
  WaypointFilter filter(Indeling::Lf, stores, platform);
  std::vector<std::string> regels = kVoorbeeld;
  regels.insert(regels.end(), {"    <cmt>open", "<gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>"});
  std::vector<std::uint32_t> gewijzigd;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    RijZicht rij{static_cast<std::uint32_t>(i + 1), regels[i], 0};
    if (filter(rij)) {
      gewijzigd.push_back(rij.GegevensID);
    } else {
      EXPECT_EQ(rij.Tekst.data(), regels[i].data()) << regels[i];
      EXPECT_EQ(rij.Tekst.size(), regels[i].size()) << regels[i];
      EXPECT_EQ(rij.Verwijderen, 0) << regels[i];
    }
  }
  EXPECT_EQ(gewijzigd,
            (std::vector<std::uint32_t>{1, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 23, 24}));
}

// A route of start, one shaping point and finish, none a waypoint: the finish survives through
// the 25-row window added at "</rte>".
TEST(WaypointFilter, LastPointProtectedAtRouteEnd) {
  Stores stores;
  TestPlatform platform;
  std::vector<std::string> regels(kVoorbeeld.begin(), kVoorbeeld.begin() + 18);
  regels.insert(regels.end(), {"    <rtept lat=\"52.3\" lon=\"5.3\">", "      <name>End</name>",
                               "      <extensions>", "        <gpxx:RoutePointExtension>",
                               "        </gpxx:RoutePointExtension>", "      </extensions>",
                               "    </rtept>", "  </rte>"});
  std::vector<GegevensRij> rijen = Rijen(regels);
  WaypointFilter filter(Indeling::CrLf, stores, platform);
  for (GegevensRij& rij : rijen) {
    filter(rij);
  }
  // The window runs from the extension end before the last point to the route's end.
  const std::multimap<std::uint32_t, std::uint32_t> vensters{{16, 10}};
  EXPECT_EQ(stores.nietWeg.Rijen(), vensters);
  RivamoSchrijver schrijver(false, stores.nietWeg);
  std::string uit;
  for (GegevensRij& rij : rijen) {
    if (schrijver(rij)) {
      for (const std::string& regel : schrijver.Ervoor()) {
        uit += regel + "\n";
      }
      uit += rij.Tekst + "\n";
    }
  }
  EXPECT_NE(uit.find("<rtept lat=\"52.3\" lon=\"5.3\">"), std::string::npos) << uit;
  EXPECT_NE(uit.find("<name>End</name>"), std::string::npos);
  EXPECT_EQ(uit.find("<name>Bend</name>"), std::string::npos);
}

TEST(WaypointFilter, LineRepairs) {
  struct Geval {
    Indeling indeling;
    std::string regel;
    std::string verwacht;
  };
  const std::string lang(1200, 'x');
  const std::vector<Geval> gevallen = {
      {Indeling::CrLf, "  <metadata>", " <metadata>"},
      {Indeling::CrLf, "\n  <rte>", "  <rte>"},  // layout 1: the empty line's line feed goes
      {Indeling::CrLf, "    <wpt lat=\"1\" lon=\"2\">" + lang,
       ("   <wpt lat=\"1\" lon=\"2\">" + lang).substr(0, 990)},
      {Indeling::Lf, "    <cmt>Turn left --",
       "    <cmt>Turn left --" + std::string(990 - 21, ' ') + "</cmt>"},
      {Indeling::CrLf, "    <cmt>Turn left --", "    <cmt>Turn left --"},
      {Indeling::Lf, "    <desc>a</desc>", "    <desc>a</desc>"},
      {Indeling::CrLf, "<gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>",
       "        <gpxx:IsAutoNamed>false</gpxx:IsAutoNamed>"},
  };
  for (const Geval& geval : gevallen) {
    Stores stores;
    TestPlatform platform;
    WaypointFilter filter(geval.indeling, stores, platform);
    GegevensRij rij{1, geval.regel, 0};
    filter(rij);
    EXPECT_EQ(rij.Tekst, geval.verwacht) << geval.regel;
  }
}

TEST(WaypointFilter, DuplicateWaypointReportedAndWorkGoesOn) {
  Stores stores;
  TestPlatform platform;
  WaypointFilter filter(Indeling::CrLf, stores, platform);
  std::vector<GegevensRij> rijen = Rijen({"<wpt lat=\"1\" lon=\"1\">", "<name>Cafe</name>",
                                          "<wpt lat=\"2\" lon=\"2\">", "<name>CAFE</name>"});
  for (GegevensRij& rij : rijen) {
    filter(rij);
  }
  ASSERT_EQ(platform.Titels(), std::vector<std::string>{"Fout: dubbele key"});
  EXPECT_EQ(platform.berichten[0].Tekst,
            "Als u dit record toevoegd wordt een dubbele ingang aangemaakt voor voor de key: "
            "WAY:Naam_KEY");
  EXPECT_TRUE(stores.waypoint.Bestaat("cafe"));
  EXPECT_EQ(stores.waypoint.Aantal(), 1u);
}

// A window keeps the rows the filter counted for it, route-following points included (the last
// point of a route keeps its own), and no more.
TEST(RivamoSchrijver, KeepWindowKeepsExactlyItsRows) {
  NietWeg nietWeg;
  nietWeg.Voegtoe(1, 3);
  RivamoSchrijver schrijver(false, nietWeg);
  std::vector<GegevensRij> rijen = {{1, "a", 1},
                                    {2, "<gpxx:rpt lat=\"1\" lon=\"2\"/>", 1},
                                    {3, "c", 1},
                                    {4, "d", 1},
                                    {5, "e", 0}};
  std::vector<std::string> geschreven;
  for (GegevensRij& rij : rijen) {
    if (schrijver(rij)) {
      geschreven.push_back(rij.Tekst);
    }
  }
  EXPECT_EQ(geschreven,
            (std::vector<std::string>{"a", "<gpxx:rpt lat=\"1\" lon=\"2\"/>", "c", "e"}));
}

TEST(RivamoSchrijver, RouteNamesAndConvertedPoints) {
  NietWeg nietWeg;
  struct Geval {
    std::vector<GegevensRij> rijen;
    std::vector<std::string> verwacht;
  };
  const std::vector<Geval> gevallen = {
      // Every route gets the ending at its own name; a route without one renames nothing.
      {{{1, "<rte>", 0},
        {2, "<rtept lat=\"1\">", 0},
        {3, "<name>P</name>", 0},
        {4, "<rte>", 0},
        {5, "<name>R2</name>", 0}},
       {"<rte>", "<rtept lat=\"1\">", "<name>P</name>", "<rte>", "<name>R2_RV</name>"}},
      // An empty name gets the ending all the same.
      {{{1, "<rte>", 0}, {2, "    <name/>", 0}}, {"<rte>", "    <name>_RV</name>"}},
      // A name line without "</" stays and ends the renaming.
      {{{1, "<rte>", 0}, {2, "<name>Open", 0}, {3, "<name>Later</name>", 0}},
       {"<rte>", "<name>Open", "<name>Later</name>"}},
      // A converted point loses its indentation and is closed with "/>".
      {{{1, "<rte>", 0}, {2, "        <rtept lat=\"1\" lon=\"2\">   ", 1}},
       {"<rte>", "          <gpxx:rpt lat=\"1\" lon=\"2\"/>"}},
      // ... its attributes from the first one on, whatever their order.
      {{{1, "<rte>", 0}, {2, "    <rtept lon=\"2\" lat=\"1\">", 1}},
       {"<rte>", "          <gpxx:rpt lon=\"2\" lat=\"1\"/>"}},
      // ... also a point without elements of its own.
      {{{1, "<rte>", 0}, {2, "    <rtept lat=\"1\" lon=\"2\"/>", 1}},
       {"<rte>", "          <gpxx:rpt lat=\"1\" lon=\"2\"/>"}},
  };
  for (const Geval& geval : gevallen) {
    RivamoSchrijver schrijver(false, nietWeg);
    std::vector<std::string> geschreven;
    for (GegevensRij rij : geval.rijen) {
      if (schrijver(rij)) {
        geschreven.push_back(rij.Tekst);
      }
    }
    EXPECT_EQ(geschreven, geval.verwacht);
  }
}

// The run and its stages against the scripted platform, in a folder of their own.
class Run : public testing::Test {
 protected:
  void SetUp() override {
    glo.Import = (map / "route.gpx").string();
    glo.Export = (map / "new.gpx").string();
    glo.LaatsteMap = map.Pad().string();
    stores.WerkBestand = (map / "Rivamo.tmp").string();
  }
  void Bron(const std::string& inhoud) { SchrijfBestand(glo.Import, inhoud); }

  TijdelijkeMap map;
  Glo glo;
  Stores stores;
  TestPlatform platform;
};

// Lines of a well-formed file: a root and empty elements.
std::string XmlRegels(int aantal) {
  std::string uit = "<gpx>\r\n";
  for (int i = 2; i < aantal; ++i) {
    uit += "<line" + std::to_string(i) + "/>\r\n";
  }
  return uit + "</gpx>\r\n";
}

std::string Regels(int aantal, const char* einde = "\r\n") {
  std::string uit;
  for (int i = 1; i <= aantal; ++i) {
    uit += "<line" + std::to_string(i) + ">" + einde;
  }
  return uit;
}

TEST_F(Run, LayoutDetection) {
  struct Geval {
    std::string inhoud;
    Indeling indeling;
  };
  const std::vector<Geval> gevallen = {
      {Regels(3, "\r\n"), Indeling::CrLf},
      {Regels(3, "\n"), Indeling::Lf},
      {std::string(3001, 'x') + "\n" + Regels(3, "\n"), Indeling::CrLf},
      {"<one line only>", Indeling::CrLf},
      {"<one line>\n", Indeling::Lf},
  };
  for (const Geval& geval : gevallen) {
    Bron(geval.inhoud);
    Gegevens::Verwijder(stores.WerkBestand);  // as the run does before each file
    Stap1(glo, stores, platform);
    EXPECT_EQ(glo.Indeling, geval.indeling) << geval.inhoud.substr(0, 40);
  }
}

TEST_F(Run, WindowFormWithoutFileShowsOneMessageAndTouchesNothing) {
  glo.Import.clear();
  SchrijfBestand(glo.Export, "older");
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster), Uitkomst::GeenBestand);
  ASSERT_EQ(platform.Titels(), std::vector<std::string>{"Niets te doen..."});
  EXPECT_EQ(platform.berichten[0].Tekst, "Geen bestand geselecteerd");
  EXPECT_TRUE(glo.Export.empty());
  EXPECT_TRUE(platform.passen.empty());
  EXPECT_EQ(LeesBestand(map / "new.gpx"), "older");
}

TEST_F(Run, WindowFormMissingFolderMakesNoFolder) {
  Bron(Regels(6));
  glo.Taal = "EN";
  glo.AfwijkendeDir = 1;
  glo.LocatieNieuwBestand = (map / "missing").string();
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster), Uitkomst::MapOntbreekt);
  ASSERT_EQ(platform.Titels(), std::vector<std::string>{"ERROR"});
  EXPECT_EQ(platform.berichten[0].Tekst,
            "Export folder not found...||" + (map / "missing").string());
  EXPECT_FALSE(fs::exists(map / "missing"));
  EXPECT_TRUE(platform.statussen.empty());
}

TEST_F(Run, FailureTextsPerFormAndLanguage) {
  struct Geval {
    Vorm vorm;
    const char* taal;
    const char* titel;  // "" for no message
    const char* deel;
  };
  const std::vector<Geval> gevallen = {
      {Vorm::Venster, "EN", "ERROR", "mapsource version als source"},
      {Vorm::Opdrachtregel, "EN", "ERROR", "mapsource version as source"},
      {Vorm::Opdrachtregel, "NL", "FOUT", "Kies een andere mapsource versie als bron"},
      {Vorm::Opdrachtregel, "FR", "", ""},
  };
  for (const Geval& geval : gevallen) {
    Bron(XmlRegels(3));
    SchrijfBestand(glo.Export, "older");
    glo.Import = (map / "route.gpx").string();
    glo.Taal = geval.taal;
    platform.berichten.clear();
    EXPECT_EQ(Converteren(glo, stores, platform, geval.vorm), Uitkomst::Mislukt);
    if (*geval.titel == '\0') {
      EXPECT_TRUE(platform.berichten.empty());
    } else {
      ASSERT_EQ(platform.Titels(), std::vector<std::string>{geval.titel});
      const std::string& tekst = platform.berichten[0].Tekst;
      EXPECT_NE(tekst.find(geval.deel), std::string::npos);
      // The window form names the file: a list run shows one message per file.
      const std::string bestand = (std::string(geval.taal) == "EN" ? "||File: " : "||Bestand: ") +
                                  (map / "route.gpx").string();
      const bool naamt = tekst.size() > bestand.size() &&
                         tekst.compare(tekst.size() - bestand.size(), bestand.size(), bestand) == 0;
      EXPECT_EQ(naamt, geval.vorm == Vorm::Venster) << tekst;
    }
    EXPECT_EQ(LeesBestand(glo.Export), "older");  // kept: the run made no new file
    EXPECT_EQ(glo.Import.empty(), geval.vorm == Vorm::Venster);
  }
}

TEST_F(Run, StageWindowsInEnglishWithOriginalRoute) {
  Bron(XmlRegels(6));
  glo.Taal = "EN";
  glo.BeideRoutes = 1;
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geconverteerd);
  EXPECT_EQ(platform.statussen, std::vector<std::string>{"determine gpx format"});
  std::vector<std::string> regels;
  for (const auto& pass : platform.passen) {
    EXPECT_EQ(pass.teksten.Titel, "Progress...");
    EXPECT_EQ(pass.teksten.Percentage, "0%");
    EXPECT_EQ(pass.teksten.Annuleren, "&Cancel");
    regels.push_back(pass.teksten.Regel);
  }
  EXPECT_EQ(regels, (std::vector<std::string>{"Reading gpx", "Filtering Waypoints", "Copy route",
                                              "Writing file"}));
}

// A file on one line is laid out anew in a window of its own, then read again; one that is not
// well-formed fails with the place and the parser's reason; Cancel there puts no file in place.
TEST_F(Run, LayingOutAnew) {
  const std::string eenRegel =
      "<?xml version=\"1.0\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"1\" "
      "lon=\"2\"><name>W</name></wpt><rte><name>R</name><rtept lat=\"1\" lon=\"2\"/></rte></gpx>";
  glo.Taal = "EN";
  Bron(eenRegel);
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geconverteerd);
  std::vector<std::string> regels;
  for (const auto& pass : platform.passen) {
    regels.push_back(pass.teksten.Regel);
  }
  EXPECT_EQ(regels, (std::vector<std::string>{"Reading gpx", "Laying out gpx", "Reading gpx",
                                              "Filtering Waypoints", "Writing file"}));
  EXPECT_NE(LeesBestand(glo.Export).find("\r\n <rte>\r\n    <name>R_RV</name>\r\n"),
            std::string::npos);
  // The file laid out anew went with the run, and so did the work file of a command-line run.
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"route.gpx", "new.gpx"}));

  struct Geval {
    const char* taal;
    const char* plaats;
  };
  // The cause first, in the program's language; no advice to save the file with the planner.
  for (const Geval& geval :
       {Geval{"NL",
              "Het bestand is geen welgevormde XML: regel 1, kolom 64: eindtag past niet bij "
              "begintag (mismatched tag).||Bestand: "},
        Geval{"EN",
              "The file is not well-formed XML: line 1, column 64: mismatched tag.||File: "}}) {
    glo.Taal = geval.taal;
    Bron("<?xml version=\"1.0\"?><gpx><wpt lat=\"1\" lon=\"2\"><name>W</name></rte></gpx>");
    SchrijfBestand(glo.Export, "older");
    platform.berichten.clear();
    EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Mislukt);
    ASSERT_EQ(platform.berichten.size(), 1u);
    EXPECT_EQ(platform.berichten[0].Tekst.find(geval.plaats), 0u) << platform.berichten[0].Tekst;
    EXPECT_EQ(platform.berichten[0].Tekst.find("mapsource"), std::string::npos);
  }

  Bron(eenRegel);
  platform.passen.clear();
  platform.berichten.clear();
  platform.annuleerPass = 2;  // the laying out
  platform.annuleerNa = 0;
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geannuleerd);
  EXPECT_EQ(platform.passen.size(), 2u);
  EXPECT_EQ(platform.Titels(), std::vector<std::string>{"Cancelled"});
  EXPECT_EQ(LeesBestand(glo.Export), "older");
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"route.gpx", "new.gpx"}));
}

TEST_F(Run, StageLinesOfAListRunInDutch) {
  glo.AantalBestanden = 2;
  glo.BestandenTotaal = 3;
  std::vector<std::string> regels;
  for (std::uint32_t nr = 1; nr <= 3; ++nr) {
    glo.BestandNr = nr;
    Bron(XmlRegels(6));
    platform.passen.clear();
    Converteren(glo, stores, platform, Vorm::Opdrachtregel);
    ASSERT_EQ(platform.passen.size(), 3u);  // no original-route copy
    EXPECT_EQ(platform.passen[0].teksten.Percentage, "0% Verwerkt");
    EXPECT_EQ(platform.passen[1].teksten.Percentage, "0%");
    regels.push_back(platform.passen[1].teksten.Regel);
    EXPECT_EQ(platform.passen[0].stappen, 6u);  // rows numbered from 1 for every file
  }
  EXPECT_EQ(regels, (std::vector<std::string>{"Filteren Waypoints (bestand 1 van 3)",
                                              "Filteren Waypoints (bestand 2 van 3)",
                                              "Filteren Waypoints (bestand 3 van 3)"}));
}

// Cancel in any stage is the user's cancel: no new file is put in place, and the user is told so,
// never that the file was at fault (a filter stopped part-way would leave a route half converted).
TEST_F(Run, CancelledStagePutsNoFileInPlace) {
  const std::string bron = LeesBestand(fs::path(RIVAMO_FIXTURES) / "in" / "route-crlf.gpx");
  for (const int pass : {1, 2, 3}) {  // the reader, the filter, the writer
    Bron(bron);
    SchrijfBestand(glo.Export, "older");
    platform.berichten.clear();
    platform.passen.clear();
    platform.annuleerPass = pass;
    platform.annuleerNa = 4;
    EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geannuleerd);
    ASSERT_EQ(platform.Titels(), std::vector<std::string>{"Geannuleerd"});
    EXPECT_EQ(platform.berichten[0].Tekst,
              "De conversie is geannuleerd; het nieuwe bestand is niet geschreven:|" + glo.Export);
    EXPECT_EQ(LeesBestand(glo.Export), "older");
    // No work file or other file is left.
    EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"new.gpx", "route.gpx"}));
  }
}

// The writer's pass goes on after its last row until the new file is checked and in place, so
// its progress covers that wait and reaches 100% only then; a cancel there keeps the old file.
TEST_F(Run, TheWritersLastStepsPutTheFileInPlace) {
  const std::string bron = LeesBestand(fs::path(RIVAMO_FIXTURES) / "in" / "route-crlf.gpx");
  struct Stap {
    int procent;
    bool oud;
  };
  std::vector<Stap> stappen;
  platform.naStap = [&](const Pass& pass, Pass::Stap) {
    if (platform.passen.size() == 2) {  // the writer's
      stappen.push_back({Procent(pass), LeesBestand(glo.Export) == "older"});
    }
  };
  Bron(bron);
  SchrijfBestand(glo.Export, "older");
  ASSERT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geconverteerd);
  // The filter's pass ran over the same rows: one step each.
  const std::uint64_t rijen = platform.passen[1].stappen;
  ASSERT_GE(stappen.size(), rijen + 2);
  for (std::size_t i = 0; i + 1 < stappen.size(); ++i) {
    EXPECT_TRUE(stappen[i].oud) << "step " << i;
    EXPECT_LT(stappen[i].procent, 100) << "step " << i;
  }
  EXPECT_FALSE(stappen.back().oud);
  EXPECT_EQ(stappen.back().procent, 100);
  EXPECT_NE(LeesBestand(glo.Export), "older");

  // A cancel during the end steps: the old file stays, or, when the file was already in place,
  // the run says it converted; never one without the other.
  platform.naStap = nullptr;
  for (std::uint64_t na = rijen; na <= stappen.size(); ++na) {
    Bron(bron);
    SchrijfBestand(glo.Export, "older");
    platform.passen.clear();
    platform.annuleerPass = 3;
    platform.annuleerNa = na;
    const Uitkomst uitkomst = Converteren(glo, stores, platform, Vorm::Opdrachtregel);
    EXPECT_EQ(uitkomst == Uitkomst::Geannuleerd, LeesBestand(glo.Export) == "older") << na;
    EXPECT_TRUE(uitkomst == Uitkomst::Geannuleerd || uitkomst == Uitkomst::Geconverteerd) << na;
    EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"new.gpx", "route.gpx"}));
  }
}

// Row numbers are 32 bits wide: a file of more lines is refused, not cut. The limit is lowered
// here, as no test can write four thousand million lines.
// The main window may stay open for long: its runs leave no work file behind. Nor does the
// command line's, which removes it while the run still holds the folder, so that an interruption
// right after the run still finds it listed.
TEST_F(Run, TheWindowFormLeavesNoWorkFile) {
  for (const Vorm vorm : {Vorm::Venster, Vorm::Opdrachtregel}) {
    Bron(XmlRegels(6));
    glo.Import = (map / "route.gpx").string();
    EXPECT_EQ(Converteren(glo, stores, platform, vorm), Uitkomst::Geconverteerd);
    EXPECT_FALSE(fs::exists(stores.WerkBestand));
  }
}

// A chosen file moved or deleted before Start fails that file in the window form, named, and the
// program goes on; on the command line a source that cannot be opened still ends the program.
TEST_F(Run, WindowFormGoesOnAfterASourceThatCannotBeOpened) {
  glo.Import = (map / "moved.gpx").string();
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster), Uitkomst::Mislukt);
  ASSERT_EQ(platform.Titels(), std::vector<std::string>{"FOUT"});
  // The cause first, the system's error in the program's language.
  EXPECT_EQ(platform.berichten[0].Tekst,
            "Het bestand kon niet worden geopend: bestand of map bestaat niet.||Bestand: " +
                (map / "moved.gpx").string());
  glo.Import = (map / "moved.gpx").string();
  EXPECT_THROW(Converteren(glo, stores, platform, Vorm::Opdrachtregel), StoreFout);
}

TEST_F(Run, MoreLinesThanRowNumbersIsRefused) {
  stores.MaxRegels = 10;
  Bron(XmlRegels(10));
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geconverteerd);
  Bron(XmlRegels(11));
  SchrijfBestand(glo.Export, "older");
  platform.berichten.clear();
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Mislukt);
  ASSERT_EQ(platform.Titels(), std::vector<std::string>{"FOUT"});
  EXPECT_EQ(platform.berichten[0].Tekst.find("Het bestand heeft meer dan 10 regels;"), 0u);
  EXPECT_EQ(LeesBestand(glo.Export), "older");
}

// A new file that cannot be made (its folder is gone, a name with "/" in it) fails that file in
// the window form, named with the cause; the command line still ends with the store's report.
TEST_F(Run, WindowFormGoesOnAfterANewFileThatCannotBeMade) {
  Bron(XmlRegels(6));
  glo.Export = (map / "gone" / "new.gpx").string();
  ConversieVerslag verslag;
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster, &verslag), Uitkomst::Mislukt);
  ASSERT_EQ(platform.Titels(), std::vector<std::string>{"FOUT"});
  EXPECT_EQ(platform.berichten[0].Tekst,
            "Het nieuwe bestand kon niet worden aangemaakt: bestand of map bestaat niet.||Nieuw "
            "bestand: " +
                glo.Export);
  EXPECT_EQ(verslag.reden,
            "Het nieuwe bestand kon niet worden aangemaakt: bestand of map bestaat niet.");
  EXPECT_FALSE(fs::exists(stores.WerkBestand));
  glo.Import = (map / "route.gpx").string();
  EXPECT_THROW(Converteren(glo, stores, platform, Vorm::Opdrachtregel), StoreFout);
}

// A well-formed file whose root is not "gpx" is refused as no GPX file, whatever its layout.
TEST_F(Run, AFileWhoseRootIsNotGpxIsRefused) {
  for (const std::string& inhoud :
       {std::string("<html>\r\n<head>\r\n<title>x</title>\r\n</head>\r\n<body>\r\n</body>\r\n"
                    "</html>\r\n"),
        std::string("<?xml version=\"1.0\"?><html><body><p>route</p></body></html>")}) {
    Bron(inhoud);
    SchrijfBestand(glo.Export, "older");
    platform.berichten.clear();
    glo.Taal = "EN";
    ConversieVerslag verslag;
    EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel, &verslag), Uitkomst::Mislukt);
    ASSERT_EQ(platform.Titels(), std::vector<std::string>{"ERROR"});
    EXPECT_EQ(
        platform.berichten[0].Tekst,
        "The file is not a GPX file: its root element is <html>, not <gpx>.||File: " + glo.Import);
    EXPECT_EQ(verslag.reden, "The file is not a GPX file: its root element is <html>, not <gpx>.");
    EXPECT_EQ(LeesBestand(glo.Export), "older");
  }
}

// The name's own limit and the path's are the system's: a file in a deep folder converts.
TEST_F(Run, NameAndPathAreMeasuredAsTheSystemDoes) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows measures paths in UTF-16 units up to 259";
#else
  fs::path diep = map.Pad();
  while (diep.string().size() < 480) {
    diep /= std::string(60, 'd');
  }
  fs::create_directories(diep);
  glo.Import = (diep / "route.gpx").string();
  glo.LaatsteMap = diep.string();
  SchrijfBestand(glo.Import, XmlRegels(6));
  glo.Export = (diep / (std::string(58, 'n') + ".gpx")).string();
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster), Uitkomst::Geconverteerd);
  EXPECT_TRUE(platform.berichten.empty());
  EXPECT_TRUE(fs::exists(glo.Export));

  struct Geval {
    std::string doel;
    const char* tekst;
  };
  const std::vector<Geval> gevallen = {
      {(map / std::string(256, 'n')).string(), "De naam van het nieuwe bestand is langer dan 255"},
      {map.Pad().string() + std::string(2100, '/') + std::string(2100, 'n').substr(0, 200) + "/" +
           std::string(2000, '/') + "x.gpx",
       "Het pad van het nieuwe bestand (map en naam) is langer dan het systeem toestaat"},
  };
  for (const Geval& geval : gevallen) {
    glo.Import = (map / "route.gpx").string();
    Bron(XmlRegels(6));
    glo.Export = geval.doel;
    platform.berichten.clear();
    EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geweigerd);
    ASSERT_EQ(platform.berichten.size(), 1u);
    EXPECT_EQ(platform.berichten[0].Tekst.find(geval.tekst), 0u) << platform.berichten[0].Tekst;
  }
#endif
}

// What the run did to each route, counted on what the new file holds.
TEST_F(Run, WhatWasDoneToEachRoute) {
  struct Geval {
    const char* bestand;
    std::size_t routes;
    std::string naam;
    std::size_t routepunten;
    std::vector<std::string> behouden;
    std::size_t opgenomen;
    std::size_t volgpunten;
  };
  const std::vector<Geval> gevallen = {
      {"route-crlf.gpx", 1, "Trip", 5, {"Start", "CAFE", "Finish"}, 2, 8},
      {"after-route.gpx", 1, "Trip", 1, {"Start"}, 0, 0},
      {"no-route.gpx", 0, "", 0, {}, 0, 0},
  };
  for (const Geval& geval : gevallen) {
    Bron(LeesBestand(fs::path(RIVAMO_FIXTURES) / "in" / geval.bestand));
    ConversieVerslag verslag;
    ASSERT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel, &verslag),
              Uitkomst::Geconverteerd);
    EXPECT_TRUE(verslag.rapport.geschreven);
    ASSERT_EQ(verslag.rapport.routes.size(), geval.routes) << geval.bestand;
    EXPECT_EQ(verslag.rapport.Veranderd(), geval.opgenomen > 0) << geval.bestand;
    if (geval.routes == 0) {
      continue;
    }
    const RouteRapport& route = verslag.rapport.routes[0];
    EXPECT_EQ(route.naam, geval.naam) << geval.bestand;
    EXPECT_EQ(route.routepunten, geval.routepunten) << geval.bestand;
    EXPECT_EQ(route.behouden, geval.behouden) << geval.bestand;
    EXPECT_EQ(route.opgenomen, geval.opgenomen) << geval.bestand;
    EXPECT_EQ(route.volgpunten, geval.volgpunten) << geval.bestand;
  }
}

// The counts of a source and its new file, route by route: its route points, and in the new file
// its route points and route-following points.
struct Telling {
  std::size_t routepunten = 0;
  std::size_t volgpunten = 0;
};
std::vector<Telling> TelRoutes(const std::string& xml) {
  std::vector<Telling> routes;
  bool inRoute = false;
  for (std::size_t i = xml.find('<'); i != std::string::npos; i = xml.find('<', i + 1)) {
    const std::string_view tag = std::string_view(xml).substr(i, 10);
    if ((tag.substr(0, 5) == "<rte>" || tag.substr(0, 5) == "<rte ")) {
      routes.emplace_back();
      inRoute = true;
    } else if (tag.substr(0, 6) == "</rte>") {
      inRoute = false;
    } else if (inRoute && tag.substr(0, 6) == "<rtept") {
      ++routes.back().routepunten;
    } else if (inRoute && tag.substr(0, 9) == "<gpxx:rpt") {
      ++routes.back().volgpunten;
    }
  }
  return routes;
}

// On every file at hand (the fixtures, and the sample files beside the project when they are
// there) the report says what the new file holds, with the via points kept or not; each route
// point is on the route's line for the picture. With the via points kept, every point the planner
// marked as one stays and the new file is a sound conversion.
TEST_F(Run, TheReportEqualsWhatTheNewFileHolds) {
  std::vector<fs::path> bronnen;
  for (const fs::path& map : {fs::path(RIVAMO_FIXTURES) / "in", fs::path(RIVAMO_SAMPLES)}) {
    std::error_code fout;
    for (const auto& e : fs::directory_iterator(map, fout)) {
      if (e.path().extension() == ".gpx") {
        bronnen.push_back(e.path());
      }
    }
  }
  for (const std::uint8_t viaPunten : {0, 1}) {
    glo.ViaPunten = viaPunten;
    for (const fs::path& pad : bronnen) {
      const std::string bron = LeesBestand(pad);
      Bron(bron);
      ConversieVerslag verslag;
      if (Converteren(glo, stores, platform, Vorm::Opdrachtregel, &verslag) !=
          Uitkomst::Geconverteerd) {
        continue;  // the few-lines fixtures
      }
      const std::string uit = LeesBestand(glo.Export);
      const std::vector<Telling> voor = TelRoutes(bron);
      const std::vector<Telling> na = TelRoutes(uit);
      ASSERT_EQ(verslag.rapport.routes.size(), na.size()) << pad;
      ASSERT_EQ(voor.size(), na.size()) << pad;
      EXPECT_EQ(verslag.rapport.viaPunten, viaPunten != 0);
      for (std::size_t r = 0; r < na.size(); ++r) {
        const RouteRapport& route = verslag.rapport.routes[r];
        EXPECT_EQ(route.routepunten, voor[r].routepunten) << pad << " route " << r;
        EXPECT_EQ(route.behouden.size(), na[r].routepunten) << pad << " route " << r;
        EXPECT_EQ(route.routepunten, route.behouden.size() + route.opgenomen) << pad;
        EXPECT_EQ(route.volgpunten, na[r].volgpunten) << pad << " route " << r;
        ASSERT_EQ(route.punten.size(), route.routepunten) << pad << " route " << r;
        std::vector<std::string> behouden;
        auto opLijn = route.lijn.begin();
        for (const RoutePunt& punt : route.punten) {
          if (punt.behouden) {
            behouden.push_back(punt.naam);
          }
          if (viaPunten != 0) {
            EXPECT_TRUE(punt.behouden || punt.soort != PuntSoort::Via) << pad << " " << punt.naam;
          }
          opLijn = std::find_if(opLijn, route.lijn.end(), [&](const Plek& plek) {
            return plek.lat == punt.plek.lat && plek.lon == punt.plek.lon;
          });
          EXPECT_NE(opLijn, route.lijn.end()) << pad << " " << punt.naam << " not on the line";
        }
        EXPECT_EQ(behouden, route.behouden) << pad << " route " << r;
        EXPECT_LE(route.lijn.size(), Routelijn::kLijnPunten + route.routepunten + 1) << pad;
      }
      if (viaPunten != 0) {
        gezond::Keuzes keuzes;
        keuzes.viaPunten = true;
        for (const std::string& fout : gezond::Controleer(bron, uit, keuzes).fouten) {
          ADD_FAILURE() << pad << ": " << fout;
        }
      }
    }
  }
}

// The line of a long route keeps a bounded number of points however long the route is, every
// route point, its first and its last point; points all in one place are thinned too.
TEST(Routelijn, ABoundedLineWithEveryRoutePoint) {
  Routelijn lijn;
  std::vector<Plek> routepunten;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    // A spiral, much longer than it is wide, at a high latitude.
    const double hoek = i * 0.001;
    const Plek plek{60 + 0.5 * std::sin(hoek) * i / n, 10 + 0.5 * std::cos(hoek) * i / n};
    const bool routepunt = i % 1000 == 0;
    if (routepunt) {
      routepunten.push_back(plek);
    }
    lijn.Voegtoe(plek, routepunt);
  }
  const Plek laatste{60 + 0.5 * std::sin((n - 1) * 0.001) * (n - 1) / n,
                     10 + 0.5 * std::cos((n - 1) * 0.001) * (n - 1) / n};
  const std::vector<Plek> uit = lijn.Neem();
  EXPECT_LE(uit.size(), Routelijn::kLijnPunten + routepunten.size() + 1);
  EXPECT_GT(uit.size(), Routelijn::kLijnPunten / 8);
  ASSERT_FALSE(uit.empty());
  EXPECT_EQ(uit.back().lat, laatste.lat);
  auto opLijn = uit.begin();
  for (const Plek& punt : routepunten) {
    opLijn = std::find_if(opLijn, uit.end(),
                          [&](const Plek& p) { return p.lat == punt.lat && p.lon == punt.lon; });
    EXPECT_NE(opLijn, uit.end());
  }
  EXPECT_TRUE(lijn.Neem().empty());  // it starts anew

  for (int i = 0; i < 10000; ++i) {
    lijn.Voegtoe({52, 5}, false);
  }
  EXPECT_LE(lijn.Neem().size(), Routelijn::kLijnPunten + 1);
}

// The lines of many routes together stay within the file's share, each with every route point
// and its last point; a few routes keep their lines whole.
TEST(Routelijn, ManyRoutesShareABoundedNumberOfPoints) {
  std::vector<RouteRapport> routes;
  const std::size_t aantal = 100;
  const std::size_t vrij = 1500;
  for (std::size_t r = 0; r < aantal; ++r) {
    RouteRapport& route = routes.emplace_back();
    for (std::size_t i = 0; i <= vrij; ++i) {
      const Plek plek{50 + static_cast<double>(r), 5 + static_cast<double>(i) / vrij};
      if (i % 100 == 0) {
        route.punten.push_back({"", PuntSoort::Geen, false, plek});
      }
      route.lijn.push_back(plek);
    }
    route.lijn.push_back({50 + static_cast<double>(r), 7});
    Routelijn::Beperk(routes);
    if (r == 0) {
      EXPECT_EQ(route.lijn.size(), vrij + 2);
    }
  }
  std::size_t totaal = 0;
  for (const RouteRapport& route : routes) {
    auto opLijn = route.lijn.begin();
    for (const RoutePunt& punt : route.punten) {
      opLijn = std::find_if(opLijn, route.lijn.end(), [&](const Plek& p) {
        return p.lat == punt.plek.lat && p.lon == punt.plek.lon;
      });
      ASSERT_NE(opLijn, route.lijn.end());
    }
    EXPECT_EQ(route.lijn.back().lon, 7);
    totaal += route.lijn.size() - route.punten.size();
  }
  EXPECT_LE(totaal, Routelijn::kBestandPunten + aantal);
  EXPECT_GT(totaal, Routelijn::kBestandPunten / 2);
}

TEST_F(Run, OutputNamingTheSourceIsRefused) {
  const std::string bron = Regels(6);
  Bron(bron);
  glo.Export = (map.Pad() / "." / "route.gpx").string();
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Opdrachtregel), Uitkomst::Geweigerd);
  EXPECT_EQ(LeesBestand(glo.Import), bron);
  EXPECT_TRUE(platform.passen.empty());
}

}  // namespace
}  // namespace rivamo::test
