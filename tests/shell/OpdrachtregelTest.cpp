/*
 * Tests the command-line side of start-up. SplitsOpdrachtregel splits a raw command line into
 * words and drops the program's own path. LeesWoorden stores the first two words and the option
 * values in Glo, and PasWoordenToe turns them into source, destination and stored choices, so it
 * must run after LeesWoorden. The file also tests StandaardNaamOpdrachtregel and the "/open"
 * hand-over that Opstarten does from a file manager.
 */
#include "shell/Opdrachtregel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/TestPlatform.h"
#include "shell/Naamgeving.h"
#include "shell/Opstarten.h"

namespace rivamo::test {
namespace {

// Spaces inside a word survive only between quotes. "C:\\My Routes" without quotes splits into two
// words, and a "/" after "C:" starts a new word, "/Routes".
TEST(Woorden, RawCommandLineSplit) {
  struct Geval {
    std::string regel;
    std::vector<std::string> woorden;
  };
  const std::vector<Geval> gevallen = {
      {"rivamo", {}},
      {"  rivamo.exe  route.gpx   out.gpx  ", {"route.gpx", "out.gpx"}},
      {"\"C:\\Program Files\\Rivamo\\rivamo.exe\" \"C:\\My Routes\\route.gpx\" Tracks=No",
       {"C:\\My Routes\\route.gpx", "Tracks=No"}},
      {"rivamo C:\\My Routes\\route.gpx", {"C:\\My", "Routes\\route.gpx"}},
      // "/" ends a word that holds a character, and may begin one.
      {"rivamo C:/Routes/route.gpx", {"C:", "/Routes", "/route.gpx"}},
      {"rivamo /? //x", {"/?", "/", "/x"}},
      {"rivamo \"a\"/b", {"a", "/b"}},
      // The program's own path keeps its "/".
      {"C:/Tools/rivamo.exe route.gpx", {"route.gpx"}},
      // Blanks and one comma after a word; a second comma stands for an empty word.
      {"rivamo a,b , c", {"a", "b", "c"}},
      {"rivamo,a,,b,", {"a", "", "b"}},
      {"rivamo\ta\tb\r\n", {"a", "b"}},
      {"rivamo a\001b", {"a", "b"}},
      // Quotes switch quoting on and off anywhere; inside them "" is one quote.
      {"rivamo \"a/b, c\" x\"y z\"w", {"a/b, c", "xy zw"}},
      {"rivamo \"say \"\"hi\"\"\" \"\" \"open end", {"say \"hi\"", "", "open end"}},
      {"rivamo \"R\xC3\xBCte \xC3\xA9\xC3\xA9n.gpx\"", {"R\xC3\xBCte \xC3\xA9\xC3\xA9n.gpx"}},
  };
  for (const Geval& geval : gevallen) {
    EXPECT_EQ(SplitsOpdrachtregel(geval.regel), geval.woorden) << geval.regel;
  }
}

// Values are lowercased and cut to a fixed width: Tracks keeps 5 characters ("nonsense" to
// "nonse") and OrgRoute keeps 4 ("nooit" to "nooi"). Only the first occurrence of a key counts.
// "/Tracks" and "XTracks" are not that key.
TEST(Woorden, OptionValuesLowerCasedAndCut) {
  struct Geval {
    std::vector<std::string> woorden;
    std::string tracks;
    std::string orgRoute;
  };
  const std::vector<Geval> gevallen = {
      {{"r.gpx", "TRACKS=NEE"}, "nee", ""},
      {{"r.gpx", "out.gpx", "OrgRoute=Ja", "Tracks=Yes"}, "yes", "ja"},
      {{"r.gpx", "Tracks=nonsense", "OrgRoute=nooit"}, "nonse", "nooi"},
      {{"r.gpx", "Tracks=no", "Tracks=ja"}, "no", ""},  // the first word counts
      {{"r.gpx", "/Tracks=no", "XTracks=no"}, "", ""},
      // The widths count characters.
      {{"r.gpx", "Tracks=n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9!",
        "OrgRoute=j\xC3\xA4\xF0\x9F\x98\x80\xC3\xA4!"},
       "n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "j\xC3\xA4\xF0\x9F\x98\x80\xC3\xA4"},
  };
  for (const Geval& geval : gevallen) {
    Glo glo;
    LeesWoorden(glo, geval.woorden);
    EXPECT_EQ(glo.TracksWaarde, geval.tracks) << geval.woorden[1];
    EXPECT_EQ(glo.OrgRouteWaarde, geval.orgRoute) << geval.woorden[1];
    // The first two words are kept as they are, whether they are names or options.
    EXPECT_EQ(glo.Parameter1, geval.woorden[0]);
    EXPECT_EQ(glo.Parameter2, geval.woorden[1]);
  }
}

// Unknown values such as "maybe" or "?" leave the stored choice alone. "Tracks=yes" sets TrackUit
// to 0. A second word holding "/" is not taken as the destination, so the default name is used.
TEST(Woorden, DestinationAndOptionsApplied) {
  TijdelijkeMap map;
  const std::string bron = (map / "Trip.GPX").string();
  SchrijfBestand(bron, "x");
  struct Geval {
    std::vector<std::string> woorden;
    std::string doel;
    std::uint8_t trackUit;
    std::uint8_t beideRoutes;
    std::uint8_t viaPunten;
  };
  const std::string standaard = (map / "Trip").string() + " Rivamoged.gpx";
  const std::vector<Geval> gevallen = {
      {{bron}, standaard, 1, 1, 1},  // the stored choices stay
      {{bron, "out.gpx", "OrgRoute=nee"}, "out.gpx", 1, 0, 1},
      {{bron, "Tracks=yes"}, standaard, 0, 1, 1},
      {{bron, "/data/Tracks/out.gpx"}, standaard, 1, 1, 1},
      {{bron, "x.gpx", "OrgRoute=maybe", "Tracks=?", "ViaPunten=?"}, "x.gpx", 1, 1, 1},
      {{bron, "ViaPunten=NO"}, standaard, 1, 1, 0},
      {{bron, "out.gpx", "viapunten=nee", "ViaPunten=ja"}, "out.gpx", 1, 1, 0},
  };
  for (const Geval& geval : gevallen) {
    Glo glo;
    // Every stored choice starts at 1, so any option that takes effect shows up as a 0.
    glo.TrackUit = 1;
    glo.BeideRoutes = 1;
    glo.ViaPunten = 1;
    LeesWoorden(glo, geval.woorden);
    ASSERT_TRUE(PasWoordenToe(glo));
    EXPECT_EQ(glo.Import, bron);
    EXPECT_EQ(glo.Export, geval.doel);
    EXPECT_EQ(glo.TrackUit, geval.trackUit);
    EXPECT_EQ(glo.BeideRoutes, geval.beideRoutes);
    EXPECT_EQ(glo.ViaPunten, geval.viaPunten) << geval.woorden.back();
  }
}

// A default text with trailing blanks loses them ("Rivamoged   " gives " Rivamoged"). A name
// without ".gpx" is kept whole before the text.
TEST(Naamgeving, CommandLineDefaultName) {
  EXPECT_EQ(StandaardNaamOpdrachtregel("/r/a.gpx.gpx", "Rivamoged.gpx"), "/r/a Rivamoged.gpx");
  EXPECT_EQ(StandaardNaamOpdrachtregel("/r/x.gpxdir/t.gpx", "Rivamoged.gpx"),
            "/r/x.gpxdir/t Rivamoged.gpx");  // never cut inside a folder name
  EXPECT_EQ(StandaardNaamOpdrachtregel("/r/Trip.GpX", "Rivamoged   "), "/r/Trip Rivamoged");
  EXPECT_EQ(StandaardNaamOpdrachtregel("/r/route.txt", "Rivamoged.gpx"),
            "/r/route.txt Rivamoged.gpx");
}

// "Open with" hands the file over behind "/open": the main window opens with it chosen, whole
// (beyond the width of a command-line word), and nothing is converted at once.
TEST(Woorden, OpenWithOpensTheMainWindowWithTheFileChosen) {
  // Records the file handed to the main window instead of showing one, and reports success.
  struct Bureaublad : TestPlatform {
    bool ToonHoofdScherm(Glo& /*glo*/, Stores& /*stores*/, const std::string& teOpenen) override {
      gekozen.push_back(teOpenen);
      return true;
    }
    std::vector<std::string> gekozen;
  };
  TijdelijkeMap map;
  const std::string route = map.Pad("route.gpx");
  SchrijfBestand(route, "<gpx/>");
  // 220 characters, far beyond the width a command-line word is cut to, to show that "/open"
  // passes the path whole.
  const std::string lang = map.Pad(std::string(220, 'x') + ".gpx");
  const std::vector<std::pair<std::vector<std::string>, std::string>> gevallen = {
      {{"/open", route}, route},
      {{"/OPEN", lang}, lang},
      {{"/open"}, ""},
      {{}, ""},
  };
  // In each case start-up ends with kGeconverteerd, and the main window is shown once with the
  // expected file, or with an empty one when none was given. No progress window and no options are
  // shown.
  for (const auto& [woorden, gekozen] : gevallen) {
    Glo glo;
    Stores stores;
    stores.WerkBestand = map.Pad("Rivamo.tmp");
    Bureaublad platform;
    EXPECT_EQ(Opstarten(glo, stores, platform, woorden), kGeconverteerd);
    EXPECT_EQ(platform.gekozen, std::vector<std::string>{gekozen});
    EXPECT_TRUE(platform.passen.empty());
    EXPECT_TRUE(platform.opties.empty());
  }
  // Opening with a file chosen converts nothing by itself.
  EXPECT_FALSE(std::filesystem::exists(map / "route Rivamoged.gpx"));
}

}  // namespace
}  // namespace rivamo::test
