#include "engine/stages/PlannerIndeling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rivamo {
namespace {

constexpr const char* kKop =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx creator=\"Garmin Desktop App\" "
    "xmlns=\"http://www.topografix.com/GPX/1/1\" "
    "xmlns:gpxtrx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\" "
    "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\">";

// Every line after the planner's own first line (the declaration and the root on one line).
bool Past(const std::string& regel) {
  PlannerIndeling indeling;
  EXPECT_TRUE(indeling.Past(kKop));
  return indeling.Past(regel);
}

TEST(PlannerIndeling, TheLinesOfThePlannerPass) {
  const std::vector<std::string> regels = {
      "",
      "   ",
      "  <rte>",
      "    <name>Trip &amp; back</name>",
      "      <gpxx:rpt lat=\"52.1\" lon=\"5.1\"/>",
      "    <rtept lat=\"52.1\" lon=\"5.1\">",
      "    <bounds maxlat=\"1\" minlat='2' />",
      "      <gpxx:WaypointExtension "
      "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\">",
      "    <desc>A text over lines,",  // its text goes on on the next lines
      "and on",
      "to here ></desc>",
      "\n    <cmt>joined with the empty line before it</cmt>",  // as layout 1 reads it
      "  </rtept>",
      "    <name/>",
      "        <trp:ViaPoint>",
  };
  for (const std::string& regel : regels) {
    EXPECT_TRUE(Past(regel)) << regel;
  }
}

TEST(PlannerIndeling, OtherLinesAskForTheNewLayout) {
  const std::vector<std::string> regels = {
      "  <rtept lat=\"1\" lon=\"2\"><name>A</name>",  // a point and its name on one line
      "  </name></rtept>",
      "  <wpt lat=\"1\" lon=\"2\"/><wpt lat=\"3\" lon=\"4\"/>",
      "  <rtept",                   // attributes on lines of their own
      "  <rtept lat=\"1\" x=\"a>",  // a ">" in a value that goes on on the next line
      "  <rtept lon=\"2\" lat=\"1\">",
      "  <!-- a comment -->",
      "  <desc><![CDATA[<trk>]]></desc>",
      "  <?instruction?>",
      "  <name>&#87;</name>",
      "  <name lang=\"nl\">A</name>",
      "  <rte/>",
      "  <gpxtrx:RoutePointExtension>",
      "  <RoutePointExtension xmlns=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\">",
      "  <x xmlns:gpxx=\"urn:other\">",
      "  <wpt lat=\"1\" lon=\"2\" note=\"" + std::string(1000, 'n') + "\">",
  };
  for (const std::string& regel : regels) {
    EXPECT_FALSE(Past(regel)) << regel;
  }
}

TEST(PlannerIndeling, TheGpxNamespaceUnderAPrefix) {
  PlannerIndeling indeling;
  EXPECT_TRUE(indeling.Past("<?xml version=\"1.0\"?>"));
  EXPECT_TRUE(indeling.Past("<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\">"));
  EXPECT_FALSE(indeling.Past("  <g:rte>"));
}

// With the via points read, the trip extensions must be found under "trp": another binding of
// either is laid out anew. Without them, no binding of the trip extensions matters.
TEST(PlannerIndeling, TheTripExtensionsWhenViaPointsAreRead) {
  const std::string trip = "http://www.garmin.com/xmlschemas/TripExtensions/v1";
  struct Geval {
    std::string wortel;
    std::string regel;
    bool metVia;
  };
  const std::vector<Geval> gevallen = {
      {"<gpx xmlns:trp=\"" + trip + "\">", "  <trp:ViaPoint>", true},
      {"<gpx xmlns:t=\"" + trip + "\">", "  <t:ViaPoint>", false},
      {"<gpx xmlns:trp=\"urn:other\">", "  <trp:ViaPoint>", false},
      {"<gpx>", "  <ViaPoint xmlns=\"" + trip + "\">", false},
      {"<gpx>", "  <t:ViaPoint xmlns:t=\"" + trip + "\">", false},
  };
  for (const Geval& geval : gevallen) {
    for (const bool viaPunten : {false, true}) {
      PlannerIndeling indeling(viaPunten);
      const bool past = indeling.Past(geval.wortel) && indeling.Past(geval.regel);
      // The default namespace other than GPX's is laid out anew either way.
      const bool verwacht =
          viaPunten ? geval.metVia : geval.regel.find(" xmlns=") == std::string::npos;
      EXPECT_EQ(past, verwacht) << geval.wortel << geval.regel << " via " << viaPunten;
    }
  }
}

TEST(PlannerIndeling, TheDeclarationOnlyOnTheFirstLine) {
  PlannerIndeling indeling;
  EXPECT_TRUE(indeling.Past("<gpx>"));
  EXPECT_FALSE(indeling.Past("<?xml version=\"1.0\"?>"));
}

}  // namespace
}  // namespace rivamo
