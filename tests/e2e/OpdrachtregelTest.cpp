// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's forms and failures through the real program: exit status, what it says,
// which file it writes, and that the source is never changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RIVAMO_FIXTURES;

struct Geval {
  const char* naam;
  const char* bron;  // file name the route is copied to ("" for none)
  std::string inhoud;
  std::vector<std::string> woorden;
  int code;
  const char* foutBevat;      // part of standard error
  const char* uitBevat;       // part of standard output
  const char* nieuw;          // file that must exist afterwards ("" for none)
  const char* nietNieuw;      // file that must not exist afterwards ("" for none)
  const char* ini = nullptr;  // settings file in the current folder
};

void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

std::string Route() {
  return LeesBestand(kFixtures / "in" / "route-crlf.gpx");
}
std::string VierRegels() {
  return LeesBestand(kFixtures / "in" / "four-lines.gpx");
}

const char* const kMislukt = "De conversie is niet gelukt.";

std::vector<Geval> Gevallen() {
  const std::string lang(210, 'a');
  return {
      {"DefaultName", "route.gpx", Route(), {"route.gpx"}, 0, "", "", "route Rivamoged.gpx", ""},
      {"ExtensionInAnyCase",
       "ROUTE.GPX",
       Route(),
       {"ROUTE.GPX"},
       0,
       "",
       "",
       "ROUTE Rivamoged.gpx",
       ""},
      {"NoGpxInNameKeepsWholeName",
       "route.txt",
       Route(),
       {"route.txt"},
       0,
       "",
       "",
       "route.txt Rivamoged.gpx",
       ""},
      {"OptionWordSecondIsNoDestination",
       "route.gpx",
       Route(),
       {"route.gpx", "Tracks=No"},
       0,
       "",
       "",
       "route Rivamoged.gpx",
       "Tracks=No"},
      {"DestinationWithTrackInItIsIgnored",
       "route.gpx",
       Route(),
       {"route.gpx", "my-tracks.gpx"},
       0,
       "",
       "",
       "route Rivamoged.gpx",
       "my-tracks.gpx"},
      {"GivenDestination",
       "route.gpx",
       Route(),
       {"route.gpx", "out.gpx", "OrgRoute=ja"},
       0,
       "",
       "",
       "out.gpx",
       "route Rivamoged.gpx"},
      {"FourLinesFail",
       "route.gpx",
       VierRegels(),
       {"route.gpx", "out.gpx"},
       1,
       kMislukt,
       "",
       "",
       "out.gpx"},
      {"EmptyFileFails",
       "route.gpx",
       "",
       {"route.gpx", "out.gpx"},
       1,
       "Geen records",
       "",
       "",
       "out.gpx"},
      {"FolderAsSourceFails", "", "", {".", "out.gpx"}, 1, "Bestand: .", "", "", "out.gpx"},
      {"DestinationIsSource",
       "route.gpx",
       Route(),
       {"route.gpx", "./route.gpx"},
       1,
       "Het doelbestand is het bronbestand zelf",
       "",
       "route.gpx",
       ""},
      {"DestinationInMissingFolder",
       "route.gpx",
       Route(),
       {"route.gpx", "nope/out.gpx"},
       3,
       "Bestands aanmaak fout",
       "",
       "",
       ""},
      {"OptionsAskedFor",
       "route.gpx",
       Route(),
       {"/?", "route.gpx"},
       0,
       "",
       "Tavo killer opstart opties",
       "",
       "route Rivamoged.gpx"},
      {"MissingSourceShowsOptions", "", "", {"missing.gpx"}, 2, "", "Bron [Doel]", "", ""},
      {"OptionWordFirstShowsOptions",
       "route.gpx",
       Route(),
       {"Tracks=No", "route.gpx"},
       2,
       "",
       "Bron [Doel]",
       "",
       "route Rivamoged.gpx"},
      {"LongMissingSourceShowsOptions", "", "", {lang}, 2, "", "Bron [Doel]", "", ""},
      {"NoArgumentsWithoutDisplay", "", "", {}, 2, "grafisch bureaublad", "Bron [Doel]", "", ""},
      // The shell hands words over whole: blanks and "/" do not split them.
      {"NameWithBlanksIsOneWord",
       "My Routes.gpx",
       Route(),
       {"My Routes.gpx"},
       0,
       "",
       "",
       "My Routes Rivamoged.gpx",
       ""},
      {"PathWithSlashesIsOneWord",
       "route.gpx",
       Route(),
       {"./route.gpx"},
       0,
       "",
       "",
       "route Rivamoged.gpx",
       ""},
      {"EnglishFailureText",
       "route.gpx",
       VierRegels(),
       {"route.gpx"},
       1,
       "Choose a different mapsource version as source",
       "",
       "",
       "",
       "[MAIN]\nLanguage=EN\n"},
      {"EnglishOptions",
       "",
       "",
       {"/?"},
       0,
       "",
       "Tavo killer command line options",
       "",
       "",
       "[main]\r\nlanguage=EN\r\n"},
      {"DefaultTextWithoutGpx",
       "route.gpx",
       Route(),
       {"route.gpx"},
       0,
       "",
       "",
       "route Rivamoged",
       "",
       "[MAIN]\nDefaultNewName=Rivamoged\n"},
      {"OtherFolderNotUsedOnCommandLine",
       "route.gpx",
       Route(),
       {"route.gpx"},
       0,
       "",
       "",
       "route Rivamoged.gpx",
       "",
       "[MAIN]\nDifferentDir=1\nLocationNewFile=/nonexistent\n"},
      {"NameLongerThanItsWidth",
       "route.gpx",
       Route(),
       {"route.gpx", std::string(256, 'n')},
       1,
       "langer dan 255 tekens",
       "",
       "",
       ""},
  };
}

class Opdrachtregel : public testing::TestWithParam<Geval> {};

TEST_P(Opdrachtregel, ExitStatusMessageAndFiles) {
  const Geval& geval = GetParam();
  TijdelijkeMap map;
  if (*geval.bron != '\0') {
    SchrijfBestand(map / geval.bron, geval.inhoud);
  }
  if (geval.ini != nullptr) {
    SchrijfBestand(map / "Rivamo.INI", geval.ini);
  }
  const Afloop afloop = Draai(map.Pad(), geval.woorden);
  EXPECT_EQ(afloop.code, geval.code) << afloop.fout;
  EXPECT_NE(afloop.fout.find(geval.foutBevat), std::string::npos) << afloop.fout;
  EXPECT_NE(afloop.uit.find(geval.uitBevat), std::string::npos) << afloop.uit;
  if (*geval.nieuw != '\0') {
    EXPECT_TRUE(fs::exists(map / geval.nieuw));
  }
  if (*geval.nietNieuw != '\0') {
    EXPECT_FALSE(fs::exists(map / geval.nietNieuw));
  }
  if (*geval.bron != '\0') {
    EXPECT_EQ(LeesBestand(map / geval.bron), geval.inhoud);
  }
  EXPECT_FALSE(fs::exists(map / "Rivamo.tmp"));
  // A command-line run never writes the settings.
  if (geval.ini != nullptr) {
    EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), geval.ini);
  } else {
    EXPECT_FALSE(fs::exists(map / "Rivamo.INI"));
  }
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Opdrachtregel, testing::ValuesIn(Gevallen()),
                         [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

TEST(OpdrachtregelMislukt, OlderOutputOfThatNameStays) {
  TijdelijkeMap map;
  SchrijfBestand(map / "route.gpx", VierRegels());
  SchrijfBestand(map / "route Rivamoged.gpx", "an older conversion");
  const Afloop afloop = Draai(map.Pad(), {"route.gpx"});
  EXPECT_EQ(afloop.code, 1);
  EXPECT_EQ(LeesBestand(map / "route Rivamoged.gpx"), "an older conversion");
}

// A word is a path however long: a source deep in folders converts, and a destination as long is
// written where it says. On Windows the whole paths are longer than its old limit of 260
// characters.
TEST(OpdrachtregelLang, LongPathsAreTakenWhole) {
  fs::path diep;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    diep /= std::string(60, letter);
  }
  const auto in = [&diep](const char* naam) { return (diep / naam).u8string(); };
  struct Geval {
    std::vector<std::string> woorden;
    std::string nieuw;
  };
  const Geval gevallen[] = {
      {{in("route.gpx")}, in("route Rivamoged.gpx")},
      {{"route.gpx", in("out.gpx")}, in("out.gpx")},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.woorden.back().size());
    TijdelijkeMap map;
#ifdef _WIN32
    // The test's own calls ask for long paths as the program does.
    const fs::path lang = L"\\\\?\\" + fs::absolute(map.Pad()).wstring();
#else
    const fs::path lang = map.Pad();
#endif
    fs::create_directories(lang / diep);
    SchrijfBestand(lang / "route.gpx", Route());
    SchrijfBestand(lang / diep / "route.gpx", Route());
    const Afloop afloop = Draai(map.Pad(), geval.woorden);
    EXPECT_EQ(afloop.code, 0) << afloop.fout << afloop.uit;
    EXPECT_TRUE(fs::exists(lang / fs::u8path(geval.nieuw)));
#ifdef _WIN32
    // The temporary folder's own clear-up reaches short paths only (the C runtime's): the deep
    // folders come up beside the first one, each by its long path.
    fs::path ouder = lang;
    for (const fs::path& deel : diep) {
      if (ouder != lang) {
        fs::rename(ouder / deel, lang / deel);
      }
      ouder = lang / deel;
    }
#endif
  }
}

// Standard output closed to the report: its reader gone before the program starts (what
// `| head` and `| true` come to), as a pipeline piped into `true`, or not open at all. The report
// is lost, the conversion is not, and the exit status is the conversion's; at most one note on
// standard error says so.
TEST(OpdrachtregelUitvoer, AClosedOutputLeavesTheExitStatusToTheConversion) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX shell pipes and a closed standard output";
#else
  const char* const vormen[] = {
      "mkfifo lezer; true < lezer & exec 3> lezer; wait $!; \"$0\" route.gpx out.gpx Verslag=ja "
      ">&3",
      "set -o pipefail; \"$0\" route.gpx out.gpx Verslag=ja | true",
      "\"$0\" route.gpx out.gpx Verslag=ja >&-",
  };
  for (const char* vorm : vormen) {
    SCOPED_TRACE(vorm);
    TijdelijkeMap map;
    SchrijfBestand(map / "route.gpx", Route());
    const std::string opdracht = "cd '" + map.Pad().string() + "' && RIVAMO_UI=console bash -c '" +
                                 vorm + "' '" + RIVAMO_PROGRAMMA + "' 2> fouten < /dev/null";
    const int status = std::system(opdracht.c_str());
    const std::string fouten = LeesBestand(map / "fouten");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << fouten;
    EXPECT_EQ(LeesBestand(map / "out.gpx"),
              LeesBestand(kFixtures / "out" / "route-crlf~default.gpx"));
    EXPECT_LE(std::count(fouten.begin(), fouten.end(), '\n'), 1) << fouten;
  }
#endif
}

}  // namespace
}  // namespace rivamo::test
