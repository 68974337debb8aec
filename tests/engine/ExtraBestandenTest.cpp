/*
 * Tests a list of paths that keeps the order paths were added in and refuses a path it already
 * holds. Equality ignores letter case and blanks at the end of a path, but not blanks at the
 * start. Blank paths are refused. Removing a path takes out that one entry and leaves the order of
 * the rest unchanged.
 */
#include "engine/stores/ExtraBestanden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rivamo {
namespace {

using Paden = std::vector<std::string>;

TEST(ExtraBestanden, PathsAreUniqueIgnoringCaseAndKeepTheirOrder) {
  ExtraBestanden e;
  EXPECT_TRUE(e.Voegtoe("/data/Zulu.gpx"));
  EXPECT_TRUE(e.Voegtoe("/data/alpha.gpx"));
  EXPECT_TRUE(e.Voegtoe("/data/Mike.GPX"));
  // Differs from "/data/Zulu.gpx" only in letter case, so it is refused and the list stays at
  // three.
  EXPECT_FALSE(e.Voegtoe("/DATA/ZULU.gpx"));
  EXPECT_FALSE(e.Voegtoe("/data/mike.gpx  "));
  EXPECT_TRUE(e.Voegtoe("/data/caf\xC3\xA9.gpx"));
  EXPECT_TRUE(e.Voegtoe("/data/CAF\xC3\x89.gpx"));  // other bytes do not fold

  EXPECT_EQ(e.Aantal(), 5u);
  EXPECT_EQ(e.Paden(), (Paden{"/data/Zulu.gpx", "/data/alpha.gpx", "/data/Mike.GPX",
                              "/data/caf\xC3\xA9.gpx", "/data/CAF\xC3\x89.gpx"}));
  EXPECT_TRUE(e.Bestaat("/data/ALPHA.gpx"));
  EXPECT_TRUE(e.Bestaat("/data/alpha.gpx "));
  EXPECT_FALSE(e.Bestaat("/data/alpha"));
  // Only blanks at the end are ignored; one at the start makes a different path.
  EXPECT_FALSE(e.Bestaat(" /data/alpha.gpx"));
}

TEST(ExtraBestanden, RemoveTakesOutOnePathAndKeepsTheOrder) {
  ExtraBestanden e;
  for (const char* p : {"/a.gpx", "/b.gpx", "/c.gpx", "/d.gpx"}) {
    ASSERT_TRUE(e.Voegtoe(p));
  }
  EXPECT_TRUE(e.Verwijder("/B.GPX"));
  // The first removal already took this path out, so the same path in other letter case finds
  // nothing.
  EXPECT_FALSE(e.Verwijder("/b.gpx"));
  EXPECT_FALSE(e.Verwijder("/x.gpx"));
  EXPECT_EQ(e.Paden(), (Paden{"/a.gpx", "/c.gpx", "/d.gpx"}));
  EXPECT_FALSE(e.Bestaat("/b.gpx"));

  // A removed path can come back, at the end.
  EXPECT_TRUE(e.Voegtoe("/b.gpx"));
  EXPECT_EQ(e.Paden(), (Paden{"/a.gpx", "/c.gpx", "/d.gpx", "/b.gpx"}));
  e.Leeg();
  EXPECT_EQ(e.Aantal(), 0u);
}

TEST(ExtraBestanden, BlankPathsAreRefused) {
  ExtraBestanden e;
  EXPECT_FALSE(e.Voegtoe(""));
  EXPECT_FALSE(e.Voegtoe("   "));
  EXPECT_EQ(e.Aantal(), 0u);
  EXPECT_FALSE(e.Bestaat(""));
  EXPECT_FALSE(e.Verwijder(""));
}

// A path is kept whole, however long: a cut path would name no file, or another one.
TEST(ExtraBestanden, LongPathsAreKeptWhole) {
  ExtraBestanden e;
  // The path is 350 characters long; its first 149 are "/", 144 'p', "/" and three 'q', a prefix
  // that must count as a path of its own.
  const std::string lang = "/" + std::string(144, 'p') + "/" + std::string(200, 'q') + ".gpx";
  EXPECT_TRUE(e.Voegtoe(lang));
  EXPECT_TRUE(e.Voegtoe(lang.substr(0, 149)));
  EXPECT_EQ(e.Paden(), (Paden{lang, lang.substr(0, 149)}));
  // Compared whole, the long path still matches its first copy and is refused.
  EXPECT_FALSE(e.Voegtoe(lang));
  EXPECT_TRUE(e.Verwijder(lang));
  EXPECT_EQ(e.Paden(), Paden{lang.substr(0, 149)});
}

}  // namespace
}  // namespace rivamo
