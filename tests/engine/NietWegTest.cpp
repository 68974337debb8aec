/*
 * Tests NietWeg, a list of (row number, count) rows. A lookup by number finds the first row added
 * with that number, and an update changes only that row.
 */
#include "engine/stores/NietWeg.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace rivamo {
namespace {

// The rows come out sorted by number, and rows with one number keep the order they were added in.
std::vector<std::pair<std::uint32_t, std::uint8_t>> Inhoud(const NietWeg& n) {
  return {n.Rijen().begin(), n.Rijen().end()};
}

TEST(NietWeg, AMissGivesZero) {
  NietWeg n;
  // Aantal with a number gives that number's count, or 0 when the number is absent.
  EXPECT_EQ(n.Aantal(7u), 0);
  n.Voegtoe(6, 5);
  n.Voegtoe(8, 25);
  EXPECT_EQ(n.Aantal(7u), 0);
  EXPECT_EQ(n.Aantal(0u), 0);
  EXPECT_FALSE(n.Bijwerken(7, 9));
  EXPECT_EQ(n.Aantal(), 2u);  // a failed update adds nothing
}

TEST(NietWeg, DuplicatesAreKeptAndALookupGivesTheFirstAdded) {
  NietWeg n;
  n.Voegtoe(12, 5);
  n.Voegtoe(3, 25);
  n.Voegtoe(12, 25);
  n.Voegtoe(12, 7);
  EXPECT_EQ(n.Aantal(), 4u);
  EXPECT_EQ(n.Aantal(12u), 5);
  EXPECT_EQ(n.Aantal(3u), 25);

  // An update changes the first row with that number only.
  EXPECT_TRUE(n.Bijwerken(12, 9));
  EXPECT_EQ(n.Aantal(12u), 9);
  EXPECT_EQ(Inhoud(n), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                           {3, 25}, {12, 9}, {12, 25}, {12, 7}}));

  // Verwijder empties the list, so a later lookup finds nothing.
  n.Verwijder();
  EXPECT_EQ(n.Aantal(), 0u);
  EXPECT_EQ(n.Aantal(12u), 0);
}

}  // namespace
}  // namespace rivamo
