#include "shell/Lijstconversie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/TestPlatform.h"

namespace rivamo::test {
namespace {

// A route the run converts, whatever its layout.
const char* const kRoute =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    "  <rte>\n"
    "    <name>Trip</name>\n"
    "    <rtept lat=\"52.1\" lon=\"5.1\">\n"
    "      <name>Start</name>\n"
    "    </rtept>\n"
    "    <rtept lat=\"52.2\" lon=\"5.2\">\n"
    "      <name>Finish</name>\n"
    "    </rtept>\n"
    "  </rte>\n"
    "</gpx>\n";

TEST(Lijstconversie, TheLastFolderOfAPath) {
  const std::vector<std::pair<std::string, std::string>> gevallen = {
      {"/routes/2024/trip.gpx", "/routes/2024"},
      {"trip.gpx", ""},
      {"/trip.gpx", ""},
#ifdef _WIN32
      {"C:\\Routes\\2024\\trip.gpx", "C:\\Routes\\2024"},
      {"C:\\Routes/2024\\trip.gpx", "C:\\Routes/2024"},
      {"C:\\Routes\\2024/trip.gpx", "C:\\Routes\\2024"},
      {"C:\\trip.gpx", "C:"},  // the root of the drive, without its backslash
      {"\\\\server\\share\\trip.gpx", "\\\\server\\share"},
#endif
  };
  for (const auto& [pad, map] : gevallen) {
    EXPECT_EQ(LaatsteMapVan(pad), map) << pad;
  }
}

// A list of files in the folders "a" and "b" of the test's folder, converted. A name starting with
// "-" is a file that is no GPX file.
TEST(Lijstconversie, EveryFileOfTheList) {
  struct Geval {
    const char* naam;
    std::vector<std::string> lijst;
    std::uint8_t afwijkendeDir;  // 1: into the folder "uit"
    std::string laatsteMap;
    std::set<std::string> nieuw;         // every new file, under the test's folder, "/" between
    std::vector<std::string> berichten;  // titles
    std::string laatsteRegel;            // of the last progress window
    std::string verslag;                 // heading|line of the report; "@/": the test's folder
  };
  const std::string lang(160, 'x');  // with the folders, a path far over 149 characters
  const std::vector<Geval> gevallen = {
      {"ALongPathIsConvertedWhole",
       {"a/" + lang + ".gpx"},
       0,
       "/ergens",
       {"a/" + lang + " Rivamoged.gpx"},
       {},
       "Aanmaken bestand (bestand 1 van 1)",
       "1 van 1 bestanden geconverteerd|@/a"},
      {"AnEmptyListIsToldSo", {}, 0, "/ergens", {}, {"Niets te doen..."}, "", "|"},
      {"EachBesideItsSourceWhereverTheLastFileWasChosen",
       {"a/x.gpx", "b/y.gpx"},
       0,
       "/niet/daar",
       {"a/x Rivamoged.gpx", "b/y Rivamoged.gpx"},
       {},
       "Aanmaken bestand (bestand 2 van 2)",
       "2 van 2 bestanden geconverteerd|"},
      {"AllIntoTheOtherFolderWithoutALastFolder",
       {"a/x.gpx", "b/y.gpx"},
       1,
       "",
       {"uit/x Rivamoged.gpx", "uit/y Rivamoged.gpx"},
       {},
       "Aanmaken bestand (bestand 2 van 2)",
       "2 van 2 bestanden geconverteerd|@/uit"},
      {"TwoEntriesOfOneNewNameAreNumberedNotMerged",
       {"a/x.gpx", "a/x.gpx.v2.gpx", "a/x.GPX.v3.gpx"},
       0,
       "/ergens",
       {"a/x Rivamoged.gpx", "a/x Rivamoged_1.gpx", "a/x Rivamoged_2.gpx"},
       {},
       "Aanmaken bestand (bestand 3 van 3)",
       "3 van 3 bestanden geconverteerd|@/a"},
      {"AFileGoneSinceItWasChosenDoesNotStopTheOthers",
       {"~a/weg.gpx", "b/y.gpx"},
       0,
       "/ergens",
       {"b/y Rivamoged.gpx"},
       {"FOUT"},
       "Aanmaken bestand (bestand 2 van 2)",
       "1 van 2 bestanden geconverteerd|Mislukt: weg.gpx"},
      {"AFileThatFailsDoesNotStopTheOthers",
       {"a/-notities.gpx", "b/y.gpx"},
       0,
       "/ergens",
       {"b/y Rivamoged.gpx"},
       {"FOUT"},
       "Aanmaken bestand (bestand 2 van 2)",
       "1 van 2 bestanden geconverteerd|Mislukt: notities.gpx"},
  };
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    for (const char* sub : {"a", "b", "uit"}) {
      std::filesystem::create_directory(map / sub);
    }
    Glo glo;
    glo.Taal = "NL";
    glo.AantalBestanden = 2;
    glo.AfwijkendeDir = geval.afwijkendeDir;
    glo.LocatieNieuwBestand = map.Pad("uit");
    glo.LaatsteMap = geval.laatsteMap;
    Stores stores;
    stores.WerkBestand = map.Pad("Rivamo.tmp");
    for (std::string naam : geval.lijst) {
      // "~": a file moved or deleted since it was chosen.
      if (naam.front() == '~') {
        stores.extraBestanden.Voegtoe(map.Pad(naam.substr(1)));
        continue;
      }
      const std::size_t streep = naam.find('-');
      if (streep != std::string::npos) {
        naam.erase(streep, 1);
      }
      SchrijfBestand(map / naam, streep != std::string::npos ? "geen gpx\n" : kRoute);
      stores.extraBestanden.Voegtoe(map.Pad(naam));
    }
    TestPlatform platform;

    const std::vector<Gedaan> gedaan = ConverteerLijst(glo, stores, platform);

    const Verslag verslag = VerslagVan(glo.Taal, gedaan, true);
    std::string verwacht = geval.verslag;
    if (const std::size_t plek = verwacht.find('@'); plek != std::string::npos) {
      verwacht.replace(plek, 2, (map.Pad() / "").string());
    }
    EXPECT_EQ(verslag.kop + "|" + verslag.regel, verwacht) << geval.naam;
    std::set<std::string> nieuw;
    for (const auto& e : std::filesystem::recursive_directory_iterator(map.Pad())) {
      const std::string pad = std::filesystem::relative(e.path(), map.Pad()).generic_string();
      if (pad.find(" Rivamoged") != std::string::npos) {
        nieuw.insert(pad);
        EXPECT_FALSE(LeesBestand(e.path()).empty()) << pad;
      }
    }
    EXPECT_EQ(nieuw, geval.nieuw) << geval.naam;
    std::vector<std::string> berichten;
    for (const Bericht& bericht : platform.berichten) {
      berichten.push_back(bericht.Titel);
    }
    EXPECT_EQ(berichten, geval.berichten) << geval.naam;
    EXPECT_EQ(platform.passen.empty() ? "" : platform.passen.back().teksten.Regel,
              geval.laatsteRegel)
        << geval.naam;
    EXPECT_EQ(glo.BestandenTotaal, geval.lijst.size()) << geval.naam;
    EXPECT_EQ(glo.LaatsteMap, geval.laatsteMap) << geval.naam;
    EXPECT_EQ(stores.extraBestanden.Aantal(), geval.lijst.size()) << geval.naam;
  }
}

// An existing file of the new name is replaced without a question, as the list is meant to run
// unattended.
TEST(Lijstconversie, AnExistingNewFileIsReplacedWithoutAQuestion) {
  TijdelijkeMap map;
  TijdelijkeMap werkMap;
  SchrijfBestand(map / "x.gpx", kRoute);
  SchrijfBestand(map / "x Rivamoged.gpx", "oud");
  Glo glo;
  glo.AantalBestanden = 2;
  glo.AutomatischHernoemen = 1;
  Stores stores;
  stores.WerkBestand = werkMap.Pad("Rivamo.tmp");
  stores.extraBestanden.Voegtoe(map.Pad("x.gpx"));
  TestPlatform platform;
  ConverteerLijst(glo, stores, platform);
  EXPECT_TRUE(platform.berichten.empty());
  EXPECT_NE(LeesBestand(map / "x Rivamoged.gpx"), "oud");
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"x.gpx", "x Rivamoged.gpx"}));
}

}  // namespace
}  // namespace rivamo::test
