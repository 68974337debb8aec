/*
 * Tests a table of text rows kept in one work file. The table is opened in one of three modes:
 * adding, reading, or an update pass that reads rows and may change each one. Adding numbers each
 * row one past the highest number the file already holds. Volgende walks the rows in number order,
 * and Haal fetches a row by its number. Close returns 0 when the session ended well. The fixture's
 * helpers each open their own Gegevens on the same path, so whatever a session wrote must be in
 * the file once Close returns.
 */
#include "engine/stores/Gegevens.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {
namespace {

using test::TijdelijkeMap;

// A plain copy of a row's three fields, so whole tables can be compared with EXPECT_EQ.
struct Rij {
  std::uint32_t id;
  std::string tekst;
  std::uint8_t merk;
  bool operator==(const Rij& o) const { return id == o.id && tekst == o.tekst && merk == o.merk; }
};

// Used by gtest to print a row in a failure message: it shows the length and only the first 40
// characters, since texts here reach 5000 characters.
void PrintTo(const Rij& r, std::ostream* os) {
  *os << "{" << r.id << ", " << r.tekst.size() << " chars \"" << r.tekst.substr(0, 40)
      << (r.tekst.size() > 40 ? "..." : "") << "\", " << int{r.merk} << "}";
}

class GegevensTest : public ::testing::Test {
 protected:
  TijdelijkeMap map_;
  // Initialised after map_ because members are built in declaration order, so the folder exists
  // before its path is taken.
  const std::string werk_ = map_.Pad("Rivamo.tmp");

  // Adds rows in one session and returns the numbers the table gave them.
  std::vector<std::uint32_t> VoegToe(const std::vector<std::string>& teksten,
                                     std::uint8_t merk = 0) {
    Gegevens g(werk_);
    g.Open(Gegevens::Modus::Toevoegen);
    std::vector<std::uint32_t> ids;
    for (const std::string& t : teksten) {
      GegevensRij rij;
      rij.GegevensID = 77;  // the table numbers rows whatever the buffer held
      rij.Tekst = t;
      rij.Verwijderen = merk;
      g.Voegtoe(rij);
      // Voegtoe writes the number it gave into the row passed in, which is how the numbers are
      // collected here.
      ids.push_back(rij.GegevensID);
    }
    EXPECT_EQ(g.Close(), 0);
    return ids;
  }

  std::vector<Rij> LeesAlles() {
    Gegevens g(werk_);
    g.Open(Gegevens::Modus::Lezen);
    std::vector<Rij> rijen;
    GegevensRij rij;
    while (g.Volgende(rij)) {
      rijen.push_back({rij.GegevensID, rij.Tekst, rij.Verwijderen});
      // Gelezen counts the rows passed so far; after each row it must equal the number collected.
      EXPECT_EQ(g.Gelezen(), rijen.size());
    }
    // At the end of the pass, Aantal must equal the rows read, so the pass reached every row.
    EXPECT_EQ(g.Aantal(), rijen.size());
    EXPECT_EQ(g.Close(), 0);
    return rijen;
  }
};

TEST_F(GegevensTest, AddingNumbersRowsFromOneAndAPassReturnsThemInOrder) {
  // An empty text, a NUL byte (hence the explicit length 8), a byte that is not valid UTF-8, CR
  // LF, outer blanks and 3000 characters must all come back byte for byte.
  const std::vector<std::string> teksten = {"<gpx>",
                                            "",
                                            std::string("nul\0byte", 8),
                                            "\xFF\xC3\xA9",
                                            "cr lf\r\n",
                                            "  blanks kept  ",
                                            std::string(3000, 'm')};
  EXPECT_EQ(VoegToe(teksten), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7}));

  std::vector<Rij> verwacht;
  for (std::size_t i = 0; i < teksten.size(); ++i) {
    verwacht.push_back({static_cast<std::uint32_t>(i + 1), teksten[i], 0});
  }
  EXPECT_EQ(LeesAlles(), verwacht);

  // A later session goes on from the highest number; marks are stored as given.
  EXPECT_EQ(VoegToe({"eight", "nine"}, 1), (std::vector<std::uint32_t>{8, 9}));
  verwacht.push_back({8, "eight", 1});
  verwacht.push_back({9, "nine", 1});
  EXPECT_EQ(LeesAlles(), verwacht);
}

// A GPX line is cut by its reader; the table holds the longer lines of a file laid out anew, up
// to the width its row length can say.
TEST_F(GegevensTest, TextLongerThanARowHoldsIsCutWhenAdded) {
  // 5000 'l' comes back whole, so kRijBreedte is at least 5000. kRijBreedte 'a' followed by "bcd"
  // loses only the "bcd".
  VoegToe({std::string(5000, 'l'), std::string(kRijBreedte, 'a') + "bcd", "next"});
  EXPECT_EQ(LeesAlles(), (std::vector<Rij>{{1, std::string(5000, 'l'), 0},
                                           {2, std::string(kRijBreedte, 'a'), 0},
                                           {3, "next", 0}}));
}

TEST_F(GegevensTest, RemovingRestartsNumberingAtOne) {
  VoegToe({"a", "b", "c"});
  // Static: it needs no open table, and the next add starts numbering again at 1.
  Gegevens::Verwijder(werk_);
  EXPECT_FALSE(std::filesystem::exists(werk_));
  Gegevens::Verwijder(werk_);  // removing what is not there is no error

  EXPECT_EQ(VoegToe({"new"}), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(LeesAlles(), (std::vector<Rij>{{1, "new", 0}}));
}

TEST_F(GegevensTest, OpeningAMissingTableCreatesItEmpty) {
  // Both reading and update modes create a missing file empty. Adding afterwards still starts at
  // 1.
  for (const auto modus : {Gegevens::Modus::Lezen, Gegevens::Modus::Bijwerken}) {
    Gegevens::Verwijder(werk_);
    Gegevens g(werk_);
    g.Open(modus);
    EXPECT_TRUE(std::filesystem::exists(werk_));
    EXPECT_EQ(g.Aantal(), 0u);
    GegevensRij rij;
    EXPECT_FALSE(g.Volgende(rij));
    EXPECT_EQ(g.Close(), 0);
  }
  EXPECT_EQ(VoegToe({"first"}), (std::vector<std::uint32_t>{1}));
}

TEST_F(GegevensTest, FetchByNumber) {
  Gegevens g(werk_);
  g.Open(Gegevens::Modus::Toevoegen);
  GegevensRij rij;
  for (const char* t : {"one", "two", "three"}) {
    rij.Tekst = t;
    rij.Verwijderen = 0;
    g.Voegtoe(rij);
  }
  EXPECT_EQ(g.Aantal(), 3u);

  // Right after adding, before the table is closed.
  GegevensRij gehaald;
  ASSERT_TRUE(g.Haal(1, gehaald));
  EXPECT_EQ(gehaald.GegevensID, 1u);
  EXPECT_EQ(gehaald.Tekst, "one");

  // Adding goes on after a fetch.
  rij.Tekst = "four";
  g.Voegtoe(rij);
  EXPECT_EQ(rij.GegevensID, 4u);
  ASSERT_TRUE(g.Haal(4, gehaald));
  EXPECT_EQ(gehaald.Tekst, "four");

  // A miss clears the buffer.
  for (const std::uint32_t mis : {0u, 5u}) {
    // Filled with stale values so the test sees a miss reset all three fields. 0 lies below the
    // first number and 5 above the highest.
    gehaald = {9, "stale", 1};
    EXPECT_FALSE(g.Haal(mis, gehaald));
    EXPECT_EQ(gehaald.GegevensID, 0u);
    EXPECT_EQ(gehaald.Tekst, "");
    EXPECT_EQ(gehaald.Verwijderen, 0);
  }
  EXPECT_EQ(g.Close(), 0);
  EXPECT_EQ(LeesAlles().size(), 4u);

  // A fetch during a pass leaves the pass where it was.
  g.Open(Gegevens::Modus::Lezen);
  // The pass is at row 1 when row 3 is fetched; the next Volgende must still give row 2.
  ASSERT_TRUE(g.Volgende(rij));
  ASSERT_TRUE(g.Haal(3, gehaald));
  EXPECT_EQ(gehaald.Tekst, "three");
  ASSERT_TRUE(g.Volgende(rij));
  EXPECT_EQ(rij.GegevensID, 2u);
  EXPECT_EQ(rij.Tekst, "two");
  EXPECT_EQ(g.Close(), 0);
}

TEST_F(GegevensTest, UpdatePassChangesRowsForTheNextPass) {
  VoegToe({"<trkpt>", "<name>Long name</name>", "keep me", "mark me", "last"});

  // 2501 characters, where the row held 7, so an update may make a row much longer.
  const std::string langer = std::string(2500, 'L') + "x";
  Gegevens g(werk_);
  g.Open(Gegevens::Modus::Bijwerken);
  GegevensRij rij;
  while (g.Volgende(rij)) {
    switch (rij.GegevensID) {
      case 1:
        rij.Tekst = langer;
        g.Bijwerken(rij);
        break;
      case 2:
        rij.Tekst = "first try";
        g.Bijwerken(rij);
        rij.Tekst = "<n/>";  // the last update of a row counts
        g.Bijwerken(rij);
        break;
      case 4:
        rij.Verwijderen = 1;
        g.Bijwerken(rij);
        break;
      case 5:
        // Cut to kRijBreedte just as when adding, and the mark is stored together with the cut
        // text.
        rij.Tekst = std::string(kRijBreedte + 100, 'z');
        rij.Verwijderen = 1;
        g.Bijwerken(rij);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(g.Close(), 0);

  EXPECT_EQ(LeesAlles(), (std::vector<Rij>{{1, langer, 0},
                                           {2, "<n/>", 0},
                                           {3, "keep me", 0},
                                           {4, "mark me", 1},
                                           {5, std::string(kRijBreedte, 'z'), 1}}));
  // The update pass kept the highest number, so adding goes on at 6.
  EXPECT_EQ(VoegToe({"six"}), (std::vector<std::uint32_t>{6}));
}

TEST_F(GegevensTest, UpdatePassClosedEarlyKeepsTheRowsItDidNotReach) {
  const std::vector<std::string> teksten = {"r1", "r2", "r3", "r4", "r5"};
  // A stop of 0 reaches no row and 5 reaches all of them. Rows the pass never reached must keep
  // their old text and mark 0.
  for (const std::size_t stop : {0u, 1u, 3u, 5u}) {
    SCOPED_TRACE("closed after " + std::to_string(stop) + " rows");
    Gegevens::Verwijder(werk_);
    VoegToe(teksten);

    Gegevens g(werk_);
    g.Open(Gegevens::Modus::Bijwerken);
    GegevensRij rij;
    for (std::size_t i = 0; i < stop; ++i) {
      ASSERT_TRUE(g.Volgende(rij));
      rij.Tekst += " changed";
      rij.Verwijderen = 1;
      g.Bijwerken(rij);
    }
    EXPECT_EQ(g.Close(), 0);

    std::vector<Rij> verwacht;
    for (std::size_t i = 0; i < teksten.size(); ++i) {
      const bool veranderd = i < stop;
      verwacht.push_back({static_cast<std::uint32_t>(i + 1),
                          teksten[i] + (veranderd ? " changed" : ""),
                          static_cast<std::uint8_t>(veranderd ? 1 : 0)});
    }
    EXPECT_EQ(LeesAlles(), verwacht);
  }
}

// Several megabytes of rows, so reads and held-back writes go through many buffer fills: changed
// rows close together, and rows left alone in runs longer than a read buffer.
TEST_F(GegevensTest, LargeTableSurvivesAnUpdatePass) {
  constexpr std::uint32_t kRijen = 3000;
  auto tekst = [](std::uint32_t id) {
    // For example, id 100 gives "100" followed by 3700 % 2990 = 710 letters 'w' ('a' + 100 % 26).
    // Lengths vary from a few characters to nearly 3000.
    return std::to_string(id) + std::string((id * 37) % 2990, static_cast<char>('a' + id % 26));
  };
  std::vector<std::string> teksten;
  for (std::uint32_t id = 1; id <= kRijen; ++id) {
    teksten.push_back(tekst(id));
  }
  struct Geval {
    const char* naam;
    bool (*gewijzigd)(std::uint32_t id);
  };
  const Geval gevallen[] = {
      {"every third", [](std::uint32_t id) { return id % 3 == 0; }},
      {"a few",
       [](std::uint32_t id) { return id == 1 || id == 1200 || id == 1201 || id == kRijen; }},
      {"none", [](std::uint32_t) { return false; }},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    Gegevens::Verwijder(werk_);
    VoegToe(teksten);

    Gegevens g(werk_);
    g.Open(Gegevens::Modus::Bijwerken);
    EXPECT_EQ(g.Aantal(), kRijen);
    GegevensRij rij;
    while (g.Volgende(rij)) {
      if (geval.gewijzigd(rij.GegevensID)) {
        // The new text has a different length from the old one, often shorter, so rows shift both
        // ways in the file.
        rij.Tekst = "#" + std::to_string(rij.GegevensID) + std::string(rij.GegevensID % 700, '=');
        rij.Verwijderen = 1;
        g.Bijwerken(rij);
      }
    }
    EXPECT_EQ(g.Close(), 0);

    const std::vector<Rij> gelezen = LeesAlles();
    ASSERT_EQ(gelezen.size(), kRijen);
    for (std::uint32_t id = 1; id <= kRijen; ++id) {
      const Rij verwacht = geval.gewijzigd(id)
                               ? Rij{id, "#" + std::to_string(id) + std::string(id % 700, '='), 1}
                               : Rij{id, tekst(id), 0};
      // ASSERT stops at the first wrong row instead of reporting thousands.
      ASSERT_EQ(gelezen[id - 1], verwacht);
    }
  }
}

TEST_F(GegevensTest, UncreatableWorkFileIsFatal) {
  // The folder "no folder" does not exist, so each mode fails to create the file.
  const std::string pad = map_.Pad("no folder/Rivamo.tmp");
  for (const auto modus :
       {Gegevens::Modus::Toevoegen, Gegevens::Modus::Lezen, Gegevens::Modus::Bijwerken}) {
    SCOPED_TRACE(static_cast<int>(modus));
    Gegevens g(pad);
    try {
      g.Open(modus);
      ADD_FAILURE() << "no StoreFout";
    } catch (const StoreFout& fout) {
      // The title and text are fixed strings; the text ends with the path and a full stop.
      EXPECT_EQ(fout.Melding().Titel, "Bestands aanmaak fout");
      EXPECT_EQ(fout.Melding().Tekst, "Fout: (bestand of map bestaat niet) aanmaken " + pad + ".");
    }
  }
}

// A link in the work file's place is neither followed nor removed: the table refuses to open, and
// what the link points to stays as it was.
TEST_F(GegevensTest, ALinkInTheWorkFilesPlaceIsRefused) {
#ifdef _WIN32
  GTEST_SKIP() << "making a link on Windows takes a privilege the tests do not have";
#endif
  VoegToe({"a", "b"});
  test::SchrijfBestand(map_ / "mine.txt", "mine");
  std::filesystem::remove(werk_);
  std::filesystem::create_symlink(map_ / "mine.txt", werk_);
  // Verwijder must also leave the link in place, as the check after Close confirms.
  Gegevens::Verwijder(werk_);
  Gegevens g(werk_);
  try {
    g.Open(Gegevens::Modus::Bijwerken);
    ADD_FAILURE() << "no StoreFout";
  } catch (const StoreFout& fout) {
    EXPECT_EQ(fout.Melding().Tekst,
              "Fout: (er staat al een map, een koppeling of een bestand van een andere gebruiker, "
              "of een bestand dat Rivamo niet gemaakt heeft) aanmaken " +
                  werk_ + ".");
  }
  g.Close();
  EXPECT_TRUE(std::filesystem::is_symlink(werk_));
  EXPECT_EQ(test::LeesBestand(map_ / "mine.txt"), "mine");
}

// Row numbers must stay unique: a table that holds as many rows as it may refuses the next one.
TEST_F(GegevensTest, ARowBeyondTheLimitIsRefused) {
  Gegevens g(werk_);
  g.Open(Gegevens::Modus::Toevoegen);
  // With a limit of 2, this Voegtoe returns the new number, or 0 when the row is refused. Vol
  // turns true only after an add is refused, not as soon as the second row fills the limit.
  g.Begrens(2);
  EXPECT_EQ(g.Voegtoe("a", 0), 1u);
  EXPECT_EQ(g.Voegtoe("b", 0), 2u);
  EXPECT_FALSE(g.Vol());
  EXPECT_EQ(g.Voegtoe("c", 0), 0u);
  EXPECT_TRUE(g.Vol());
  EXPECT_EQ(g.Close(), 0);
  EXPECT_EQ(LeesAlles(), (std::vector<Rij>{{1, "a", 0}, {2, "b", 0}}));
}

}  // namespace
}  // namespace rivamo
