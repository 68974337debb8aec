#include "shell/Naamgeving.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/TestPlatform.h"
#include "engine/Tekst.h"

namespace rivamo::test {
namespace {

TEST(Naamgeving, DefaultNameInEitherFolder) {
  struct Rij {
    std::string import;
    std::uint8_t afwijkend;
    std::string standaard;
    std::string vorige;
    std::string verwacht;
  };
  const std::string uit = std::string("/Out") + kPadScheiding;  // the other folder
  const std::vector<Rij> rijen = {
      {"/Routes/Trip.GPX", 0, "Rivamoged.gpx", "", "/Routes/Trip Rivamoged.gpx"},
      {"/Routes/Trip.GPX", 1, "Rivamoged.gpx", "", uit + "Trip Rivamoged.gpx"},
      {"/Routes/a.gpx.gpx", 0, "Rivamoged.gpx", "", "/Routes/a Rivamoged.gpx"},
      {"/x.gpxdir/Trip.gpx", 0, "Rivamoged.gpx", "", "/x.gpxdir/Trip Rivamoged.gpx"},
      {"/x.gpxdir/Trip.gpx", 1, "Rivamoged.gpx", "", uit + "Trip Rivamoged.gpx"},
      {"/Routes/Trip.gpx", 0, "Rivamoged", "", "/Routes/Trip Rivamoged"},
      {"/Routes/route.txt", 1, "Rivamoged.gpx", "", uit + "route.txt Rivamoged.gpx"},
      {"", 0, "Rivamoged.gpx", "/old.gpx", ""},          // dialog cancelled
      {"", 1, "Rivamoged.gpx", "/old.gpx", "/old.gpx"},  // the other folder keeps the old name
  };
  for (const Rij& rij : rijen) {
    Glo glo;
    glo.Import = rij.import;
    glo.AfwijkendeDir = rij.afwijkend;
    glo.LocatieNieuwBestand = "/Out";
    glo.StandaardNieuweNaam = rij.standaard;
    glo.Export = rij.vorige;
    StandaardNaam(glo);
    EXPECT_EQ(glo.Export, rij.verwacht) << rij.import;
  }
}

#ifdef _WIN32
// Windows paths: "\\" and "/" both separate folders, and a path may begin with a drive.
TEST(Naamgeving, WindowsPaths) {
  struct Rij {
    std::string import;
    std::uint8_t afwijkend;
    std::string verwacht;
  };
  const std::vector<Rij> rijen = {
      {"C:\\Routes\\Trip.GPX", 0, "C:\\Routes\\Trip Rivamoged.gpx"},
      {"C:\\Routes\\Trip.GPX", 1, "D:\\Out\\Trip Rivamoged.gpx"},
      {"C:/Routes/Trip.gpx", 1, "D:\\Out\\Trip Rivamoged.gpx"},
      {"C:\\x.gpx.d\\Trip.gpx", 0, "C:\\x.gpx.d\\Trip Rivamoged.gpx"},
      {"C:\\x.gpx.d/Trip.gpx", 0, "C:\\x.gpx.d/Trip Rivamoged.gpx"},
      {"C:Trip.gpx", 1, "D:\\Out\\Trip Rivamoged.gpx"},  // the drive is no part of the name
  };
  for (const Rij& rij : rijen) {
    Glo glo;
    glo.Import = rij.import;
    glo.AfwijkendeDir = rij.afwijkend;
    glo.LocatieNieuwBestand = "D:\\Out";
    glo.StandaardNieuweNaam = "Rivamoged.gpx";
    StandaardNaam(glo);
    EXPECT_EQ(glo.Export, rij.verwacht) << rij.import;
  }
}
#endif

// A ".gpx" in a folder name is no end of the name: the new file stays beside its source.
TEST(Naamgeving, CutOnlyInTheFilesOwnName) {
  struct Rij {
    std::string import;
    std::string voor;  // what stands before the default text
  };
  const std::vector<Rij> rijen = {
      {"trips.gpx.d/route.gpx", "trips.gpx.d/route"},  // a folder named like a GPX file
      {"/r/a.gpx.gpx", "/r/a"},                        // the name's first ".gpx"
      {"C:/Routes/Trip.GPX", "C:/Routes/Trip"},        // in any letter case
      {"dir.gpx/notes.txt", "dir.gpx/notes.txt"},      // none in the name: the whole path stays
      {"/r/X.GPX.d/y.Gpx.bak", "/r/X.GPX.d/y"},        // a name that goes on after it
  };
  for (const Rij& rij : rijen) {
    EXPECT_EQ(StandaardNaamOpdrachtregel(rij.import, "Rivamoged.gpx"), rij.voor + " Rivamoged.gpx")
        << rij.import;
    Glo glo;
    glo.Import = rij.import;
    glo.StandaardNieuweNaam = "Rivamoged.gpx";
    StandaardNaam(glo);
    EXPECT_EQ(glo.Export, rij.voor + " Rivamoged.gpx") << rij.import;
    EXPECT_EQ(GenummerdeNaam(glo), rij.voor + " Rivamoged_1.gpx") << rij.import;
  }
}

TEST(Naamgeving, NumberingSteps) {
  struct Rij {
    std::string export_;
    std::string standaard;
    std::string verwacht;
  };
  const std::vector<Rij> rijen = {
      {"/GPS_Data/Trip Rivamoged.gpx", "Rivamoged.gpx", "/GPS_Data/Trip Rivamoged_1.gpx"},
      {"/r/Trip Rivamoged_1.gpx", "Rivamoged.gpx", "/r/Trip Rivamoged_2.gpx"},
      {"/r/Trip Rivamoged_9.gpx", "Rivamoged.gpx", "/r/Trip Rivamoged_10.gpx"},
      {"/r/Trip Rivamoged_10.GPX", "Rivamoged.gpx", "/r/Trip Rivamoged_11.gpx"},
      {"/r/Trip Rivamoged_99999999999999999999.gpx", "Rivamoged.gpx",
       "/r/Trip Rivamoged_100000000000000000000.gpx"},
      {"/r_1/Trip Rivamoged.gpx", "Rivamoged.gpx", "/GPS_Data/Trip Rivamoged_1.gpx"},
      // A default text without ".gpx" keeps its whole 30-character width before the number.
      {"/GPS_Data/Trip Rivamoged", "Rivamoged",
       "/GPS_Data/Trip Rivamoged" + std::string(21, ' ') + "_1.gpx"},
      // The width counts characters: 28 of two bytes stay whole, then two blanks.
      {"/GPS_Data/Trip x", Herhaal("\xC3\xA9", 28),
       "/GPS_Data/Trip " + Herhaal("\xC3\xA9", 28) + "  _1.gpx"},
  };
  for (const Rij& rij : rijen) {
    Glo glo;
    glo.Import = "/GPS_Data/Trip.gpx";
    glo.Export = rij.export_;
    glo.StandaardNieuweNaam = rij.standaard;
    EXPECT_EQ(GenummerdeNaam(glo), rij.verwacht) << rij.export_;
  }
}

class Bestaat : public testing::Test {
 protected:
  void SetUp() override {
    glo.Import = map.Pad("Trip.gpx");
    glo.LaatsteMap = map.Pad().string();
    StandaardNaam(glo);
  }
  TijdelijkeMap map;
  Glo glo;
  TestPlatform platform;
};

TEST_F(Bestaat, NoFileNoQuestion) {
  BestaatCheck(glo, platform);
  EXPECT_TRUE(platform.berichten.empty());
  EXPECT_EQ(glo.Export, map.Pad("Trip Rivamoged.gpx"));
}

TEST_F(Bestaat, QuestionInEitherLanguage) {
  SchrijfBestand(glo.Export, "x");
  for (const char* taal : {"NL", "EN"}) {
    glo.Taal = taal;
    platform.berichten.clear();
    platform.antwoorden = {1};
    BestaatCheck(glo, platform);
    ASSERT_EQ(platform.berichten.size(), 1u);
    const Bericht& b = platform.berichten[0];
    EXPECT_EQ(b.Icoon, Pictogram::Uitroepteken);
    EXPECT_EQ(b.StandaardKnop, 2);
    if (glo.Taal == "NL") {
      EXPECT_EQ(b.Titel, "Let Op!");
      EXPECT_EQ(b.Knoppen, "&Ja|&Nee");
      EXPECT_EQ(b.Tekst, "Bestand bestaat al...||" + glo.Export + "||Overschrijven?");
    } else {
      EXPECT_EQ(b.Titel, "Question");
      EXPECT_EQ(b.Knoppen, "&Yes | &No");
      EXPECT_EQ(b.Tekst, "File already exists...||" + glo.Export + "||Overwrite?");
    }
  }
  EXPECT_EQ(glo.Export, map.Pad("Trip Rivamoged.gpx"));  // yes: replaced by the conversion
}

TEST_F(Bestaat, NumberingOneStepPerNo) {
  glo.AutomatischHernoemen = 1;
  SchrijfBestand(map / "Trip Rivamoged.gpx", "x");
  SchrijfBestand(map / "Trip Rivamoged_1.gpx", "x");
  platform.antwoorden = {2, 0, 2};  // no, a closed box (asked again), no
  BestaatCheck(glo, platform);
  EXPECT_EQ(glo.Export, map.Pad("Trip Rivamoged_2.gpx"));
  EXPECT_EQ(platform.berichten.size(), 3u);
}

// The name window starts with the next free numbered name; a name that exists or that the system
// cannot take is asked for again.
TEST_F(Bestaat, NamePromptOffersTheNextNumberAndAsksAgain) {
  SchrijfBestand(map / "Trip Rivamoged.gpx", "x");
  SchrijfBestand(map / "taken.gpx", "x");
  platform.antwoorden = {2, 2, 2};
  platform.namen = {"taken.gpx", "a/b.gpx", "Nieuw.gpx"};
  BestaatCheck(glo, platform);
  EXPECT_EQ(glo.Export, map.Pad("Nieuw.gpx"));
  EXPECT_EQ(platform.naamGevraagd, 3);
  EXPECT_EQ(platform.voorstellen.front(), "Trip Rivamoged_1");
  ASSERT_EQ(platform.berichten.size(), 4u);  // three questions and the refusal
  EXPECT_EQ(platform.berichten[2].Tekst,
            "Naam: a/b.gpx||Een bestandsnaam kan deze tekens niet bevatten:||/");
}

TEST(VerbodenTekens, EachOnceAndControlCharactersByTheirCode) {
  EXPECT_EQ(VerbodenTekens("route 1.gpx"), "");
  EXPECT_EQ(VerbodenTekens("a/b/c\\d"), "/ \\");
  EXPECT_EQ(VerbodenTekens(std::string("a\tb")), "#9");
}

TEST_F(Bestaat, NamePromptInTheOtherFolder) {
  TijdelijkeMap ander;
  glo.AfwijkendeDir = 1;
  glo.LocatieNieuwBestand = ander.Pad().string();
  StandaardNaam(glo);
  SchrijfBestand(glo.Export, "x");
  platform.antwoorden = {2};
  platform.namen = {"Nieuw.gpx"};
  BestaatCheck(glo, platform);
  EXPECT_EQ(glo.Export, ander.Pad("Nieuw.gpx"));
}

TEST_F(Bestaat, NoNameGivenMeansNothingToWrite) {
  SchrijfBestand(glo.Export, "x");
  platform.antwoorden = {2};
  BestaatCheck(glo, platform);
  EXPECT_EQ(glo.Export, "");
}

// The console asks for the name as typed: the shell makes it end in ".gpx", as the window does.
TEST_F(Bestaat, ATypedNameGetsGpx) {
  SchrijfBestand(map / "Trip Rivamoged.gpx", "x");
  platform.antwoorden = {2};
  platform.namen = {"Nieuw"};
  BestaatCheck(glo, platform);
  EXPECT_EQ(glo.Export, map.Pad("Nieuw.gpx"));
}

TEST(NaamMetGpx, NameWindowRule) {
  EXPECT_EQ(NaamMetGpx("route"), "route.gpx");
  EXPECT_EQ(NaamMetGpx("Route.GPX"), "Route.GPX");
  EXPECT_EQ(NaamMetGpx("a.gpx.b"), "a.gpx.b");
  EXPECT_EQ(NaamMetGpx("route  "), "route.gpx");
  EXPECT_EQ(NaamMetGpx(std::string(48, 'n')), std::string(48, 'n') + ".g");
  EXPECT_EQ(NaamMetGpx(std::string(50, 'n')), std::string(50, 'n'));
  // The entry's width counts characters, and never cuts one in two.
  EXPECT_EQ(NaamMetGpx(Herhaal("\xE6\x97\xA5", 48)), Herhaal("\xE6\x97\xA5", 48) + ".g");
  EXPECT_EQ(NaamMetGpx(Herhaal("\xF0\x9F\x98\x80", 51)), Herhaal("\xF0\x9F\x98\x80", 50));
}

}  // namespace
}  // namespace rivamo::test
