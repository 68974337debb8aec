#include <gtest/gtest.h>

#include <string>

#include "../support/Bestanden.h"
#include "engine/Tekst.h"
#include "engine/stores/VeiligBestand.h"

namespace rivamo {
namespace {

// Both ways of writing paths are checked wherever the tests run: the Windows rules are plain
// string rules.
TEST(Pad, TheFolderOfAPathTakesANameBack) {
  struct Geval {
    PadStijl stijl;
    const char* pad;
    const char* map;
    const char* terug;  // "n.gpx" put in `map`
  };
  const auto W = PadStijl::Windows;
  const auto P = PadStijl::Posix;
  const Geval gevallen[] = {
      {P, "x.gpx", ".", "n.gpx"},
      {P, "/x.gpx", "/", "//n.gpx"},
      {P, "/a/b/x.gpx", "/a/b", "/a/b/n.gpx"},
      {P, "a/x.gpx", "a", "a/n.gpx"},
      // A backslash and a colon are parts of a Linux name.
      {P, "a\\b\\x.gpx", ".", "n.gpx"},
      {P, "C:\\x.gpx", ".", "n.gpx"},
      {P, "C:/x.gpx", "C:", "C:/n.gpx"},
      {W, "x.gpx", ".", "n.gpx"},
      {W, "C:\\x.gpx", "C:\\", "C:\\n.gpx"},
      {W, "c:/x.gpx", "c:/", "c:/n.gpx"},
      {W, "C:x.gpx", "C:", "C:n.gpx"},
      {W, "C:\\Routes\\Trip.gpx", "C:\\Routes", "C:\\Routes\\n.gpx"},
      {W, "C:\\Routes/Trip.gpx", "C:\\Routes", "C:\\Routes\\n.gpx"},
      {W, "a/b\\x.gpx", "a/b", "a/b\\n.gpx"},
      {W, "\\x.gpx", "\\", "\\n.gpx"},
      {W, "/x.gpx", "/", "/n.gpx"},
      {W, "\\\\server\\share\\x.gpx", "\\\\server\\share", "\\\\server\\share\\n.gpx"},
      // Only a letter and a colon make a drive.
      {W, "1:\\x.gpx", "1:", "1:\\n.gpx"},
      {W, ":x.gpx", ".", "n.gpx"},
  };
  for (const Geval& g : gevallen) {
    const std::string map = MapVan(g.pad, g.stijl);
    EXPECT_EQ(map, g.map) << g.pad;
    const std::string terug = PadIn(map, "n.gpx", g.stijl);
    EXPECT_EQ(terug, g.terug) << g.pad;
    EXPECT_EQ(MapVan(terug, g.stijl), map) << g.pad;
  }
}

// What a user types is cut to its width in characters, never inside one; a byte that belongs to
// no character counts as one.
TEST(Tekst, UserTextsCutInCharacters) {
  struct Geval {
    std::string tekst;
    std::size_t breedte;
    std::string gekapt;
    std::size_t tekens;  // of `tekst`
  };
  const std::string e = "\xC3\xA9";             // two bytes
  const std::string ri = "\xE6\x97\xA5";        // three bytes
  const std::string lach = "\xF0\x9F\x98\x80";  // four bytes
  const Geval gevallen[] = {
      {"abcdef", 4, "abcd", 6},
      {"abcd", 4, "abcd", 4},
      {"", 4, "", 0},
      {"a" + e + e, 2, "a" + e, 3},
      {test::Herhaal(ri, 84), 25, test::Herhaal(ri, 25), 84},
      {"a" + lach + "b", 2, "a" + lach, 3},
      {test::Herhaal(lach, 5), 5, test::Herhaal(lach, 5), 5},
      {"\x80\x80\x80", 2, "\x80\x80", 3},
      {"a\xE6\x97", 5, "a\xE6\x97", 2},  // a character cut short at the end
      {"\xE6\x97" + e, 1, "\xE6\x97", 2},
  };
  for (const Geval& geval : gevallen) {
    std::string tekst = geval.tekst;
    KapAfTekens(tekst, geval.breedte);
    EXPECT_EQ(tekst, geval.gekapt) << geval.tekst;
    EXPECT_EQ(AantalTekens(geval.tekst), geval.tekens) << geval.tekst;
  }
}

}  // namespace
}  // namespace rivamo
