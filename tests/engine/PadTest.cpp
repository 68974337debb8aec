#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace rivamo
