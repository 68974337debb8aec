#include "shell/Ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../support/Bestanden.h"

namespace rivamo::test {
namespace {

TEST(Ini, ReadsWithDefaultsWhateverTheLetterCase) {
  TijdelijkeMap map;
  Ini ini("Rivamo.INI", map.Pad());
  EXPECT_EQ(ini.Lees("MAIN", "Language", "dflt"), "dflt");  // no file
  SchrijfBestand(map / "rivamo.ini",
                 "; settings\r\n[other]\r\nLanguage=XX\r\n[main]\r\n  language = EN  \r\n"
                 "Quoted=\"a b \"\r\nEmpty=\r\nLong=" +
                     std::string(1100, 'x') + "\r\n");
  struct Rij {
    const char* sectie;
    const char* key;
    std::string verwacht;
  };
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
  // Rewritten under its own name, whatever the letter case it was asked for in.
  EXPECT_EQ(Namen(map.Pad()), std::set<std::string>{"RIVAMO.ini"});
}

TEST(Ini, DeletingAKeyRemovesEveryLineOfIt) {
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI",
                 "[MAIN]\nConversionFrom=a\nLanguage=NL\nconversionfrom=b\n[Other]\n"
                 "ConversionFrom=keep\n[main]\nConversionFrom=c\n");
  Ini ini("Rivamo.INI", map.Pad());
  ASSERT_TRUE(ini.Verwijder("MAIN", "ConversionFrom"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"),
            "[MAIN]\nLanguage=NL\n[Other]\nConversionFrom=keep\n[main]\n");
}

TEST(Ini, CreatesFileAndSection) {
  TijdelijkeMap map;
  Ini ini("Rivamo.INI", map.Pad());
  ASSERT_TRUE(ini.Schrijf("MAIN", "Language", "NL"));
  // A new file's lines end as the system's text files do; later ones as its first line.
#ifdef _WIN32
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[MAIN]\r\nLanguage=NL\r\n");
#else
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[MAIN]\nLanguage=NL\n");
#endif
  SchrijfBestand(map / "Rivamo.INI", "[Other]\nA=1");
  ASSERT_TRUE(ini.Schrijf("MAIN", "Language", "EN"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[Other]\nA=1\n[MAIN]\nLanguage=EN\n");
  EXPECT_TRUE(ini.Verwijder("MAIN", "Missing"));
}

// The file's text in UTF-16, each unit's two bytes in the order asked for: a leading U+FEFF
// becomes the file's byte-order mark.
std::string Utf16(std::u16string_view tekst, bool grootEerst) {
  std::string bytes;
  for (const char16_t eenheid : tekst) {
    const char hoog = static_cast<char>(eenheid >> 8);
    const char laag = static_cast<char>(eenheid & 0xFF);
    bytes += grootEerst ? hoog : laag;
    bytes += grootEerst ? laag : hoog;
  }
  return bytes;
}

// ASCII text as UTF-16 units, after the byte-order mark.
std::u16string MetMerk(std::string_view ascii) {
  std::u16string breed = u"\uFEFF";
  breed.append(ascii.begin(), ascii.end());
  return breed;
}

// As Notepad and other editors save it: a byte-order mark, UTF-16, lines ended by CR alone.
// Read as it says; a write changes the one line and keeps the rest, the mark and the line ends.
TEST(Ini, ReadsAndRewritesTheFileInTheFormItWasSavedIn) {
  struct Rij {
    const char* naam;
    std::string_view einde;
    std::string (*opslaan)(const std::string& tekst);
  };
  const std::vector<Rij> rijen = {
      {"UTF-8 mark", "\r\n", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
      {"UTF-16LE mark", "\r\n", [](const std::string& t) { return Utf16(MetMerk(t), false); }},
      {"UTF-16BE mark", "\n", [](const std::string& t) { return Utf16(MetMerk(t), true); }},
      {"CR only", "\r", [](const std::string& t) { return t; }},
      {"UTF-16LE, CR only", "\r", [](const std::string& t) { return Utf16(MetMerk(t), false); }},
  };
  for (const Rij& rij : rijen) {
    const auto tekst = [&rij](std::initializer_list<const char*> regels) {
      std::string t;
      for (const char* regel : regels) {
        t += regel + std::string(rij.einde);
      }
      return rij.opslaan(t);
    };
    TijdelijkeMap map;
    SchrijfBestand(map / "Rivamo.INI", tekst({"[MAIN]", "NoTracks=0", "ConversionFrom=x",
                                              "; a comment", "", "[Other]", "A=1"}));
    Ini ini("Rivamo.INI", map.Pad());
    EXPECT_EQ(ini.LeesGetal("MAIN", "NoTracks", 9), 0) << rij.naam;
    EXPECT_EQ(ini.Lees("MAIN", "ConversionFrom", "d"), "x") << rij.naam;
    EXPECT_EQ(ini.Lees("Other", "A", "d"), "1") << rij.naam;
    ASSERT_TRUE(ini.Schrijf("MAIN", "NoTracks", "1")) << rij.naam;
    ASSERT_TRUE(ini.Schrijf("MAIN", "Language", "EN")) << rij.naam;
    ASSERT_TRUE(ini.Verwijder("MAIN", "ConversionFrom")) << rij.naam;
    ASSERT_TRUE(ini.Schrijf("New", "B", "2")) << rij.naam;
    EXPECT_EQ(LeesBestand(map / "Rivamo.INI"),
              tekst({"[MAIN]", "NoTracks=1", "; a comment", "Language=EN", "", "[Other]", "A=1",
                     "[New]", "B=2"}))
        << rij.naam;
  }
}

// Text beyond ASCII in a UTF-16 file reads as UTF-8, and what is written in UTF-8 goes back as
// UTF-16, a character outside the BMP as its surrogate pair.
TEST(Ini, Utf16TextBeyondAsciiGoesBothWays) {
  for (const bool grootEerst : {false, true}) {
    TijdelijkeMap map;
    const std::u16string voor =
        u"\uFEFF; Z\u00FCrich\r\n[MAIN]\r\nDefaultNewName=Caf\u00E9 \U0001F600\r\n";
    SchrijfBestand(map / "Rivamo.INI", Utf16(voor, grootEerst));
    Ini ini("Rivamo.INI", map.Pad());
    EXPECT_EQ(ini.Lees("MAIN", "DefaultNewName", "d"), u8"Caf\u00E9 \U0001F600");
    ASSERT_TRUE(ini.Schrijf("MAIN", "LastDirectory", u8"C:\\K\u00E4rten \U0001F5FA"));
    EXPECT_EQ(LeesBestand(map / "Rivamo.INI"),
              Utf16(voor + u"LastDirectory=C:\\K\u00E4rten \U0001F5FA\r\n", grootEerst));
  }
}

// UTF-16 that is no text (an odd byte at the end, half a surrogate pair) is read as far as it
// goes, but never rewritten: it could not be written back as it was. Nor is a value that is no
// UTF-8 written into a UTF-16 file.
TEST(Ini, Utf16ThatCannotBeWrittenBackIsLeftAlone) {
  struct Rij {
    const char* naam;
    std::string bestand;
    const char* waarde;
  };
  const std::string goed = Utf16(u"\uFEFF[MAIN]\r\nNoTracks=1\r\n", false);
  const std::vector<Rij> rijen = {
      {"odd byte at the end", goed + "x", "EN"},
      {"lone high surrogate", Utf16(u"\uFEFF[MAIN]\r\nNoTracks=1\r\nA=\xD83D\r\n", false), "EN"},
      {"lone low surrogate", Utf16(u"\uFEFF[MAIN]\r\nNoTracks=1\r\nA=\xDE00x\r\n", true), "EN"},
      {"high surrogate last", Utf16(u"\uFEFF[MAIN]\r\nNoTracks=1\r\n\xD83D", true), "EN"},
      {"value no UTF-8", goed, "\xFF"},
      {"value a UTF-8 surrogate", goed, "\xED\xA0\x80"},
  };
  for (const Rij& rij : rijen) {
    TijdelijkeMap map;
    SchrijfBestand(map / "Rivamo.INI", rij.bestand);
    Ini ini("Rivamo.INI", map.Pad());
    EXPECT_EQ(ini.LeesGetal("MAIN", "NoTracks", 9), 1) << rij.naam;
    EXPECT_FALSE(ini.Schrijf("MAIN", "Language", rij.waarde)) << rij.naam;
    if (rij.bestand != goed) {
      EXPECT_FALSE(ini.Verwijder("MAIN", "NoTracks")) << rij.naam;
    }
    EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), rij.bestand) << rij.naam;
    EXPECT_EQ(Namen(map.Pad()), std::set<std::string>{"Rivamo.INI"}) << rij.naam;
  }
}

// A private settings file stays private when it is rewritten.
TEST(Ini, RewritingKeepsTheFilesMode) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no permission bits";
#else
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\r\nNoTracks=0\r\n");
  ASSERT_EQ(::chmod((map / "Rivamo.INI").c_str(), 0600), 0);
  Ini ini("Rivamo.INI", map.Pad());
  ASSERT_TRUE(ini.Schrijf("MAIN", "NoTracks", "1"));
  struct stat st {};
  ASSERT_EQ(::stat((map / "Rivamo.INI").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[MAIN]\r\nNoTracks=1\r\n");
#endif
}

TEST(Ini, UnwritableFolderIsReportedNotFatal) {
  Ini ini("Rivamo.INI", "/nonexistent-folder-for-rivamo");
  EXPECT_FALSE(ini.Schrijf("MAIN", "Language", "NL"));
  EXPECT_EQ(ini.Lees("MAIN", "Language", "d"), "d");
}

// Whatever else carries the name is read as no file (at once, without waiting or filling memory)
// and never written.
TEST(Ini, NoRegularFileIsNeitherReadNorWritten) {
  namespace fs = std::filesystem;
  struct Rij {
    const char* naam;
    void (*maak)(const fs::path&);
  };
  const std::vector<Rij> rijen = {
      {"Rivamo.INI", [](const fs::path& pad) { fs::create_directory(pad); }},
      {"rivamo.ini", [](const fs::path& pad) { fs::create_directory(pad); }},
#ifndef _WIN32  // no FIFOs there, and links need rights a test cannot count on
      {"Rivamo.INI", [](const fs::path& pad) { ASSERT_EQ(::mkfifo(pad.c_str(), 0600), 0); }},
      {"Rivamo.INI", [](const fs::path& pad) { fs::create_symlink("/dev/zero", pad); }},
      {"Rivamo.INI", [](const fs::path& pad) { fs::create_symlink("nowhere.ini", pad); }},
#endif
  };
  for (const Rij& rij : rijen) {
    TijdelijkeMap map;
    const fs::path pad = map / rij.naam;
    rij.maak(pad);
    const fs::file_type soort = fs::symlink_status(pad).type();
    Ini ini("Rivamo.INI", map.Pad());
    EXPECT_TRUE(ini.GeenGewoonBestand()) << pad;
    EXPECT_EQ(ini.Pad(), pad);
    EXPECT_EQ(ini.Lees("MAIN", "Language", "d"), "d") << pad;
    EXPECT_EQ(ini.LeesGetal("MAIN", "NoTracks", 7), 7) << pad;
    EXPECT_FALSE(ini.Schrijf("MAIN", "Language", "NL")) << pad;
    EXPECT_FALSE(ini.Verwijder("MAIN", "ConversionFrom")) << pad;
    EXPECT_EQ(fs::symlink_status(pad).type(), soort) << pad;
    std::vector<fs::path> inhoud;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(map.Pad())) {
      inhoud.push_back(e.path());
    }
    EXPECT_EQ(inhoud, std::vector<fs::path>{pad}) << pad;
  }
}

#ifndef _WIN32
TEST(Ini, LinkToARegularFileIsRead) {
  TijdelijkeMap map;
  SchrijfBestand(map / "echt.ini", "[MAIN]\nLanguage=EN\n");
  std::filesystem::create_symlink("echt.ini", map / "Rivamo.INI");
  Ini ini("Rivamo.INI", map.Pad());
  EXPECT_FALSE(ini.GeenGewoonBestand());
  EXPECT_EQ(ini.Lees("MAIN", "Language", "d"), "EN");
}
#endif

// Keys are found in the whole lines of the first MiB only; writing keeps everything after it.
TEST(Ini, KeysAreReadFromTheFirstMiB) {
  TijdelijkeMap map;
  const std::string kop = "[MAIN]\nVoor=1\n";
  const std::string vulling(Ini::kLeesGrens - kop.size() - 4, ';');
  // "Grens=3" begins within the first MiB and ends after it.
  const std::string staart = "\nGrens=3\nNa=2\n[Other]\nA=1";
  SchrijfBestand(map / "Rivamo.INI", kop + vulling + staart);
  Ini ini("Rivamo.INI", map.Pad());
  struct Rij {
    const char* key;
    const char* verwacht;
  };
  for (const Rij& rij : {Rij{"Voor", "1"}, Rij{"Grens", "d"}, Rij{"Na", "d"}}) {
    EXPECT_EQ(ini.Lees("MAIN", rij.key, "d"), rij.verwacht) << rij.key;
  }
  EXPECT_EQ(ini.Lees("Other", "A", "d"), "d");
  ASSERT_TRUE(ini.Schrijf("MAIN", "Voor", "9"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[MAIN]\nVoor=9\n" + vulling + staart);
  // Deleting reaches the whole file.
  ASSERT_TRUE(ini.Verwijder("MAIN", "Na"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"),
            "[MAIN]\nVoor=9\n" + vulling + "\nGrens=3\n[Other]\nA=1");
}

// The limit counts the file's bytes, whatever their form. A line whose CR is the limit's last byte
// (unit) is whole unless an LF follows past it; a key added after the last line read goes before
// such a line, never between its CR and LF.
TEST(Ini, TheFirstMiBIsTheFilesOwnBytes) {
  struct Rij {
    const char* naam;
    std::string_view einde;
    bool utf16;
    bool grensGelezen;
  };
  const std::vector<Rij> rijen = {
      {"CR LF", "\r\n", false, false},
      {"CR only", "\r", false, true},
      {"UTF-16LE, CR LF", "\r\n", true, false},
      {"UTF-16LE, CR only", "\r", true, true},
  };
  for (const Rij& rij : rijen) {
    const std::string e(rij.einde);
    const std::string kop = "[MAIN]" + e + "Voor=1" + e;
    // Grens's line end begins at the limit's last byte, or its last unit after the mark.
    const std::size_t cr = rij.utf16 ? Ini::kLeesGrens / 2 - 2 : Ini::kLeesGrens - 1;
    const std::string vulling(cr - kop.size() - e.size() - 7, ';');
    const auto opslaan = [&rij](const std::string& tekst) {
      return rij.utf16 ? Utf16(MetMerk(tekst), false) : tekst;
    };
    TijdelijkeMap map;
    SchrijfBestand(map / "Rivamo.INI", opslaan(kop + vulling + e + "Grens=3" + e + "Na=2" + e));
    Ini ini("Rivamo.INI", map.Pad());
    EXPECT_EQ(ini.Lees("MAIN", "Voor", "d"), "1") << rij.naam;
    EXPECT_EQ(ini.Lees("MAIN", "Grens", "d"), rij.grensGelezen ? "3" : "d") << rij.naam;
    EXPECT_EQ(ini.Lees("MAIN", "Na", "d"), "d") << rij.naam;
    ASSERT_TRUE(ini.Schrijf("MAIN", "Neu", "1")) << rij.naam;
    const std::string grens = "Grens=3" + e;
    const std::string neu = "Neu=1" + e;
    EXPECT_EQ(
        LeesBestand(map / "Rivamo.INI"),
        opslaan(kop + vulling + e + (rij.grensGelezen ? grens + neu : neu + grens) + "Na=2" + e))
        << rij.naam;
  }
}

// Sixteen MB of lines of one key: read and deleted in one go through the file.
TEST(Ini, BigFileReadAndDeletedInLinearTime) {
  TijdelijkeMap map;
  const std::string regel = "ConversionFrom=x\n";
  std::string inhoud = "[MAIN]\nLanguage=EN\n";
  inhoud.reserve((16u << 20) + 64);
  while (inhoud.size() < (16u << 20)) {
    inhoud += regel;
  }
  inhoud += "[Other]\nA=1\n";
  SchrijfBestand(map / "Rivamo.INI", inhoud);
  inhoud.clear();
  inhoud.shrink_to_fit();
  Ini ini("Rivamo.INI", map.Pad());
  EXPECT_EQ(ini.Lees("MAIN", "Language", "d"), "EN");
  EXPECT_EQ(ini.Lees("Other", "A", "d"), "d");
  ASSERT_TRUE(ini.Verwijder("MAIN", "ConversionFrom"));
  EXPECT_EQ(LeesBestand(map / "Rivamo.INI"), "[MAIN]\nLanguage=EN\n[Other]\nA=1\n");
}

}  // namespace
}  // namespace rivamo::test
