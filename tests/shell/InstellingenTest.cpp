/*
 * Tests how LeesInstellingen fills a Glo from the settings file through an Ini, asking the
 * platform for the language only when the file gives none, and how SchrijfInstellingen and
 * SchrijfLaatsteMap write settings back. Lees puts the given text, or nothing, in a fresh
 * temporary folder. It reads that folder with a TestPlatform that answers the language question
 * and counts the questions, then returns both. The cases cover defaults, values cut or corrected,
 * the language rule, what a full write keeps or drops, and one message for a name that is no
 * regular file.
 */
#include "shell/Instellingen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/TestPlatform.h"

namespace rivamo::test {
namespace {

// Keeps the question count after the TestPlatform that counted it is gone.
struct Gelezen {
  Glo glo;
  int taalGevraagd = 0;
};

// A null text leaves the folder empty, so no file exists; taalAntwoord is the platform's answer if
// it is asked.
Gelezen Lees(const char* inhoud, const char* taalAntwoord = "EN") {
  TijdelijkeMap map;
  if (inhoud != nullptr) {
    SchrijfBestand(map / "Rivamo.INI", inhoud);
  }
  TestPlatform platform;
  platform.taal = taalAntwoord;
  Gelezen gelezen;
  LeesInstellingen(gelezen.glo, Ini("Rivamo.INI", map.Pad()), platform);
  // Copied out before the platform and the temporary folder go at the end of this function.
  gelezen.taalGevraagd = platform.taalGevraagd;
  return gelezen;
}

// The missing file makes the platform ask once, and its answer EN is taken.
TEST(Instellingen, NoFileGivesDefaultsAndAsksTheLanguage) {
  const Gelezen g = Lees(nullptr);
  EXPECT_EQ(g.taalGevraagd, 1);
  EXPECT_EQ(g.glo.Taal, "EN");
  EXPECT_EQ(g.glo.ProgrammaNaam, "TAVO Killer");
  EXPECT_EQ(g.glo.StandaardNieuweNaam, "Rivamoged.gpx");
  EXPECT_EQ(g.glo.TrackUit, 0);
  EXPECT_EQ(g.glo.BeideRoutes, 0);
  EXPECT_EQ(g.glo.LaatsteMap, "");
}

TEST(Instellingen, ValuesCutAndCorrected) {
  const std::string veertig(40, 'P');
  const std::string inhoud =
      "[MAIN]\nProgramName=" + veertig +
      "\nLanguage=en\nNoTracks=yes\nKeepOriginal=1\nDifferentDir=257\n"
      "DefaultNewName=Rivamoged\nAutoRenumber=1\nLastDirectory=/routes\nViaPunten=1\n"
      "LocationNewFile=" +
      std::string(160, 'L') + "\n";
  const Gelezen g = Lees(inhoud.c_str());
  EXPECT_EQ(g.taalGevraagd, 0);
  EXPECT_EQ(g.glo.Taal, "NL");  // only "NL" and "EN" in capitals count
  EXPECT_EQ(g.glo.ProgrammaNaam, std::string(25, 'P'));
  // NoTracks=yes has no leading digits, so it reads as 0.
  EXPECT_EQ(g.glo.TrackUit, 0);
  EXPECT_EQ(g.glo.BeideRoutes, 1);
  // DifferentDir=257 keeps its low byte: 257 is 256 + 1, so 1.
  EXPECT_EQ(g.glo.AfwijkendeDir, 1);  // kept in 8 bits
  EXPECT_EQ(g.glo.StandaardNieuweNaam, "Rivamoged");
  EXPECT_EQ(g.glo.AutomatischHernoemen, 1);
  EXPECT_EQ(g.glo.ViaPunten, 1);
  EXPECT_EQ(g.glo.LaatsteMap, "/routes");
  // Only 149 of the 160 characters are kept.
  EXPECT_EQ(g.glo.LocatieNieuwBestand, std::string(149, 'L'));
}

// The widths of the texts count characters: a text of characters of more bytes is cut as far as
// one of ASCII, and never inside a character.
TEST(Instellingen, TextsCutInCharacters) {
  const std::string ri = "\xE6\x97\xA5";
  const std::string lach = "\xF0\x9F\x98\x80";
  const std::string e = "\xC3\xA9";
  const std::string inhoud = "[MAIN]\nProgramName=" + Herhaal(ri, 84) + "\nLastDirectory=/" +
                             Herhaal(e, 254) + "\nLocationNewFile=/" + Herhaal(lach, 150) +
                             "\nDefaultNewName=" + Herhaal(e, 31) + "\n";
  // Widths count characters, not bytes: 84 three-byte characters (252 bytes) become 25 characters
  // (75 bytes), and LocationNewFile's 151 characters become 149, as with ASCII.
  const Gelezen g = Lees(inhoud.c_str());
  EXPECT_EQ(g.glo.ProgrammaNaam, Herhaal(ri, 25));
  EXPECT_EQ(g.glo.LaatsteMap, "/" + Herhaal(e, 254));  // exactly its width
  EXPECT_EQ(g.glo.LocatieNieuwBestand, "/" + Herhaal(lach, 148));
  EXPECT_EQ(g.glo.StandaardNieuweNaam, Herhaal(e, 30));
}

// Any Language value, even one that is not taken, keeps the question from being asked.
TEST(Instellingen, OtherLanguageValueGivesDutchWithoutAsking) {
  const Gelezen g = Lees("[MAIN]\nLanguage=FR\n");
  EXPECT_EQ(g.taalGevraagd, 0);
  EXPECT_EQ(g.glo.Taal, "NL");
}

TEST(Instellingen, WritingAllKeepsTheRestAndDropsConversionFrom) {
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI",
                 "[MAIN]\nConversionFrom=MapSource\nLanguage=en\nLastDirectory=/old\n"
                 "[Mine]\n; mine\nA=1\n");
  Ini ini("Rivamo.INI", map.Pad());
  TestPlatform platform;
  Glo glo;
  // Language=en in the file means no question, and it is read as NL.
  LeesInstellingen(glo, ini, platform);
  glo.TrackUit = 1;
  glo.LaatsteMap = "/new";
  // LastDirectory stays /old although LaatsteMap is /new, because only SchrijfLaatsteMap below
  // writes it. Keys the file lacks go after MAIN's last line, before [Mine], and ConversionFrom is
  // dropped.
  SchrijfInstellingen(glo, ini);
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"),
            "[MAIN]\nLanguage=NL\nLastDirectory=/old\nNoTracks=1\nKeepOriginal=0\n"
            "DefaultNewName=Rivamoged.gpx\nAutoRenumber=0\nProgramName=TAVO Killer\n"
            "DifferentDir=0\nLocationNewFile=\nViaPunten=0\n[Mine]\n; mine\nA=1\n");
  SchrijfLaatsteMap(glo, ini);
  EXPECT_EQ(ini.Lees("MAIN", "LastDirectory", ""), "/new");
}

// A folder of the settings file's name is read as no file, and told about once; a file or none
// is not.
TEST(Instellingen, NoRegularFileIsToldOnce) {
  struct Rij {
    const char* wat;
    void (*maak)(const std::filesystem::path&);
    bool gemeld;
  };
  const std::vector<Rij> rijen = {
      {"folder", [](const std::filesystem::path& pad) { std::filesystem::create_directory(pad); },
       true},
      {"file", [](const std::filesystem::path& pad) { SchrijfBestand(pad, "[MAIN]\n"); }, false},
      {"none", [](const std::filesystem::path&) {}, false},
  };
  for (const Rij& rij : rijen) {
    TijdelijkeMap map;
    rij.maak(map / "Rivamo.INI");
    TestPlatform platform;
    platform.taal = "EN";
    std::ostringstream meldingen;
    Glo glo;
    LeesInstellingen(glo, Ini("Rivamo.INI", map.Pad()), platform, meldingen);
    const std::string pad = map.Pad("Rivamo.INI");
    // The message is one line that names the full path twice, first in Dutch and then in English.
    EXPECT_EQ(meldingen.str(), rij.gemeld ? "rivamo: " + pad +
                                                " is geen gewoon bestand en wordt niet gelezen / " +
                                                pad + " is not a regular file and is not read\n"
                                          : "")
        << rij.wat;
    // The language is asked in every case, because a folder reads as no file and the one-line file
    // has no Language key.
    EXPECT_EQ(platform.taalGevraagd, 1) << rij.wat;
    EXPECT_EQ(glo.ProgrammaNaam, "TAVO Killer") << rij.wat;
  }
}

}  // namespace
}  // namespace rivamo::test
