// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input through the real program: whatever it is given, it ends with a clear status and
// message, stays small, and never changes or removes the source.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RIVAMO_FIXTURES;

std::string Route() {
  return LeesBestand(kFixtures / "in" / "route-crlf.gpx");
}

std::string Willekeurig(std::size_t grootte, unsigned zaad) {
  std::mt19937 gen(zaad);
  std::string uit(grootte, '\0');
  for (char& c : uit) {
    c = static_cast<char>(gen() & 0xFF);  // NUL bytes included
  }
  return uit;
}

std::string Regels(int aantal) {
  std::string uit;
  for (int i = 0; i < aantal; ++i) {
    uit += "<line" + std::to_string(i) + ">\r\n";
  }
  return uit;
}

struct Geval {
  const char* naam;
  std::string bron;  // file name of the source in the folder ("" for none)
  std::string inhoud;
  std::vector<std::string> woorden;
  int code;
  const char* foutBevat;
  std::string ini;                      // settings file ("" for none)
  const char* nietOpWindows = nullptr;  // why the case cannot be made there
};

void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

const char* const kMislukt = "De conversie is niet gelukt.";
// A file that is no XML at all: the cause, without the advice to save it with the planner.
const char* const kNietWelgevormd = "Het bestand is geen welgevormde XML";

std::vector<Geval> Gevallen() {
  const std::string diep = std::string(210, 'd');
  return {
      {"EmptyFile", "r.gpx", "", {"r.gpx"}, 1, "Geen records", ""},
      {"OneLine", "r.gpx", "<gpx>", {"r.gpx"}, 1, kNietWelgevormd, ""},
      {"FourLines", "r.gpx", Regels(4), {"r.gpx"}, 1, "geen GPX-bestand", ""},
      // Five lines are enough to convert, but their root is no GPX element: refused as such.
      {"FiveLines", "r.gpx", Regels(5), {"r.gpx"}, 1, "geen GPX-bestand", ""},
      {"NulBytesOnly", "r.gpx", std::string(5000, '\0'), {"r.gpx"}, 1, kNietWelgevormd, ""},
      {"FifoAsSource",
       "",
       "",
       {"pijp"},
       1,
       "De bron is geen gewoon bestand",
       "",
       "Windows has no FIFOs"},
      {"DeviceAsSource",
       "",
       "",
       {"/dev/zero", "out.gpx"},
       1,
       "De bron is geen gewoon bestand",
       "",
       "Windows has no /dev/zero"},
      {"FolderAsDestination",
       "r.gpx",
       Route(),
       {"r.gpx", "."},
       1,
       "Het doel is geen gewoon bestand",
       ""},
      {"FullDisk",
       "r.gpx",
       Route(),
       {"r.gpx", "/dev/full"},
       1,
       "Fout bij record toevoegen",
       "",
       "Windows has no /dev/full"},
      {"NonAsciiAndBlanks",
       "Route naar Z\xC3\xBCrich (dag 1).gpx",
       Route(),
       {"Route naar Z\xC3\xBCrich (dag 1).gpx"},
       0,
       "",
       ""},
      {"LongPathAsSource", "", "", {diep + "/" + diep + "/r.gpx"}, 2, "", ""},
      {"LongPathAsDestination",
       "r.gpx",
       Route(),
       {"r.gpx", std::string(4000, 'x')},
       1,
       "langer dan 255 tekens",
       ""},
      {"GarbageSettings", "r.gpx", Route(), {"r.gpx"}, 0, "", Willekeurig(4096, 7)},
      {"HugeSettings",
       "r.gpx",
       Route(),
       {"r.gpx"},
       0,
       "",
       "[MAIN]\nLanguage=NL\nLastDirectory=" + std::string(10 << 20, 'x') + "\n"},
  };
}

class Vijandig : public testing::TestWithParam<Geval> {};

TEST_P(Vijandig, ClearStatusAndSourceUnchanged) {
  const Geval& geval = GetParam();
#ifdef _WIN32
  if (geval.nietOpWindows != nullptr) {
    GTEST_SKIP() << geval.nietOpWindows;
  }
#endif
  TijdelijkeMap map;
  if (!geval.bron.empty()) {
    SchrijfBestand(map / geval.bron, geval.inhoud);
  }
  if (!geval.ini.empty()) {
    SchrijfBestand(map / "Rivamo.INI", geval.ini);
  }
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((map / "pijp").c_str(), 0644), 0);
#endif
  const Afloop afloop = Draai(map.Pad(), geval.woorden);
  EXPECT_EQ(afloop.code, geval.code) << afloop.fout;
  EXPECT_NE(afloop.fout.find(geval.foutBevat), std::string::npos) << afloop.fout;
  if (!geval.bron.empty()) {
    EXPECT_EQ(LeesBestand(map / geval.bron), geval.inhoud);
  }
  if (!geval.ini.empty()) {
    EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), geval.ini);
  }
  EXPECT_FALSE(fs::exists(map / "Rivamo.tmp"));
#ifndef _WIN32
  EXPECT_TRUE(fs::exists("/dev/full"));  // a device named as destination is never removed
#endif
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Vijandig, testing::ValuesIn(Gevallen()),
                         [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

// Random bytes: a clear outcome either way, and the message says which.
TEST(VijandigWillekeurig, RandomBytes) {
  for (unsigned zaad = 1; zaad <= 4; ++zaad) {
    TijdelijkeMap map;
    const std::string inhoud = Willekeurig(64 * 1024, zaad) + "\r\n" + Regels(5);
    SchrijfBestand(map / "r.gpx", inhoud);
    const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
    EXPECT_TRUE(afloop.code == 0 || afloop.code == 1) << afloop.code;
    EXPECT_EQ(afloop.code == 1, afloop.fout.find(kMislukt) != std::string::npos ||
                                    afloop.fout.find(kNietWelgevormd) != std::string::npos)
        << afloop.fout;
    EXPECT_EQ(afloop.code == 0, fs::exists(map / "out.gpx"));
    EXPECT_EQ(LeesBestand(map / "r.gpx"), inhoud);
  }
}

// One line of 200 MB without any line end: the reader skips past 3000 characters without
// holding the rest, so memory stays small.
TEST(VijandigGroot, LongLineWithoutLineEnd) {
  TijdelijkeMap map;
  {
    std::ofstream uit(map / "r.gpx", std::ios::binary);
    const std::string blok(1 << 20, 'x');
    for (int i = 0; i < 200; ++i) {
      uit << blok;
    }
  }
  SchrijfBestand(map / "klein.gpx", Route());
  // The peak of a child counts what it shared with this test process before it started, so the
  // big file is measured against a small one.
  const Afloop klein = Draai(map.Pad(), {"klein.gpx", "klein-uit.gpx"});
  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  EXPECT_EQ(afloop.code, 1) << afloop.fout;
  EXPECT_NE(afloop.fout.find(kNietWelgevormd), std::string::npos) << afloop.fout;
  EXPECT_LT(afloop.pieKB, klein.pieKB + 8 * 1024);
  EXPECT_EQ(fs::file_size(map / "r.gpx"), 200u << 20);
}

// A folder in which the work file cannot be made: the store's report, and the program ends.
TEST(VijandigMap, ReadOnlyCurrentFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "a read-only folder on Windows still takes new files";
#else
  TijdelijkeMap map;
  SchrijfBestand(map / "r.gpx", Route());
  fs::permissions(map.Pad(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
  const Afloop afloop = Draai(map.Pad(), {"r.gpx"}, {true});
  fs::permissions(map.Pad(), fs::perms::owner_all);
  EXPECT_EQ(afloop.code, 3) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Bestands aanmaak fout"), std::string::npos);
  EXPECT_NE(afloop.fout.find("aanmaken Rivamo.tmp."), std::string::npos) << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "r.gpx"), Route());
#endif
}

// A big route, so two runs overlap for certain.
std::string GroteRoute() {
  return MetRoutes(Route(), 3000);
}

TEST(VijandigSamen, TwoRunsInOneFolderTakeTurns) {
  TijdelijkeMap map;
  const std::string bron = GroteRoute();
  SchrijfBestand(map / "a.gpx", bron);
  SchrijfBestand(map / "b.gpx", bron);
  ASSERT_EQ(Draai(map.Pad(), {"a.gpx", "alleen.gpx", "OrgRoute=ja"}).code, 0);
  const std::string verwacht = LeesBestand(map / "alleen.gpx");
  // A work file left by a killed run (a table of the program's own, cut short) does not disturb
  // the next one; a file of the user's that only has a name like those the program once used
  // stays.
  SchrijfBestand(map / "Rivamo.tmp", "RVG2 stale work file");
  SchrijfBestand(map / "Rivamo.tmp.new", "the user's own");
  for (int keer = 0; keer < 3; ++keer) {
    const Gestart a = Start(map.Pad(), {"a.gpx", "a-uit.gpx", "OrgRoute=ja"});
    const Gestart b = Start(map.Pad(), {"b.gpx", "b-uit.gpx", "OrgRoute=ja"});
    EXPECT_EQ(Wacht(a).code, 0);
    EXPECT_EQ(Wacht(b).code, 0);
    EXPECT_EQ(LeesBestand(map / "a-uit.gpx"), verwacht);
    EXPECT_EQ(LeesBestand(map / "b-uit.gpx"), verwacht);
  }
  EXPECT_FALSE(fs::exists(map / "Rivamo.tmp"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.tmp.new"), "the user's own");
}

}  // namespace
}  // namespace rivamo::test
