/*
 * Tests the line writer that adds lines to a NieuwBestand. Each text loses its trailing blanks and
 * gets CR LF, and a second Open on the same file writes after what is already there. On a full
 * device the write error is kept, Fout reports it, and Close returns it. A path that cannot be
 * created makes Open throw a StoreFout, and no file is left behind. Geschreven reads the bytes
 * back before the file is put in place.
 */
#include "engine/stores/LineFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {
namespace {

using test::TijdelijkeMap;

// What the writers wrote so far, before the file is put in place.
std::string Geschreven(NieuwBestand& bestand) {
  // Reads from offset 0 for the full size of the descriptor, so the result holds everything every
  // writer has written so far.
  const int fd = bestand.Open();
  std::uint64_t grootte = 0;
  EXPECT_TRUE(GrootteVan(fd, grootte));
  std::string uit(static_cast<std::size_t>(grootte), '\0');
  EXPECT_EQ(LeesOp(fd, uit.data(), uit.size(), 0), static_cast<std::int64_t>(uit.size()));
  return uit;
}

TEST(LineWriter, WritesTextWithoutTrailingBlanksThenCrLfAfterWhatIsThere) {
  struct Geval {
    std::string tekst;
    std::string regel;
  };
  // "x  y " gives "x  y\r\n": only the blanks at the end go. 3000 blanks give just CR LF, and 3000
  // 'w' show that a long line is not cut.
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
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
  bestand.Begin(map.Pad("out.gpx"));
  std::string verwacht;

  LineWriter schrijver;
  schrijver.Open(bestand);
  for (const Geval& g : gevallen) {
    schrijver.Voegtoe(g.tekst);
    verwacht += g.regel;
  }
  EXPECT_EQ(schrijver.Close(), 0);
  EXPECT_EQ(Geschreven(bestand), verwacht);

  // The next writer goes on after the first.
  schrijver.Open(bestand);
  // The two trailing blanks are dropped, so only "</gpx>\r\n" is added after the first writer's
  // lines.
  schrijver.Voegtoe("</gpx>  ");
  EXPECT_EQ(schrijver.Close(), 0);
  EXPECT_EQ(Geschreven(bestand), verwacht + "</gpx>\r\n");
}

TEST(LineWriter, AWriteErrorStopsTheWritingAndIsKept) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device (/dev/full)";
#endif
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
  bestand.Begin("/dev/full");
  LineWriter schrijver;
  schrijver.Open(bestand);
  // The 200000 limit only bounds the loop; the loop ends at the first error the writer reports.
  for (int i = 0; i < 200000 && schrijver.Fout() == 0; ++i) {
    schrijver.Voegtoe("<trkpt/>");
  }
  EXPECT_EQ(schrijver.Fout(), ENOSPC);
  // Close returns the kept error, not 0.
  EXPECT_EQ(schrijver.Close(), ENOSPC);
}

TEST(LineWriter, UncreatableFileIsFatal) {
  TijdelijkeMap map;
  // "no folder" does not exist in the temporary folder, so creating the file fails with a
  // not-found cause that the Dutch message names.
  const std::string pad = map.Pad("no folder/out.gpx");
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
  bestand.Begin(pad);
  LineWriter schrijver;
  try {
    schrijver.Open(bestand);
    ADD_FAILURE() << "no StoreFout";
  } catch (const StoreFout& fout) {
    EXPECT_EQ(fout.Melding().Titel, "Bestands aanmaak fout");
    EXPECT_EQ(fout.Melding().Tekst, "Fout: (bestand of map bestaat niet) aanmaken " + pad + ".");
  }
  // The failed Open leaves no file at the path.
  EXPECT_FALSE(std::filesystem::exists(pad));
}

}  // namespace
}  // namespace rivamo
