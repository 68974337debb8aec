// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on small route files: every expected output in fixtures/out is named after
// its input in fixtures/in and the options it was made with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../gezond/Gezond.h"
#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

// Root of the fixture tree, from the build's RIVAMO_FIXTURES: inputs sit under "in", the expected
// outputs under "out".
const fs::path kFixtures = RIVAMO_FIXTURES;

// Each file in "out" becomes one test parameter; the sort fixes the order, since
// directory_iterator gives the names in no set order.
std::vector<std::string> Verwachtingen() {
  std::vector<std::string> namen;
  for (const auto& item : fs::directory_iterator(kFixtures / "out")) {
    namen.push_back(item.path().filename().string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

// "route-crlf~notracks-keeporig.gpx" -> input "route-crlf.gpx", words for the options.
struct Geval {
  std::string invoer;
  std::vector<std::string> opties;
};

Geval Ontleed(const std::string& naam) {
  const std::size_t tilde = naam.find('~');
  // Takes what lies between the '~' and the four characters of ".gpx": in
  // "route-crlf~notracks-keeporig.gpx" the tilde is at 10 and the size is 32, so 17 characters
  // from 11 give "notracks-keeporig".
  const std::string opties = naam.substr(tilde + 1, naam.size() - tilde - 1 - 4);
  Geval geval{naam.substr(0, tilde) + ".gpx", {}};
  // Words are found anywhere in the part, so their order does not matter; a part such as "default"
  // gives no option words and the program runs with its defaults.
  if (opties.find("notracks") != std::string::npos) {
    geval.opties.push_back("Tracks=nee");
  }
  if (opties.find("keeporig") != std::string::npos) {
    geval.opties.push_back("OrgRoute=ja");
  }
  if (opties.find("viapoints") != std::string::npos) {
    geval.opties.push_back("ViaPunten=ja");
  }
  return geval;
}

class Verwachting : public testing::TestWithParam<std::string> {};

TEST_P(Verwachting, GivesTheExpectedBytesEveryTime) {
  const Geval geval = Ontleed(GetParam());
  const std::string bron = LeesBestand(kFixtures / "in" / geval.invoer);
  // An empty source stops this case here, before the program runs on nothing.
  ASSERT_FALSE(bron.empty());
  // The input is copied into a folder of its own, so the runs never write into the fixture tree.
  TijdelijkeMap map;
  SchrijfBestand(map / geval.invoer, bron);
  const std::string verwacht = LeesBestand(kFixtures / "out" / GetParam());

  // Two runs into one folder: the second finds the first's new.gpx in place and must still give
  // the same bytes.
  for (int keer = 0; keer < 2; ++keer) {
    std::vector<std::string> woorden{geval.invoer, "new.gpx"};
    woorden.insert(woorden.end(), geval.opties.begin(), geval.opties.end());
    const Afloop afloop = Draai(map.Pad(), woorden);
    EXPECT_EQ(afloop.code, 0) << afloop.fout;
    EXPECT_EQ(afloop.fout, "");
    EXPECT_EQ(LeesBestand(map / "new.gpx"), verwacht) << "run " << keer + 1;
  }
  // After both runs the source is unchanged and no work file is left behind.
  EXPECT_EQ(LeesBestand(map / geval.invoer), bron);
  EXPECT_FALSE(fs::exists(map / "Rivamo.tmp"));
  // Every expected output of a well-formed GPX file is a sound conversion of it.
  gezond::Keuzes keuzes;
  // Each choice starts at its default, and each word only moves its own choice away from it. These
  // are the same three words that Ontleed can give.
  for (const std::string& optie : geval.opties) {
    keuzes.tracks = keuzes.tracks && optie != "Tracks=nee";
    keuzes.origineel = keuzes.origineel || optie == "OrgRoute=ja";
    keuzes.viaPunten = keuzes.viaPunten || optie == "ViaPunten=ja";
  }
  // Each error the check lists becomes a failure of its own, so all of them show in one run.
  const gezond::Oordeel oordeel = gezond::Controleer(bron, verwacht, keuzes);
  for (const std::string& fout : oordeel.fouten) {
    ADD_FAILURE() << fout;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Verwachting, testing::ValuesIn(Verwachtingen()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // Test names drop ".gpx" and turn each character that is not a letter
                           // or digit into '_': "route-crlf~notracks-keeporig.gpx" gives
                           // "route_crlf_notracks_keeporig".
                           std::string naam = info.param.substr(0, info.param.size() - 4);
                           std::replace_if(
                               naam.begin(), naam.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return naam;
                         });

// Option words in every spelling the command line accepts give the same file.
TEST(Opties, AnyLetterCaseAndEitherLanguage) {
  const std::string bron = LeesBestand(kFixtures / "in" / "route-crlf.gpx");
  struct Rij {
    std::vector<std::string> woorden;
    std::string verwacht;
  };
  const std::vector<Rij> rijen = {
      {{"Tracks=No"}, "route-crlf~notracks.gpx"},
      {{"TRACKS=NEE"}, "route-crlf~notracks.gpx"},
      {{"tracks=nee", "ORGROUTE=YES"}, "route-crlf~notracks-keeporig.gpx"},
      {{"OrgRoute=Ja", "Tracks=yes"}, "route-crlf~keeporig.gpx"},
      // Values the program does not know leave the defaults: tracks copied, no original route.
      {{"OrgRoute=maybe", "Tracks=nooo"}, "route-crlf~default.gpx"},
  };
  // Each row runs in a fresh folder and its new file is compared byte for byte with a fixture; the
  // row's first word names it in a failure.
  for (const Rij& rij : rijen) {
    TijdelijkeMap map;
    SchrijfBestand(map / "route.gpx", bron);
    std::vector<std::string> woorden{"route.gpx", "out.gpx"};
    woorden.insert(woorden.end(), rij.woorden.begin(), rij.woorden.end());
    EXPECT_EQ(Draai(map.Pad(), woorden).code, 0);
    EXPECT_EQ(LeesBestand(map / "out.gpx"), LeesBestand(kFixtures / "out" / rij.verwacht))
        << rij.woorden[0];
  }
}

// The stored choices hold unless an option word says otherwise for this run.
TEST(Opties, StoredChoicesAndTheirOverrides) {
  const std::string bron = LeesBestand(kFixtures / "in" / "route-crlf.gpx");
  struct Rij {
    const char* ini;
    std::vector<std::string> woorden;
    std::string verwacht;
  };
  // Stored choices come first, and words given for the run override them. The last row shows that
  // a non-numeric value counts as unset.
  const std::vector<Rij> rijen = {
      {"[MAIN]\nNoTracks=1\n", {}, "route-crlf~notracks.gpx"},
      {"[MAIN]\nNoTracks=1\nKeepOriginal=1\n", {"Tracks=ja"}, "route-crlf~keeporig.gpx"},
      {"[MAIN]\nKeepOriginal=1\n", {"OrgRoute=no"}, "route-crlf~default.gpx"},
      {"[MAIN]\nNoTracks=yes\n", {}, "route-crlf~default.gpx"},  // text reads as 0
  };
  for (const Rij& rij : rijen) {
    TijdelijkeMap map;
    SchrijfBestand(map / "route.gpx", bron);
    // The stored choices are written as Rivamo.INI in the folder the program runs in.
    SchrijfBestand(map / "Rivamo.INI", rij.ini);
    std::vector<std::string> woorden{"route.gpx", "out.gpx"};
    woorden.insert(woorden.end(), rij.woorden.begin(), rij.woorden.end());
    EXPECT_EQ(Draai(map.Pad(), woorden).code, 0);
    EXPECT_EQ(LeesBestand(map / "out.gpx"), LeesBestand(kFixtures / "out" / rij.verwacht))
        << rij.ini;
  }
}

}  // namespace
}  // namespace rivamo::test
