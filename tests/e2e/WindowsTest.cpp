// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on what only Windows has: drive letters, "\" beside "/", names in UTF-16, a
// file system that ignores letter case and a command line handed over as one text.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RIVAMO_FIXTURES;
// Under Wine drive Z: is the build machine's root: a drive other than that of the temporary
// folder.
const fs::path kAnderStation = "Z:\\tmp";

std::string Route() {
  return LeesBestand(kFixtures / "in" / "route-crlf.gpx");
}

const char* const kAsnes =
    "\xC3\x85snes \xC4\x8C\xC5\xBD \xE6\x9D\xB1\xE4\xBA\xAC";  // Åsnes ČŽ 東京

// In the paths of a case, {map} is the run's current folder and {ander} a folder on another
// drive, both written with "\". {map} holds an empty folder "sub".
struct Geval {
  const char* naam;
  std::string bron;  // where the route is put
  std::vector<std::string> woorden;
  std::optional<std::string> regel;  // instead of the words, quoted each: the raw command line
  int code;
  const char* zegt;             // part of what the program writes
  std::string nieuw;            // the converted file ("" for none)
  std::set<std::string> namen;  // the names in {map} afterwards
  const char* verwacht = "route-crlf~default.gpx";
};

void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

const char* const kBronZelf = "Het doelbestand is het bronbestand zelf";

std::vector<Geval> Gevallen() {
  const std::string asnes = kAsnes;
  return {
      {"SourceWithDriveLetter",
       "{map}\\route.gpx",
       {"{map}\\route.gpx"},
       {},
       0,
       "",
       "{map}\\route Rivamoged.gpx",
       {"route.gpx", "route Rivamoged.gpx", "sub"}},
      {"SourceAndDestinationOnAnotherDrive",
       "{ander}\\route.gpx",
       {"{ander}\\route.gpx", "{ander}/out.gpx"},
       {},
       0,
       "",
       "{ander}\\out.gpx",
       {"sub"}},
      {"DestinationWithSlash",
       "{map}\\route.gpx",
       {"route.gpx", "sub/out.gpx"},
       {},
       0,
       "",
       "{map}\\sub\\out.gpx",
       {"route.gpx", "sub"}},
      {"DestinationWithBackslash",
       "{map}\\route.gpx",
       {"route.gpx", "sub\\out.gpx"},
       {},
       0,
       "",
       "{map}\\sub\\out.gpx",
       {"route.gpx", "sub"}},
      {"NameOutsideTheAnsiCodePage",
       "{map}\\" + asnes + ".gpx",
       {asnes + ".gpx"},
       {},
       0,
       "",
       "{map}\\" + asnes + " Rivamoged.gpx",
       {asnes + ".gpx", asnes + " Rivamoged.gpx", "sub"}},
      {"SourceInOtherLetterCase",
       "{map}\\route.gpx",
       {"ROUTE.GPX"},
       {},
       0,
       "",
       "{map}\\ROUTE Rivamoged.gpx",
       {"route.gpx", "ROUTE Rivamoged.gpx", "sub"}},
      {"DestinationIsSourceInOtherLetterCase",
       "{map}\\route.gpx",
       {"route.gpx", "ROUTE.GPX"},
       {},
       1,
       kBronZelf,
       "",
       {"route.gpx", "sub"}},
      {"DestinationIsSourceWithDriveLetter",
       "{map}\\route.gpx",
       {"route.gpx", "{map}\\sub\\..\\Route.gpx"},
       {},
       1,
       kBronZelf,
       "",
       {"route.gpx", "sub"}},
      // Outside quotes a "/" begins a new word: the destination is "uit".
      {"SlashSplitsAWord",
       "{map}\\route.gpx",
       {},
       "route.gpx uit/x.gpx",
       0,
       "",
       "{map}\\uit",
       {"route.gpx", "sub", "uit"}},
      // Outside quotes a blank ends a word: the source is "{map}\My", which does not exist.
      {"BlankSplitsAWord",
       "{map}\\My Routes\\route.gpx",
       {},
       "{map}\\My Routes\\route.gpx",
       2,
       "Bron [Doel]",
       "",
       {"My Routes", "sub"}},
      {"QuotesKeepBlanksAndCommasSeparate",
       "{map}\\My Routes.gpx",
       {},
       "\"My Routes.gpx\",out.gpx , TRACKS=nee",
       0,
       "",
       "{map}\\out.gpx",
       {"My Routes.gpx", "out.gpx", "sub"},
       "route-crlf~notracks.gpx"},
  };
}

std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
  for (std::size_t p = tekst.find(oud); p != std::string::npos;
       p = tekst.find(oud, p + nieuw.size())) {
    tekst.replace(p, oud.size(), nieuw);
  }
  return tekst;
}

class Windows : public testing::TestWithParam<Geval> {};

TEST_P(Windows, ConvertsAsTheWordsSay) {
  const Geval& geval = GetParam();
  TijdelijkeMap map;
  fs::create_directory(map / "sub");
  std::optional<TijdelijkeMap> ander;
  if (geval.bron.find("{ander}") != std::string::npos) {
    if (!fs::is_directory(kAnderStation)) {
      GTEST_SKIP() << "no other drive with a folder " << kAnderStation.string();
    }
    ander.emplace(kAnderStation);
  }
  const auto vul = [&](const std::string& tekst) {
    const std::string metMap = Vervang(tekst, "{map}", map.Pad().u8string());
    return ander ? Vervang(metMap, "{ander}", ander->Pad().u8string()) : metMap;
  };
  const fs::path bron = fs::u8path(vul(geval.bron));
  fs::create_directories(bron.parent_path());
  SchrijfBestand(bron, Route());

  DraaiOpties opties;
  std::vector<std::string> woorden;
  for (const std::string& woord : geval.woorden) {
    woorden.push_back(vul(woord));
  }
  if (geval.regel) {
    opties.opdrachtregel = vul(*geval.regel);
  }
  const Afloop afloop = Draai(map.Pad(), woorden, opties);
  EXPECT_EQ(afloop.code, geval.code) << afloop.uit << afloop.fout;
  EXPECT_NE((afloop.uit + afloop.fout).find(geval.zegt), std::string::npos)
      << afloop.uit << afloop.fout;
  if (!geval.nieuw.empty()) {
    EXPECT_EQ(LeesBestand(fs::u8path(vul(geval.nieuw))),
              LeesBestand(kFixtures / "out" / geval.verwacht));
  }
  EXPECT_EQ(LeesBestand(bron), Route());
  EXPECT_EQ(Namen(map.Pad()), geval.namen);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Windows, testing::ValuesIn(Gevallen()),
                         [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

}  // namespace
}  // namespace rivamo::test
