#include "shell/InstellingenRegels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rivamo::test {
namespace {

TEST(InstellingenRegels, TheWindowOpensWithTheSettings) {
  struct Geval {
    std::uint8_t afwijkendeDir;
    std::string locatie;  // the other folder in the settings
    std::string getoond;  // the folder the window shows
    std::string oudeLocatie;
  };
  const std::vector<Geval> gevallen = {
      {1, "/uit", "/uit", "/uit"},
      {0, "/uit", "", "/uit"},  // shown only when it is chosen
      {1, "   ", "   ", ""},    // blanks are no folder
  };
  for (const Geval& geval : gevallen) {
    Glo glo;
    glo.StandaardNieuweNaam = "Klaar.gpx";
    glo.AutomatischHernoemen = 1;
    glo.ViaPunten = 1;
    glo.Taal = "EN";
    glo.AfwijkendeDir = geval.afwijkendeDir;
    glo.LocatieNieuwBestand = geval.locatie;
    const InstellingenKeuze keuze = KeuzeBijOpenen(glo);
    EXPECT_EQ(keuze.standaardNieuweNaam, "Klaar.gpx");
    EXPECT_EQ(keuze.automatischHernoemen, 1);
    EXPECT_EQ(keuze.viaPunten, 1);
    EXPECT_EQ(keuze.taal, "EN");
    EXPECT_EQ(keuze.afwijkendeDir, geval.afwijkendeDir);
    EXPECT_EQ(keuze.locatieNieuwBestand, geval.getoond) << geval.locatie;
    EXPECT_EQ(keuze.oudeLocatie, geval.oudeLocatie) << geval.locatie;
  }
}

// OK after the window opened with the other folder `oudeMap` and the user typed `getypt` and
// chose `map` and `taal`.
TEST(InstellingenRegels, WhatOkSavesOrRefuses) {
  struct Geval {
    const char* naam;
    std::string oudeMap;
    std::string getypt;
    std::string map;
    std::string taal;
    std::string bewaardeNaam;  // empty: refused, nothing saved
    std::string getoondeMap;   // the folder as saved, or as the window shows it again
    bool importBlijft;
    std::string melding;  // title|text
  };
  const std::vector<Geval> gevallen = {
      // An empty text is not taken silently: the default is shown again, and said so.
      {"EmptyTextIsToldAndTheDefaultShown", "/uit", "", "/uit", "EN", "", "/uit", true,
       "ERROR|The text behind the name was empty; the default text is back in its place. Choose "
       "OK to keep it."},
      {"GpxInAnyLetterCase", "/uit", "Route.GPX", "/uit", "NL", "Route.GPX", "/uit", true, ""},
      {"GpxAnywhereInTheText", "/uit", "x.gpx.txt", "/uit", "NL", "x.gpx.txt", "/uit", true, ""},
      {"NoGpxIsRefusedInDutch", "/uit", "zonder vlaggen", "/uit", "NL", "", "/uit", true,
       "FOUT|Extensie onjuist. Gebruik \".gpx\" als extensie."},
      {"NoGpxIsRefusedInEnglish", "/uit", "zonder vlaggen", "/uit", "EN", "", "/uit", true,
       "ERROR|Extension wrong. Use \".gpx\" as extension."},
      {"AnotherFolderEmptiesTheFile", "/uit", "Nieuw.gpx", "/nieuw", "NL", "Nieuw.gpx", "/nieuw",
       false, ""},
      {"BlanksMakeNoOtherFolder", "/uit", "Nieuw.gpx", "/uit  ", "NL", "Nieuw.gpx", "/uit  ", true,
       ""},
      {"NoFolderIsTheLastFolder", "/uit", "Nieuw.gpx", "", "NL", "Nieuw.gpx", "/bron", false, ""},
      {"NoFolderBeforeNorAfter", "", "Nieuw.gpx", "", "NL", "Nieuw.gpx", "/bron", false, ""},
      // A text that names a folder would put the new files anywhere.
      {"AFolderInTheTextIsRefused", "/uit", "../Nieuw.gpx", "/uit", "NL", "", "/uit", true,
       "FOUT|De tekst achter de naam mag geen map noemen: geen \"/\", \"\\\" of \"..\"."},
      {"ASeparatorInTheTextIsRefused", "/uit", "sub/x.gpx", "/uit", "EN", "", "/uit", true,
       "ERROR|The text behind the name may not name a folder: no \"/\", \"\\\" or \"..\"."},
      // The file is chosen anew even when the rest is refused.
      {"RefusedWithAnotherFolder", "/uit", "zonder", "", "NL", "", "/bron", false,
       "FOUT|Extensie onjuist. Gebruik \".gpx\" als extensie."},
  };
  for (const Geval& geval : gevallen) {
    Glo glo;
    glo.Taal = geval.taal;
    glo.StandaardNieuweNaam = "Oud.gpx";
    glo.AfwijkendeDir = 1;
    glo.LocatieNieuwBestand = geval.oudeMap;
    glo.LaatsteMap = "/bron  ";
    glo.Import = "/bron/a.gpx";
    InstellingenKeuze keuze = KeuzeBijOpenen(glo);
    keuze.standaardNieuweNaam = geval.getypt;
    keuze.locatieNieuwBestand = geval.map;

    const std::optional<Melding> weigering = BewaarKeuze(keuze, glo);

    EXPECT_EQ(glo.Import, geval.importBlijft ? "/bron/a.gpx" : "") << geval.naam;
    EXPECT_EQ(keuze.locatieNieuwBestand, geval.getoondeMap) << geval.naam;
    if (geval.bewaardeNaam.empty()) {
      ASSERT_TRUE(weigering) << geval.naam;
      const std::optional<Bericht> bericht = BerichtIn(glo.Taal, *weigering);
      ASSERT_TRUE(bericht) << geval.naam;
      EXPECT_EQ(bericht->Titel + "|" + bericht->Tekst, geval.melding) << geval.naam;
      EXPECT_EQ(bericht->Icoon, Pictogram::Informatie) << geval.naam;
      EXPECT_EQ(keuze.standaardNieuweNaam, geval.getypt.empty() ? "Rivamoged.gpx" : geval.getypt)
          << geval.naam;
      EXPECT_EQ(glo.StandaardNieuweNaam, "Oud.gpx") << geval.naam;
      EXPECT_EQ(glo.LocatieNieuwBestand, geval.oudeMap) << geval.naam;
    } else {
      EXPECT_FALSE(weigering) << geval.naam;
      EXPECT_EQ(glo.StandaardNieuweNaam, geval.bewaardeNaam) << geval.naam;
      EXPECT_EQ(glo.LocatieNieuwBestand, geval.getoondeMap) << geval.naam;
    }
  }
}

// After the message on an empty text, a second OK keeps the default the window shows.
TEST(InstellingenRegels, ASecondOkKeepsTheDefaultText) {
  Glo glo;
  glo.StandaardNieuweNaam = "Oud.gpx";
  InstellingenKeuze keuze = KeuzeBijOpenen(glo);
  keuze.standaardNieuweNaam = "   ";
  EXPECT_TRUE(BewaarKeuze(keuze, glo));
  EXPECT_EQ(glo.StandaardNieuweNaam, "Oud.gpx");
  EXPECT_FALSE(BewaarKeuze(keuze, glo));
  EXPECT_EQ(glo.StandaardNieuweNaam, "Rivamoged.gpx");
}

TEST(InstellingenRegels, OkSavesEveryChoiceTogether) {
  Glo glo;
  glo.Taal = "NL";
  glo.LocatieNieuwBestand = "/uit";
  InstellingenKeuze keuze = KeuzeBijOpenen(glo);
  keuze.afwijkendeDir = 1;
  keuze.locatieNieuwBestand = "/uit";
  keuze.automatischHernoemen = 1;
  keuze.viaPunten = 1;
  keuze.taal = "EN";
  ASSERT_FALSE(BewaarKeuze(keuze, glo));
  EXPECT_EQ(glo.AfwijkendeDir, 1);
  EXPECT_EQ(glo.AutomatischHernoemen, 1);
  EXPECT_EQ(glo.ViaPunten, 1);
  EXPECT_EQ(glo.Taal, "EN");

  // Refused: none of them.
  keuze.standaardNieuweNaam = "geen";
  keuze.afwijkendeDir = 0;
  keuze.automatischHernoemen = 0;
  keuze.viaPunten = 0;
  keuze.taal = "NL";
  ASSERT_TRUE(BewaarKeuze(keuze, glo));
  EXPECT_EQ(glo.AfwijkendeDir, 1);
  EXPECT_EQ(glo.AutomatischHernoemen, 1);
  EXPECT_EQ(glo.ViaPunten, 1);
  EXPECT_EQ(glo.Taal, "EN");

  // Taken back: so is the setting.
  keuze.standaardNieuweNaam = "Nieuw.gpx";
  ASSERT_FALSE(BewaarKeuze(keuze, glo));
  EXPECT_EQ(glo.ViaPunten, 0);
}

}  // namespace
}  // namespace rivamo::test
