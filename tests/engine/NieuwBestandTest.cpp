#include "engine/stores/NieuwBestand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/LineFile.h"
#include "engine/stores/VeiligBestand.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

// Writes `regels` as the writers do, then tries to put the file in place.
NieuwBestand::Afloop Schrijf(NieuwBestand& bestand, const std::vector<std::string>& regels,
                             XmlFout& fout) {
  LineWriter schrijver;
  schrijver.Open(bestand);
  for (const std::string& regel : regels) {
    schrijver.Voegtoe(regel);
  }
  EXPECT_EQ(schrijver.Close(), 0);
  int systeemFout = 0;
  const NieuwBestand::Afloop afloop = bestand.Plaats(fout, systeemFout);
  EXPECT_EQ(systeemFout, 0);
  return afloop;
}

std::vector<std::string> Groot() {
  std::vector<std::string> regels = {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", "<gpx>"};
  for (int i = 0; i < 100000; ++i) {  // several of the check's blocks
    regels.push_back("  <trkpt lat=\"52.1\" lon=\"5.1\"><name>caf\xE9</name></trkpt>");
  }
  regels.push_back("</gpx>");
  return regels;
}

// The previous file stays until a complete, well-formed new file takes its place; a file that is
// not well-formed never does, and says where and why.
TEST(NieuwBestand, PutInPlaceOnlyWhenCompleteAndWellFormed) {
  struct Geval {
    const char* naam;
    std::vector<std::string> regels;
    bool welgevormd;
    XmlFout fout;
  };
  const std::vector<Geval> gevallen = {
      {"small", {"<gpx>", "  <wpt/>", "</gpx>"}, true, {}},
      {"big, in another encoding", Groot(), true, {}},
      {"cut", {"<gpx>", "  <trk>", "    <trkpt/>"}, false, {4, 1, "no element found"}},
      {"mismatched", {"<gpx>", "  <rte>", "  </trk>", "</gpx>"}, false, {3, 5, "mismatched tag"}},
      {"nothing written", {}, false, {1, 1, "no element found"}},
  };
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    SchrijfBestand(map / "out.gpx", "older");
    Opruimen opruimen;
    NieuwBestand bestand(opruimen);
    bestand.Begin(map.Pad("out.gpx"));
    XmlFout fout;
    const NieuwBestand::Afloop afloop = Schrijf(bestand, geval.regels, fout);
    EXPECT_EQ(Namen(map.Pad()), std::set<std::string>{"out.gpx"}) << geval.naam;
    if (geval.welgevormd) {
      EXPECT_EQ(afloop, NieuwBestand::Afloop::Geplaatst) << geval.naam << ": " << fout.Reden;
      std::string verwacht;
      for (const std::string& regel : geval.regels) {
        verwacht += regel + "\r\n";
      }
      EXPECT_TRUE(LeesBestand(map / "out.gpx") == verwacht) << geval.naam;
    } else {
      EXPECT_EQ(afloop, NieuwBestand::Afloop::NietWelgevormd) << geval.naam;
      EXPECT_EQ(fout.Regel, geval.fout.Regel) << geval.naam;
      EXPECT_EQ(fout.Kolom, geval.fout.Kolom) << geval.naam;
      EXPECT_EQ(fout.Reden, geval.fout.Reden) << geval.naam;
      EXPECT_EQ(LeesBestand(map / "out.gpx"), "older") << geval.naam;
    }
  }
}

// The new name may be a link someone put there: the link is replaced, what it points to is not
// written.
// A large file is checked in two parts, split after a top-level element about halfway; the
// verdict and the place of a fault are those of the whole file, also where the split falls in a
// CDATA section that only the lines take for the end of an element.
TEST(NieuwBestand, ALargeFileIsCheckedInTwoPartsThatSayWhatTheWholeSays) {
  // 400 tracks of 60 points: 1.5 MB. Line 3 + 62 * t is the start of track t.
  std::vector<std::string> sporen = {"<?xml version=\"1.0\"?>",
                                     "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">"};
  for (int t = 0; t < 400; ++t) {
    sporen.push_back("  <trk>");
    for (int p = 0; p < 60; ++p) {
      sporen.push_back("    <trkpt lat=\"52.1\" lon=\"5.1\"><ele>1</ele></trkpt>");
    }
    sporen.push_back("  </trk>");
  }
  sporen.push_back("</gpx>");
  // The tracks with lines (numbered from 1) replaced.
  const auto met = [&sporen](const std::vector<std::pair<std::size_t, std::string>>& anders) {
    std::vector<std::string> regels = sporen;
    for (const auto& [regel, tekst] : anders) {
      regels[regel - 1] = tekst;
    }
    return regels;
  };
  const std::size_t spoor100 = 3 + 62 * 100;
  const std::size_t spoor300 = 3 + 62 * 300;
  struct Geval {
    const char* naam;
    std::vector<std::string> regels;
    bool welgevormd;
    XmlFout fout;
  };
  const std::vector<Geval> gevallen = {
      {"well-formed", sporen, true, {}},
      {"fault after the split",
       met({{spoor300 + 5, "    <trkpt></trk>"}}),
       false,
       {spoor300 + 5, 14, "mismatched tag"}},
      {"fault before the split",
       met({{spoor100 + 5, "    <trkpt></trk>"}}),
       false,
       {spoor100 + 5, 14, "mismatched tag"}},
      {"CDATA over the split", met({{spoor100, "  <![CDATA["}, {spoor300 - 1, "  ]]>"}}), true, {}},
      {"CDATA over the split, never closed",
       met({{spoor100, "  <![CDATA["}}),
       false,
       {sporen.size() + 1, 1, "unclosed CDATA section"}},
  };
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    Opruimen opruimen;
    NieuwBestand bestand(opruimen);
    bestand.Begin(map.Pad("out.gpx"));
    std::uint64_t grootte = 0;
    for (const std::string& regel : geval.regels) {
      grootte += regel.size() + 2;
    }
    bestand.Verwacht(grootte);
    XmlFout fout;
    const NieuwBestand::Afloop afloop = Schrijf(bestand, geval.regels, fout);
    EXPECT_TRUE(bestand.Gesplitst()) << geval.naam;
    EXPECT_EQ(afloop, geval.welgevormd ? NieuwBestand::Afloop::Geplaatst
                                       : NieuwBestand::Afloop::NietWelgevormd)
        << geval.naam << ": " << fout.Reden;
    EXPECT_EQ(fout.Regel, geval.fout.Regel) << geval.naam;
    EXPECT_EQ(fout.Kolom, geval.fout.Kolom) << geval.naam;
    EXPECT_EQ(fout.Reden, geval.fout.Reden) << geval.naam;
  }
}

TEST(NieuwBestand, ALinkInTheDestinationsPlaceIsReplacedNotFollowed) {
#ifdef _WIN32
  GTEST_SKIP() << "making a link on Windows takes a privilege the tests do not have";
#endif
  TijdelijkeMap map;
  SchrijfBestand(map / "secret.txt", "mine");
  fs::create_symlink(map / "secret.txt", map / "out.gpx");
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
  bestand.Begin(map.Pad("out.gpx"));
  XmlFout fout;
  EXPECT_EQ(Schrijf(bestand, {"<gpx/>"}, fout), NieuwBestand::Afloop::Geplaatst);
  EXPECT_EQ(LeesBestand(map / "secret.txt"), "mine");
  EXPECT_FALSE(fs::is_symlink(map / "out.gpx"));
  EXPECT_EQ(LeesBestand(map / "out.gpx"), "<gpx/>\r\n");
}

// A run killed in the middle leaves its temporary file; the next one removes it, but never the
// file of a run still writing.
TEST(NieuwBestand, LeftoversOfAKilledRunGoFilesInUseStay) {
  TijdelijkeMap map;
  const std::string folder = map.Pad().u8string();
  std::string gedood;
  // Closed as the end of a killed run closes it.
  Sluit(MaakTijdelijk(folder, gedood));
  std::string bezig;
  // Still open, as a run that is writing it has it.
  const int fd = MaakTijdelijk(folder, bezig);
  ASSERT_GE(fd, 0);
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
  bestand.Begin(map.Pad("out.gpx"));
  XmlFout fout;
  EXPECT_EQ(Schrijf(bestand, {"<gpx/>"}, fout), NieuwBestand::Afloop::Geplaatst);
  EXPECT_EQ(Namen(map.Pad()),
            (std::set<std::string>{fs::u8path(bezig).filename().u8string(), "out.gpx"}));
  Sluit(fd);
}

// A file given up (a failed or cancelled run) is removed; the previous one stays.
TEST(NieuwBestand, AbandonedFileIsRemoved) {
  TijdelijkeMap map;
  SchrijfBestand(map / "out.gpx", "older");
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
  bestand.Begin(map.Pad("out.gpx"));
  LineWriter schrijver;
  schrijver.Open(bestand);
  schrijver.Voegtoe("<gpx>");
  schrijver.Close();
  EXPECT_EQ(Namen(map.Pad()).size(), 2u);
  bestand.Verwijder();
  EXPECT_EQ(Namen(map.Pad()), std::set<std::string>{"out.gpx"});
  EXPECT_EQ(LeesBestand(map / "out.gpx"), "older");
}

// A character device is written as it is, never replaced.
TEST(NieuwBestand, ADeviceIsWrittenDirectly) {
  Opruimen opruimen;
  NieuwBestand bestand(opruimen);
#ifdef _WIN32
  const std::string apparaat = "NUL";
#else
  const std::string apparaat = "/dev/null";
#endif
  bestand.Begin(apparaat);
  XmlFout fout;
  EXPECT_EQ(Schrijf(bestand, {"<gpx/>"}, fout), NieuwBestand::Afloop::Geplaatst);
  EXPECT_EQ(SoortVan(apparaat), Soort::Apparaat);
}

}  // namespace
}  // namespace rivamo::test
