/*
 * Checks how the waypoint store keys names. A table-driven case adds two names and expects the
 * second refused as Dubbel exactly when both agree on their first 50 characters, once trailing
 * blanks are dropped and ASCII letters are folded. A second test shows that names blank in their
 * first 50 characters are accepted but never found. A third shows that Verwijder empties the
 * table, so a name can be added again.
 */
#include "engine/stores/Waypoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rivamo {
namespace {

using Uitkomst = Waypoint::Uitkomst;

TEST(Waypoint, NamesAreUniqueByTheirKey) {
  const std::string vijftig(50, 'n');
  struct Geval {
    const char* naam;
    std::string eerste;
    std::string tweede;
    bool dubbel;  // the second is refused, and found by its own spelling
  };
  const std::vector<Geval> gevallen = {
      {"same name", "Home", "Home", true},
      {"ASCII letter case is ignored", "Start Point", "sTART pOINT", true},
      {"only the first 50 characters count", vijftig + "X", vijftig + "Y", true},
      {"a 50-character name equals its longer form", vijftig, vijftig + "tail", true},
      {"the 50th character counts", std::string(49, 'n') + "a", std::string(49, 'n') + "b", false},
      {"trailing blanks are ignored", "Home", "Home   ", true},
      {"blanks cut into the first 50 are trailing", "Home", "Home" + std::string(46, ' ') + "X",
       true},
      {"leading blanks count", "Home", " Home", false},
      {"a tab is no blank", "Home", "Home\t", false},
      {"non-letters do not fold", "a[", "A{", false},
      {"non-ASCII bytes compare as they are", "Caf\xC3\xA9", "CAF\xC3\x89", false},
      {"Latin-1 bytes do not fold", "\xE9t\xE9", "\xC9T\xC9", false},
      {"ASCII folds beside non-ASCII bytes", "Caf\xC3\xA9", "cAF\xC3\xA9", true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh store for each case, so every case starts empty and the expected counts of 1 or 2
    // are exact.
    Waypoint w;
    EXPECT_EQ(w.Voegtoe(g.eerste), Uitkomst::Toegevoegd);
    EXPECT_EQ(w.Bestaat(g.tweede), g.dubbel);
    // When the names clash the store keeps one entry, so Aantal stays 1 and both spellings reach
    // it through the shared key.
    EXPECT_EQ(w.Voegtoe(g.tweede), g.dubbel ? Uitkomst::Dubbel : Uitkomst::Toegevoegd);
    EXPECT_EQ(w.Aantal(), g.dubbel ? 1u : 2u);
    EXPECT_TRUE(w.Bestaat(g.eerste));
    EXPECT_TRUE(w.Bestaat(g.tweede));
  }
}

TEST(Waypoint, BlankNamesAreNotInTheKey) {
  Waypoint w;
  // Every blank name is accepted, even after an earlier blank one, so blank names never collide as
  // duplicates.
  for (const char* blank : {"", "   ", "", " "}) {
    EXPECT_EQ(w.Voegtoe(blank), Uitkomst::Toegevoegd) << "[" << blank << "]";
  }
  for (const char* blank : {"", "  "}) {
    EXPECT_FALSE(w.Bestaat(blank)) << "[" << blank << "]";
  }
  // A name of 50 blanks followed by text is blank in its first 50 characters.
  const std::string verborgen = std::string(50, ' ') + "Hidden";
  EXPECT_EQ(w.Voegtoe(verborgen), Uitkomst::Toegevoegd);
  // The second add of the same hidden name is also expected to succeed, because a name blank in
  // its first 50 characters has no key to clash on.
  EXPECT_EQ(w.Voegtoe(verborgen), Uitkomst::Toegevoegd);
  EXPECT_FALSE(w.Bestaat(verborgen));
  EXPECT_FALSE(w.Bestaat("Hidden"));
}

TEST(Waypoint, RemoveEmptiesTheTable) {
  Waypoint w;
  EXPECT_EQ(w.Voegtoe("Alpha"), Uitkomst::Toegevoegd);
  EXPECT_EQ(w.Voegtoe("Beta"), Uitkomst::Toegevoegd);
  w.Verwijder();
  EXPECT_FALSE(w.Bestaat("alpha"));
  EXPECT_EQ(w.Aantal(), 0u);
  // After Verwijder, ALPHA is accepted again, and lower-case alpha then clashes with it, so the
  // folding still holds on the emptied table.
  EXPECT_EQ(w.Voegtoe("ALPHA"), Uitkomst::Toegevoegd);
  EXPECT_EQ(w.Voegtoe("alpha"), Uitkomst::Dubbel);
}

}  // namespace
}  // namespace rivamo
