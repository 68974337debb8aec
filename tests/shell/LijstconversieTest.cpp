/*
 * Tests ConverteerLijst, which converts a whole list of chosen files. Each case writes its sources
 * into a temporary folder and sets up Glo and the Stores list. It runs against a TestPlatform that
 * records messages and progress windows and gives a set answer to questions. Afterwards the case
 * checks the returned Gedaan outcomes, the report from VerslagVan, the new files on disk and what
 * glo and stores hold. The cases cover which folder gets the output, clashes between new names,
 * missing or broken sources, the one overwrite question per run, and an entry that an earlier
 * entry's output overwrites.
 */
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

// LaatsteMapVan cuts the path at its last separator and keeps what comes before it. A bare name
// and a name right under the root both give an empty string. On Windows "\\" and "/" both count,
// and whichever comes last wins: "C:\\Routes/2024\\trip.gpx" is cut at the final backslash, giving
// "C:\\Routes/2024".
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
  // One row per scenario, compared field by field against what the run leaves behind.
  struct Geval {
    const char* naam;
    std::vector<std::string> lijst;
    std::uint8_t afwijkendeDir;  // 1: into the folder "uit"
    std::string laatsteMap;
    std::set<std::string> nieuw;         // every new file, under the test's folder, "/" between
    std::vector<std::string> berichten;  // titles
    std::string laatsteRegel;            // of the last progress window
    std::string verslag;                 // heading|line of the report; "@/": the test's folder
    std::string reden;  // the line of the one message at the end, for the file that failed
  };
  // The expected new name keeps all 160 characters, so a long path must not be shortened anywhere
  // on its way through the conversion.
  const std::string lang(160, 'x');  // with the folders, a path far over 149 characters
  // In the numbering case, "x.gpx", "x.gpx.v2.gpx" and "x.GPX.v3.gpx" are each cut at the name's
  // first ".gpx", in any letter case. All three therefore want "x Rivamoged.gpx", and the second
  // and third get "_1" and "_2".
  const std::vector<Geval> gevallen = {
      {"ALongPathIsConvertedWhole",
       {"a/" + lang + ".gpx"},
       0,
       "/ergens",
       {"a/" + lang + " Rivamoged.gpx"},
       {},
       "Aanmaken bestand (bestand 1 van 1)",
       "1 van 1 bestanden geconverteerd|@/a",
       ""},
      {"AnEmptyListIsToldSo", {}, 0, "/ergens", {}, {"Niets te doen..."}, "", "|", ""},
      {"EachBesideItsSourceWhereverTheLastFileWasChosen",
       {"a/x.gpx", "b/y.gpx"},
       0,
       "/niet/daar",
       {"a/x Rivamoged.gpx", "b/y Rivamoged.gpx"},
       {},
       "Aanmaken bestand (bestand 2 van 2)",
       "2 van 2 bestanden geconverteerd|",
       ""},
      {"AllIntoTheOtherFolderWithoutALastFolder",
       {"a/x.gpx", "b/y.gpx"},
       1,
       "",
       {"uit/x Rivamoged.gpx", "uit/y Rivamoged.gpx"},
       {},
       "Aanmaken bestand (bestand 2 van 2)",
       "2 van 2 bestanden geconverteerd|@/uit",
       ""},
      {"TwoEntriesOfOneNewNameAreNumberedNotMerged",
       {"a/x.gpx", "a/x.gpx.v2.gpx", "a/x.GPX.v3.gpx"},
       0,
       "/ergens",
       {"a/x Rivamoged.gpx", "a/x Rivamoged_1.gpx", "a/x Rivamoged_2.gpx"},
       {},
       "Aanmaken bestand (bestand 3 van 3)",
       "3 van 3 bestanden geconverteerd|@/a",
       ""},
      {"AFileGoneSinceItWasChosenDoesNotStopTheOthers",
       {"~a/weg.gpx", "b/y.gpx"},
       0,
       "/ergens",
       {"b/y Rivamoged.gpx"},
       {"Niet alles geconverteerd"},
       "Aanmaken bestand (bestand 2 van 2)",
       "1 van 2 bestanden geconverteerd|Mislukt: weg.gpx",
       "weg.gpx: Niet geconverteerd: Het bestand kon niet worden geopend: bestand of map bestaat "
       "niet."},
      {"AnEmptyFileIsToldWithTheOthersAtTheEnd",
       {"a/=leeg.gpx", "b/y.gpx"},
       0,
       "/ergens",
       {"b/y Rivamoged.gpx"},
       {"Niet alles geconverteerd"},
       "Aanmaken bestand (bestand 2 van 2)",
       "1 van 2 bestanden geconverteerd|Mislukt: leeg.gpx",
       "leeg.gpx: Niet geconverteerd: Het bestand is geen welgevormde XML: regel 1, kolom 1: geen "
       "element gevonden (no element found)."},
      {"AFileThatFailsDoesNotStopTheOthers",
       {"a/-notities.gpx", "b/y.gpx"},
       0,
       "/ergens",
       {"b/y Rivamoged.gpx"},
       {"Niet alles geconverteerd"},
       "Aanmaken bestand (bestand 2 van 2)",
       "1 van 2 bestanden geconverteerd|Mislukt: notities.gpx",
       "notities.gpx: Niet geconverteerd: Het bestand is geen welgevormde XML: regel 1, kolom 1: "
       "syntaxfout (syntax error)."},
  };
  // Every case gets a fresh temporary folder, with "a", "b" and "uit" made up front so that each
  // source and the other folder exist.
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    for (const char* sub : {"a", "b", "uit"}) {
      std::filesystem::create_directory(map / sub);
    }
    Glo glo;
    glo.Taal = "NL";
    glo.AantalBestanden = 2;
    glo.AfwijkendeDir = geval.afwijkendeDir;
    // Only used when AfwijkendeDir is 1; the other cases must leave "uit" empty.
    glo.LocatieNieuwBestand = map.Pad("uit");
    glo.LaatsteMap = geval.laatsteMap;
    Stores stores;
    // The working file sits in the test folder, but its name has no " Rivamoged", so the scan for
    // new files below skips it.
    stores.WerkBestand = map.Pad("Rivamo.tmp");
    // Taken by value because the marker character is erased from the name before the file is
    // written.
    for (std::string naam : geval.lijst) {
      // "~": a file moved or deleted since it was chosen.
      if (naam.front() == '~') {
        // The path goes into the list but no file is written, so the source is missing when the
        // run reaches it.
        stores.extraBestanden.Voegtoe(map.Pad(naam.substr(1)));
        continue;
      }
      // "-": a file that is no GPX; "=": an empty one.
      const std::size_t streep = naam.find_first_of("-=");
      const char soort = streep != std::string::npos ? naam[streep] : ' ';
      if (streep != std::string::npos) {
        naam.erase(streep, 1);
      }
      SchrijfBestand(map / naam, soort == '-' ? "geen gpx\n" : soort == '=' ? "" : kRoute);
      stores.extraBestanden.Voegtoe(map.Pad(naam));
    }
    TestPlatform platform;

    const std::vector<Gedaan> gedaan = ConverteerLijst(glo, stores, platform);

    const Verslag verslag = VerslagVan(glo.Taal, gedaan, true);
    std::string verwacht = geval.verslag;
    // "@/" is two characters, replaced by the folder path ending in its native separator. So
    // "|@/a" becomes the test folder followed by "a".
    if (const std::size_t plek = verwacht.find('@'); plek != std::string::npos) {
      verwacht.replace(plek, 2, (map.Pad() / "").string());
    }
    EXPECT_EQ(verslag.kop + "|" + verslag.regel, verwacht) << geval.naam;
    std::set<std::string> nieuw;
    // Walks the folder and its subfolders. Each path holding " Rivamoged" counts as new and must
    // not be empty. generic_string gives "/" separators, to match the expected set on every
    // platform.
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
    // No message of its own for a file that failed: one at the end, with each file's reason.
    if (!geval.reden.empty() && !platform.berichten.empty()) {
      EXPECT_NE(platform.berichten.back().Tekst.find("|" + geval.reden), std::string::npos)
          << platform.berichten.back().Tekst;
      std::size_t mislukt = 0;
      for (const Gedaan& run : gedaan) {
        mislukt += run.uitkomst == Uitkomst::Mislukt ? 1 : 0;
        EXPECT_EQ(run.reden.empty(), run.uitkomst == Uitkomst::Geconverteerd) << run.bron;
      }
      EXPECT_EQ(mislukt, 1u) << geval.naam;
    }
    // The line of the last progress window, or empty when no window was shown, as in the
    // empty-list case.
    EXPECT_EQ(platform.passen.empty() ? "" : platform.passen.back().teksten.Regel,
              geval.laatsteRegel)
        << geval.naam;
    // The total counts every entry, missing sources included. The last folder stays as it was, and
    // the list itself is not consumed by the run.
    EXPECT_EQ(glo.BestandenTotaal, geval.lijst.size()) << geval.naam;
    EXPECT_EQ(glo.LaatsteMap, geval.laatsteMap) << geval.naam;
    EXPECT_EQ(stores.extraBestanden.Aantal(), geval.lijst.size()) << geval.naam;
  }
}

// New files that exist are asked about once for the whole run: overwrite them all, number the
// new ones, or skip those files. Without an answer (the console, Esc) numbering when the setting
// numbers, else skipping: nothing is overwritten unasked.
TEST(Lijstconversie, ExistingNewFilesAreAskedAboutOnce) {
  // antwoord follows the buttons of the question: 1 overwrite all, 2 number, 3 skip, and 0 stands
  // for closing without a choice.
  struct Geval {
    const char* naam;
    std::uint8_t automatischHernoemen;
    int antwoord;  // 0: the default button
    std::set<std::string> namen;
    bool oudBlijft;
    std::vector<Uitkomst> uitkomsten;
  };
  const std::set<std::string> bronnen = {"x.gpx", "y.gpx", "z.gpx"};
  // Namen lists the whole folder, so each expected set also holds the three sources.
  const auto met = [&bronnen](std::set<std::string> namen) {
    namen.insert(bronnen.begin(), bronnen.end());
    return namen;
  };
  const std::vector<Geval> gevallen = {
      {"OverwriteAll",
       0,
       1,
       met({"x Rivamoged.gpx", "y Rivamoged.gpx", "z Rivamoged.gpx"}),
       false,
       {Uitkomst::Geconverteerd, Uitkomst::Geconverteerd, Uitkomst::Geconverteerd}},
      {"NumberTheNewOnes",
       0,
       2,
       met({"x Rivamoged.gpx", "x Rivamoged_1.gpx", "y Rivamoged.gpx", "y Rivamoged_1.gpx",
            "z Rivamoged.gpx"}),
       true,
       {Uitkomst::Geconverteerd, Uitkomst::Geconverteerd, Uitkomst::Geconverteerd}},
      {"SkipThem",
       1,
       3,
       met({"x Rivamoged.gpx", "y Rivamoged.gpx", "z Rivamoged.gpx"}),
       true,
       {Uitkomst::Overgeslagen, Uitkomst::Overgeslagen, Uitkomst::Geconverteerd}},
      {"DefaultNumbersWithAutoRenumber",
       1,
       0,
       met({"x Rivamoged.gpx", "x Rivamoged_1.gpx", "y Rivamoged.gpx", "y Rivamoged_1.gpx",
            "z Rivamoged.gpx"}),
       true,
       {Uitkomst::Geconverteerd, Uitkomst::Geconverteerd, Uitkomst::Geconverteerd}},
      {"DefaultSkipsWithoutIt",
       0,
       0,
       met({"x Rivamoged.gpx", "y Rivamoged.gpx", "z Rivamoged.gpx"}),
       true,
       {Uitkomst::Overgeslagen, Uitkomst::Overgeslagen, Uitkomst::Geconverteerd}},
  };
  // In each case x and y already have a new file holding "oud", while z has none. So the question
  // lists two names, and z is converted in every case.
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    // A separate folder for the working file, so it never shows up in Namen of the source folder.
    TijdelijkeMap werkMap;
    Glo glo;
    glo.Taal = "EN";
    glo.AantalBestanden = 2;
    glo.AutomatischHernoemen = geval.automatischHernoemen;
    Stores stores;
    stores.WerkBestand = werkMap.Pad("Rivamo.tmp");
    for (const std::string& bron : bronnen) {
      SchrijfBestand(map / bron, kRoute);
      stores.extraBestanden.Voegtoe(map.Pad(bron));
    }
    SchrijfBestand(map / "x Rivamoged.gpx", "oud");
    SchrijfBestand(map / "y Rivamoged.gpx", "oud");
    TestPlatform platform;
    platform.antwoord = geval.antwoord;

    const std::vector<Gedaan> gedaan = ConverteerLijst(glo, stores, platform);

    ASSERT_FALSE(platform.berichten.empty()) << geval.naam;
    // The question comes first, before any file is written.
    const Bericht& vraag = platform.berichten.front();
    EXPECT_EQ(vraag.Tekst,
              "2 of the new files already exist:|x Rivamoged.gpx|y Rivamoged.gpx||Overwrite?")
        << geval.naam;
    EXPECT_EQ(vraag.Knoppen, "&Overwrite all|&Number new ones|&Skip them");
    // The default button is 2 (number) when AutomatischHernoemen is 1, else 3 (skip). So closing
    // the question never overwrites anything.
    EXPECT_EQ(vraag.StandaardKnop, geval.automatischHernoemen == 1 ? 2 : 3) << geval.naam;
    EXPECT_EQ(Namen(map.Pad()), geval.namen) << geval.naam;
    // "oud" survives in every case except overwrite-all.
    EXPECT_EQ(LeesBestand(map / "x Rivamoged.gpx") == "oud", geval.oudBlijft) << geval.naam;
    std::vector<Uitkomst> uitkomsten;
    for (const Gedaan& run : gedaan) {
      uitkomsten.push_back(run.uitkomst);
      EXPECT_EQ(run.reden.empty(), run.uitkomst == Uitkomst::Geconverteerd) << geval.naam;
    }
    EXPECT_EQ(uitkomsten, geval.uitkomsten) << geval.naam;
    // Skipped files are told once, at the end.
    const bool overgeslagen = geval.uitkomsten.front() == Uitkomst::Overgeslagen;
    // Only the question is shown unless files were skipped; then one more message at the end names
    // them.
    EXPECT_EQ(platform.berichten.size(), overgeslagen ? 2u : 1u) << geval.naam;
  }
}

// An entry that an earlier entry overwrites with its new file ("x.gpx" becomes "x Rivamoged.gpx",
// also in the list) is refused: its own content is gone, and the new file is not its route. Where
// the earlier entry did not convert, the later one keeps its own content and is converted.
TEST(Lijstconversie, AnEntryOverwrittenByAnEarlierOneIsNotConvertedFromTheNewFile) {
  // Runs twice. The second entry is the first one's own output name, and "overwrite all" is
  // answered. When x.gpx converts, the second entry is refused and no "x Rivamoged Rivamoged.gpx"
  // appears. When x.gpx fails, nothing is written over "x Rivamoged.gpx", so it still holds the
  // route and converts normally.
  for (const bool eersteGoed : {true, false}) {
    TijdelijkeMap map;
    TijdelijkeMap werkMap;
    Glo glo;
    glo.Taal = "EN";
    glo.AantalBestanden = 2;
    Stores stores;
    stores.WerkBestand = werkMap.Pad("Rivamo.tmp");
    SchrijfBestand(map / "x.gpx", eersteGoed ? kRoute : "not a route");
    SchrijfBestand(map / "x Rivamoged.gpx", kRoute);
    stores.extraBestanden.Voegtoe(map.Pad("x.gpx"));
    stores.extraBestanden.Voegtoe(map.Pad("x Rivamoged.gpx"));
    TestPlatform platform;
    platform.antwoord = 1;  // overwrite all

    const std::vector<Gedaan> gedaan = ConverteerLijst(glo, stores, platform);

    ASSERT_EQ(gedaan.size(), 2u);
    EXPECT_EQ(gedaan[0].uitkomst, eersteGoed ? Uitkomst::Geconverteerd : Uitkomst::Mislukt);
    if (eersteGoed) {
      EXPECT_EQ(gedaan[1].uitkomst, Uitkomst::Geweigerd);
      EXPECT_EQ(gedaan[1].reden,
                "it was overwritten earlier in this list with the new file of x.gpx and was not "
                "converted");
      EXPECT_FALSE(std::filesystem::exists(map / "x Rivamoged Rivamoged.gpx"));
      ASSERT_FALSE(platform.berichten.empty());
      // The closing message names the refused entry with its reason.
      EXPECT_NE(platform.berichten.back().Tekst.find("x Rivamoged.gpx: "), std::string::npos)
          << platform.berichten.back().Tekst;
    } else {
      EXPECT_EQ(gedaan[1].uitkomst, Uitkomst::Geconverteerd);
      EXPECT_EQ(LeesBestand(map / "x Rivamoged.gpx"), kRoute);
    }
  }
}

}  // namespace
}  // namespace rivamo::test
