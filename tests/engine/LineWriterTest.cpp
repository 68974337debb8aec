#include "engine/stores/LineFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {
namespace {

using test::LeesBestand;
using test::SchrijfBestand;
using test::TijdelijkeMap;

TEST(LineWriter, WritesTextWithoutTrailingBlanksThenCrLfAfterWhatIsThere) {
  struct Geval {
    std::string tekst;
    std::string regel;
  };
  const std::vector<Geval> gevallen = {
      {"  <trk>" + std::string(2993, ' '), "  <trk>\r\n"},
      {"", "\r\n"},
      {std::string(3000, ' '), "\r\n"},
      {"x  y ", "x  y\r\n"},
      // Only byte 32 is a blank; nothing else in the text is changed.
      {"a\t", "a\t\r\n"},
      {"line\n", "line\n\r\n"},
      {"cr\r", "cr\r\r\n"},
      {"caf\xC3\xA9 \xA0", "caf\xC3\xA9 \xA0\r\n"},
      {std::string(3000, 'w'), std::string(3000, 'w') + "\r\n"},
  };

  TijdelijkeMap map;
  const std::string pad = map.Pad("out.gpx");
  SchrijfBestand(pad, "old line\n");
  std::string verwacht = "old line\n";

  LineWriter schrijver;
  schrijver.Open(pad);
  for (const Geval& g : gevallen) {
    schrijver.Voegtoe(g.tekst);
    verwacht += g.regel;
  }
  EXPECT_EQ(schrijver.Close(), 0);
  EXPECT_EQ(LeesBestand(pad), verwacht);

  // A second session goes on after the first.
  schrijver.Open(pad);
  schrijver.Voegtoe("</gpx>  ");
  EXPECT_EQ(schrijver.Close(), 0);
  EXPECT_EQ(LeesBestand(pad), verwacht + "</gpx>\r\n");
}

TEST(LineWriter, CreatesAMissingFile) {
  TijdelijkeMap map;
  const std::string pad = map.Pad("new.gpx");
  LineWriter schrijver;
  schrijver.Open(pad);
  schrijver.Voegtoe("<gpx>");
  EXPECT_EQ(schrijver.Close(), 0);
  EXPECT_EQ(LeesBestand(pad), "<gpx>\r\n");

  // Opened and closed without records: an empty file.
  const std::string leeg = map.Pad("empty.gpx");
  schrijver.Open(leeg);
  EXPECT_EQ(schrijver.Close(), 0);
  ASSERT_TRUE(std::filesystem::exists(leeg));
  EXPECT_EQ(std::filesystem::file_size(leeg), 0u);
}

TEST(LineWriter, UncreatableFileIsFatal) {
  TijdelijkeMap map;
  const std::string pad = map.Pad("no folder/out.gpx");
  LineWriter schrijver;
  try {
    schrijver.Open(pad);
    ADD_FAILURE() << "no StoreFout";
  } catch (const StoreFout& fout) {
    EXPECT_EQ(fout.Melding().Titel, "Bestands aanmaak fout");
    EXPECT_EQ(fout.Melding().Tekst,
              std::string("Fout: (") + std::strerror(ENOENT) + ") aanmaken " + pad + ".");
  }
  EXPECT_FALSE(std::filesystem::exists(pad));
}

}  // namespace
}  // namespace rivamo
