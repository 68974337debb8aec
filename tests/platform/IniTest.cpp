/*
 * Checks Ini against real files, in a fresh temporary folder for each test. Values are read with
 * defaults whatever the letter case of file, section or key, and numbers come from their leading
 * digits. Writes and deletions touch only their own lines and keep the file's name and line ends.
 * A missing file and section are created, and a write to a folder that does not exist returns
 * false instead of failing.
 */
#include "platform/Ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/Bestanden.h"

namespace rivamo::test {
namespace {

TEST(Ini, ReadsWithDefaultsWhateverTheLetterCase) {
  TijdelijkeMap map;
  // The Ini exists before its file does, yet the reads below find the file written afterwards, so
  // the file is looked up on each read.
  Ini ini("Rivamo.INI", map.Pad());
  EXPECT_EQ(ini.Lees("MAIN", "Language", "dflt"), "dflt");  // no file
  // The file is stored in lower case under another name than the one asked for, and an [other]
  // section with the same key comes first, so a read must stay in its own section.
  SchrijfBestand(map / "rivamo.ini",
                 "; settings\r\n[other]\r\nLanguage=XX\r\n[main]\r\n  language = EN  \r\n"
                 "Quoted=\"a b \"\r\nEmpty=\r\nLong=" +
                     std::string(1100, 'x') + "\r\n");
  struct Rij {
    const char* sectie;
    const char* key;
    std::string verwacht;
  };
  // Blanks around key and value are dropped but blanks inside quotes are kept, and the
  // 1100-character value comes back cut to 1023.
  const std::vector<Rij> rijen = {
      {"MAIN", "Language", "EN"},
      {"Main", "LANGUAGE", "EN"},
      {"MAIN", "Quoted", "a b "},
      {"MAIN", "Empty", ""},  // present but empty is not the default
      {"MAIN", "Long", std::string(1023, 'x')},
      {"MAIN", "Missing", "dflt"},
      {"Nope", "Language", "dflt"},
      {"other", "language", "XX"},
  };
  for (const Rij& rij : rijen) {
    EXPECT_EQ(ini.Lees(rij.sectie, rij.key, "dflt"), rij.verwacht) << rij.key;
  }
}

TEST(Ini, NumbersReadAsTheirLeadingDigits) {
  TijdelijkeMap map;
  // B=yes and E= give 0, not the default 9: only the missing key G gives that.
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\nA=1\nB=yes\nC=12abc\nD=-1\nE=\nF= 7\n");
  Ini ini("Rivamo.INI", map.Pad());
  EXPECT_EQ(ini.LeesGetal("MAIN", "A", 9), 1);
  EXPECT_EQ(ini.LeesGetal("MAIN", "B", 9), 0);
  EXPECT_EQ(ini.LeesGetal("MAIN", "C", 9), 12);
  EXPECT_EQ(ini.LeesGetal("MAIN", "D", 9), -1);
  EXPECT_EQ(ini.LeesGetal("MAIN", "E", 9), 0);
  EXPECT_EQ(ini.LeesGetal("MAIN", "F", 9), 7);
  EXPECT_EQ(ini.LeesGetal("MAIN", "G", 9), 9);
}

TEST(Ini, WritingChangesOnlyItsOwnLine) {
  TijdelijkeMap map;
  const std::string voor = "; keep this comment\r\n[Other]\r\nKey=1\r\n\r\n[main]\r\n";
  const std::string na = "\r\n[Tail]\r\n; tail comment\r\nX = y\r\n";
  SchrijfBestand(map / "RIVAMO.ini", voor + "NoTracks=0\r\nConversionFrom=old" + na);
  Ini ini("Rivamo.INI", map.Pad());
  ASSERT_TRUE(ini.Schrijf("MAIN", "NoTracks", "1"));
  ASSERT_TRUE(ini.Schrijf("MAIN", "Language", "EN"));
  ASSERT_TRUE(ini.Verwijder("MAIN", "ConversionFrom"));
  EXPECT_EQ(LeesBestand(map / "RIVAMO.ini"), voor + "NoTracks=1\r\nLanguage=EN" + na);
  // No second file appears under the letter case that was asked for.
  EXPECT_FALSE(std::filesystem::exists(map / "Rivamo.INI"));
}

TEST(Ini, DeletingAKeyRemovesEveryLineOfIt) {
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI",
                 "[MAIN]\nConversionFrom=a\nLanguage=NL\nconversionfrom=b\n[Other]\n"
                 "ConversionFrom=keep\n[main]\nConversionFrom=c\n");
  Ini ini("Rivamo.INI", map.Pad());
  // Key and section match in any case, so both MAIN and main lose every such line, Other keeps its
  // own, and the emptied [main] header stays.
  ASSERT_TRUE(ini.Verwijder("MAIN", "ConversionFrom"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"),
            "[MAIN]\nLanguage=NL\n[Other]\nConversionFrom=keep\n[main]\n");
}

TEST(Ini, CreatesFileAndSection) {
  TijdelijkeMap map;
  Ini ini("Rivamo.INI", map.Pad());
  ASSERT_TRUE(ini.Schrijf("MAIN", "Language", "NL"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[MAIN]\nLanguage=NL\n");
  // With no line end after A=1, the new section must still start on a line of its own.
  SchrijfBestand(map / "Rivamo.INI", "[Other]\nA=1");
  ASSERT_TRUE(ini.Schrijf("MAIN", "Language", "EN"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[Other]\nA=1\n[MAIN]\nLanguage=EN\n");
  // Deleting a key that is not there still counts as success.
  EXPECT_TRUE(ini.Verwijder("MAIN", "Missing"));
}

TEST(Ini, UnwritableFolderIsReportedNotFatal) {
  Ini ini("Rivamo.INI", "/nonexistent-folder-for-rivamo");
  EXPECT_FALSE(ini.Schrijf("MAIN", "Language", "NL"));
  EXPECT_EQ(ini.Lees("MAIN", "Language", "d"), "d");
}

}  // namespace
}  // namespace rivamo::test
