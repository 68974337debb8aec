/*
 * Tests the judge of converted GPX files by building one source from fragments and a sound
 * conversion in its own layout, then deriving each faulty variant by replacing one piece of text.
 * Each case checks either that the result is sound or that a given phrase appears among the
 * reasons. Further tests cover which points count as named like a waypoint, via points, which
 * sources are judged at all, and content comparison that ignores layout. Every fragment is a
 * constant at namespace scope, so cases reuse them by concatenation.
 */
#include "tests/gezond/Gezond.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rivamo::gezond {
namespace {

// A source with three routes: one of shaping points (folded), one without route-following data
// (only renamed) and one with it on some points only (free but for name, other children and
// path). The track comes before the last route, a waypoint named like a point after the routes.
const std::string kKop =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
    "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\" creator=\"test\" "
    "version=\"1.1\">\n";
// The waypoint comes before every route, so a route point named "CAFE " in rte 1 still matches it
// after case folding and trailing-space trimming, and is therefore kept.
const std::string kWpt = "  <wpt lat=\"3\" lon=\"3\">\n    <name>Cafe</name>\n  </wpt>\n";
// Route points 1, 3 and 5 are kept: Start is first, CAFE is named like the earlier waypoint, and
// Finish is last. Shaping folds into Start and "after" folds into CAFE. The path is every point
// and every gpxx:rpt in order: (1,1), (1.1,1.1), (2,2), (2.1,2.1), and so on, so (2.1,2.1) is path
// point 4.
const std::string kRte1 =
    "  <rte>\n"
    "    <name>Trip</name>\n"
    "    <extensions><gpxx:RouteExtension><gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>"
    "<gpxx:DisplayColor>Magenta</gpxx:DisplayColor></gpxx:RouteExtension></extensions>\n"
    "    <rtept lat=\"1\" lon=\"1\"><name>Start</name><extensions><gpxx:RoutePointExtension>"
    "<gpxx:Subclass>A</gpxx:Subclass><gpxx:rpt lat=\"1.1\" lon=\"1.1\"/>"
    "</gpxx:RoutePointExtension></extensions></rtept>\n"
    "    <rtept lat=\"2\" lon=\"2\"><name>Shaping</name><extensions><gpxx:RoutePointExtension>"
    "<gpxx:Subclass>B</gpxx:Subclass><gpxx:rpt lat=\"2.1\" lon=\"2.1\"/>"
    "<gpxx:rpt lat=\"2.2\" lon=\"2.2\"><gpxx:Subclass>X</gpxx:Subclass></gpxx:rpt>"
    "</gpxx:RoutePointExtension></extensions></rtept>\n"
    "    <rtept lat=\"3\" lon=\"3\"><name>CAFE </name><extensions><gpxx:RoutePointExtension>"
    "<gpxx:Subclass>C</gpxx:Subclass></gpxx:RoutePointExtension></extensions></rtept>\n"
    "    <rtept lat=\"4\" lon=\"4\"><name>after</name><extensions><gpxx:RoutePointExtension>"
    "<gpxx:Subclass>D</gpxx:Subclass><gpxx:rpt lat=\"4.1\" lon=\"4.1\"/>"
    "</gpxx:RoutePointExtension></extensions></rtept>\n"
    "    <rtept lat=\"5\" lon=\"5\"><name>Finish</name></rtept>\n"
    "  </rte>\n";
// Has no gpxx:RoutePointExtension, so its conversion may only change the name, here to "Plain_RV".
const std::string kRte2 =
    "  <rte><name>Plain</name><rtept lat=\"8\" lon=\"8\"><sym>Flag</sym></rtept>"
    "<rtept lat=\"9\" lon=\"9\"/></rte>\n";
const std::string kTrk =
    "  <trk><name>Ride</name><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></trk>\n";
// Nameless, with a gpxx:RoutePointExtension placed directly in the first point rather than inside
// extensions. Its unchanged copy is a sound conversion, and so is folding point 7 into point 6.
const std::string kRte3 =
    "  <rte><rtept lat=\"6\" lon=\"6\"><gpxx:RoutePointExtension><gpxx:rpt lat=\"6.1\" "
    "lon=\"6.1\"/></gpxx:RoutePointExtension></rtept><rtept lat=\"7\" lon=\"7\"/>"
    "<rtept lat=\"7.5\" lon=\"7.5\"/></rte>\n";
// Matches "after" in rte 1 only when case is folded, and comes after the routes, so it does not
// keep that point.
const std::string kWpt2 = "  <wpt lat=\"9\" lon=\"9\"><name>After</name></wpt>\n";
// Six top-level elements in the order wpt, rte, rte, trk, rte, wpt. With tracks left out, five are
// expected.
const std::string kBron = kKop + kWpt + kRte1 + kRte2 + kTrk + kRte3 + kWpt2 + "</gpx>\n";

// The new file in a layout and with prefixes of its own; the XML content is what counts.
const std::string kKopUit =
    "<gpx version=\"1.1\" creator=\"test\" xmlns:g=\"http://www.garmin.com/xmlschemas/"
    "GpxExtensions/v3\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
    "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\"><!-- converted -->";
// Swapped attributes and spaces around the name text still compare equal to kWpt, because text is
// compared trimmed.
const std::string kWptUit = "<wpt lon=\"3\" lat=\"3\"><name> Cafe </name></wpt>";
// The prefix g is bound to the same namespace as gpxx, so it counts as the same element names.
// CDATA counts as plain text, and IsAutoNamed turns from true to false. Start's extension gains an
// rpt at Shaping's own position (2,2), followed by Shaping's rpts, but not Shaping's Subclass.
const std::string kConv1 =
    "<rte><name>Trip_RV</name>"
    "<extensions><g:RouteExtension><g:IsAutoNamed>false</g:IsAutoNamed>"
    "<g:DisplayColor><![CDATA[Magenta]]></g:DisplayColor></g:RouteExtension></extensions>"
    "<rtept lat=\"1\" lon=\"1\"><name>Start</name><extensions><g:RoutePointExtension>"
    "<g:Subclass>A</g:Subclass><g:rpt lat=\"1.1\" lon=\"1.1\"/><g:rpt lat=\"2\" lon=\"2\"/>"
    "<g:rpt lat=\"2.1\" lon=\"2.1\"/><g:rpt lat=\"2.2\" lon=\"2.2\"><g:Subclass>X</g:Subclass>"
    "</g:rpt></g:RoutePointExtension></extensions></rtept>"
    "<rtept lat=\"3\" lon=\"3\"><name>CAFE</name><extensions><g:RoutePointExtension>"
    "<g:Subclass>C</g:Subclass><g:rpt lat=\"4\" lon=\"4\"/><g:rpt lat=\"4.1\" lon=\"4.1\"/>"
    "</g:RoutePointExtension></extensions></rtept>"
    "<rtept lat=\"5\" lon=\"5\"><name>Finish</name></rtept></rte>";
// The same as kRte2 apart from the "_RV" name.
const std::string kConv2 =
    "<rte><name>Plain_RV</name><rtept lat=\"8\" lon=\"8\"><sym>Flag</sym></rtept>"
    "<rtept lat=\"9\" lon=\"9\"/></rte>";
const std::string kTrkUit =
    "<trk><name>Ride</name><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></trk>";
// Identical to kRte3: a nameless route gets no name at all.
const std::string kConv3 =
    "<rte><rtept lat=\"6\" lon=\"6\"><g:RoutePointExtension><g:rpt lat=\"6.1\" lon=\"6.1\"/>"
    "</g:RoutePointExtension></rtept><rtept lat=\"7\" lon=\"7\"/>"
    "<rtept lat=\"7.5\" lon=\"7.5\"/></rte>";
const std::string kWpt2Uit = "<wpt lat=\"9\" lon=\"9\"><name>After</name></wpt>";
// A CRLF after the root does not count as content.
const std::string kStaart = "</gpx>\r\n";
// Has no XML declaration; the comment inside the root is ignored.
const std::string kUit =
    kKopUit + kWptUit + kConv1 + kConv2 + kTrkUit + kConv3 + kWpt2Uit + kStaart;

// Replaces only the first occurrence. When `van` is absent, the EXPECT fails the enclosing test
// but the text is returned unchanged, so the case still runs and reports.
std::string Vervang(std::string tekst, const std::string& van, const std::string& naar) {
  const std::size_t plek = tekst.find(van);
  EXPECT_NE(plek, std::string::npos) << van;
  return plek == std::string::npos ? tekst : tekst.replace(plek, van.size(), naar);
}

// Ends every reason with a newline, giving one searchable and printable string. No reasons give an
// empty string.
std::string Samen(const std::vector<std::string>& fouten) {
  std::string samen;
  for (const std::string& f : fouten) {
    samen += f + "\n";
  }
  return samen;
}

struct Geval {
  const char* naam;
  Keuzes keuzes;
  std::string uit;
  const char* reden;  // null: sound; otherwise a part of one of the reasons
};

TEST(Gezond, JudgesEachRule) {
  const Keuzes standaard;
  // Aggregate initialisation in field order: tracks off, original off, via points left at their
  // default of false.
  const Keuzes zonderTracks{false, false};
  const Keuzes origineel{true, true};
  const std::vector<Geval> gevallen = {
      {"a correct conversion in another layout", standaard, kUit, nullptr},
      {"tracks left out", zonderTracks, Vervang(kUit, kTrkUit, ""), nullptr},
      {"originals kept, each conversion after its own", origineel,
       kKopUit + kWptUit + kRte1 + kConv1 + kRte2 + kTrkUit + kRte3 + kConv2 + kConv3 + kWpt2Uit +
           kStaart,
       nullptr},
      {"a route shaped by some points only may be folded too", standaard,
       Vervang(kUit,
               "<g:rpt lat=\"6.1\" lon=\"6.1\"/></g:RoutePointExtension></rtept><rtept "
               "lat=\"7\" lon=\"7\"/>",
               "<g:rpt lat=\"6.1\" lon=\"6.1\"/><g:rpt lat=\"7\" lon=\"7\"/>"
               "</g:RoutePointExtension></rtept>"),
       nullptr},

      {"not well-formed", standaard, kUit.substr(0, kUit.size() - 5), "not well-formed XML: line"},
      {"an unbound prefix", standaard, Vervang(kUit, "<g:Subclass>A", "<h:Subclass>A"),
       "not well-formed XML"},
      {"root attribute changed", standaard, Vervang(kUit, "creator=\"test\"", "creator=\"x\""),
       "gpx: attribute creator"},
      {"waypoint changed", standaard, Vervang(kUit, "Cafe </name>", "Cafe2</name>"),
       "wpt 1, name: text 'Cafe'"},
      {"track kept though left out", zonderTracks, kUit,
       "gpx: 5 top-level elements expected (tracks left out), the new file has 6"},
      {"track lost", standaard, Vervang(kUit, kTrkUit, ""), "trk 1"},
      {"elements out of order", standaard,
       kKopUit + kWptUit + kConv1 + kConv2 + kTrkUit + kWpt2Uit + kConv3 + kStaart, "rte 3"},
      {"a conversion before its original", origineel,
       kKopUit + kWptUit + kConv1 + kRte1 + kRte2 + kConv2 + kTrkUit + kRte3 + kConv3 + kWpt2Uit +
           kStaart,
       "top-level element 2 (rte): not rte 1 unchanged"},
      {"a conversion missing", origineel,
       kKopUit + kWptUit + kRte1 + kConv1 + kRte2 + kConv2 + kTrkUit + kRte3 + kWpt2Uit + kStaart,
       "rte 3: no conversion"},

      {"name without _RV", standaard, Vervang(kUit, "Trip_RV", "Trip"),
       "rte 1, name: 'Trip' in the conversion, expected 'Trip_RV'"},
      {"name given to a nameless route", standaard,
       Vervang(kUit, "<rte><rtept lat=\"6\"", "<rte><name>_RV</name><rtept lat=\"6\""),
       "rte 3: the conversion has a name"},
      {"other route child changed", standaard, Vervang(kUit, "Magenta", "Red"),
       "rte 1, extensions, gpxx:RouteExtension, gpxx:DisplayColor: text 'Magenta'"},
      {"IsAutoNamed may only go from true to false", standaard,
       Vervang(kUit, "<g:IsAutoNamed>false", "<g:IsAutoNamed>no"), "gpxx:IsAutoNamed: text"},
      {"path changed", standaard, Vervang(kUit, "lat=\"2.1\"", "lat=\"2.15\""),
       "rte 1: path point 4 is (2.1, 2.1) in the source, (2.15, 2.1) in the conversion"},
      {"a route without route-following data changed", standaard,
       Vervang(kUit, "<sym>Flag</sym>", ""),
       "rte 2, rtept 1: 1 child elements in the source, 0 in the new file"},
      {"a point named like an earlier waypoint dropped", standaard,
       Vervang(kUit,
               "</g:RoutePointExtension></extensions></rtept><rtept lat=\"3\" lon=\"3\">"
               "<name>CAFE</name><extensions><g:RoutePointExtension><g:Subclass>C</g:Subclass>",
               "<g:rpt lat=\"3\" lon=\"3\"/>"),
       "rte 1: 3 route points kept (rtept 1, 3, 5), the conversion has 2"},
      {"a point named like a later waypoint kept", standaard,
       Vervang(kUit, "<g:rpt lat=\"4\" lon=\"4\"/><g:rpt lat=\"4.1\" lon=\"4.1\"/>",
               "</g:RoutePointExtension></extensions></rtept><rtept lat=\"4\" lon=\"4\">"
               "<name>after</name><extensions><g:RoutePointExtension><g:Subclass>D</g:Subclass>"
               "<g:rpt lat=\"4.1\" lon=\"4.1\"/>"),
       "rte 1: 3 route points kept (rtept 1, 3, 5), the conversion has 4"},
      {"the point's own data of a dropped point copied", standaard,
       Vervang(kUit, "<g:rpt lat=\"2\" lon=\"2\"/>",
               "<g:rpt lat=\"2\" lon=\"2\"/><g:Subclass>B</g:Subclass>"),
       "rtept 1, extensions, gpxx:RoutePointExtension, child 4 (rtept 2's gpxx:rpt 1): element "
       "gpxx:rpt in the source, gpxx:Subclass in the new file"},
      {"a dropped point's position moved", standaard,
       Vervang(kUit, "<g:rpt lat=\"2\" lon=\"2\"/>", "<g:rpt lat=\"2\" lon=\"2.5\"/>"),
       "child 3 (gpxx:rpt for rtept 2): at (2, 2.5), expected (2, 2)"},
      {"a route shaped by some points changes its path", standaard,
       Vervang(kUit, "<rtept lat=\"7\" lon=\"7\"/>", ""),
       "rte 3: path point 3 is (7, 7) in the source, (7.5, 7.5) in the conversion; the path "
       "has 4 points in the source, 3 in the conversion"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Oordeel oordeel = Controleer(kBron, g.uit, g.keuzes);
    // Every case uses the well-formed kBron, so the source is always judged.
    EXPECT_TRUE(oordeel.bronGpx);
    if (g.reden == nullptr) {
      EXPECT_TRUE(oordeel.Gezond()) << Samen(oordeel.fouten);
    } else {
      // Matches a part of the joined reasons rather than the full list, so other reasons may
      // appear as well.
      EXPECT_NE(Samen(oordeel.fouten).find(g.reden), std::string::npos)
          << "expected: " << g.reden << "\ngot:\n"
          << Samen(oordeel.fouten);
    }
  }
}

// A route of three shaped points; the middle one stays when named like the waypoint before it.
TEST(Gezond, KeepsPointsNamedLikeAWaypoint) {
  // Fifty-character prefix. The names that share it and differ only after it are still treated as
  // alike.
  const std::string vijftig(50, 'n');
  struct Naam {
    std::string waypoint;
    std::string punt;  // as written in the file
    // Whether the middle point must stay; exactly one of the two outputs below is then sound.
    bool houden;
  };
  const std::vector<Naam> namen = {
      {"Cafe", "cAFE", true},
      {"Cafe", "Cafe   ", true},
      {"Cafe", " Cafe", false},
      {"Cafe", "Cafe\t", false},
      {"A  B", "A B", false},
      {"A&amp;B", "a&#38;b", true},
      {vijftig + "X", vijftig + "Y", true},
      {"Caf\xC3\xA9", "CAF\xC3\x89", false},
      {"   ", "   ", false},
  };
  for (const Naam& n : namen) {
    SCOPED_TRACE(n.punt);
    // The names are inserted raw, so entity references in them are parsed as XML.
    const auto punt = [](const std::string& lat, const std::string& naam, const std::string& rpts) {
      return "<rtept lat=\"" + lat + "\" lon=\"0\"><name>" + naam +
             "</name><gpxx:RoutePointExtension>" + rpts + "</gpxx:RoutePointExtension></rtept>";
    };
    const std::string kop =
        "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\"><wpt lat=\"0\" "
        "lon=\"0\"><name>" +
        n.waypoint + "</name></wpt><rte>";
    // The route has no name, so keeping every point unchanged is itself a candidate conversion;
    // `bewaard` is built identically.
    const std::string bron = kop + punt("1", "Start", "") + punt("2", n.punt, "") +
                             punt("3", "Finish", "") + "</rte></gpx>";
    const std::string bewaard = kop + punt("1", "Start", "") + punt("2", n.punt, "") +
                                punt("3", "Finish", "") + "</rte></gpx>";
    // Folds the middle point into Start as a gpxx:rpt at its position (2, 0).
    const std::string gevouwen = kop + punt("1", "Start", "<gpxx:rpt lat=\"2\" lon=\"0\"/>") +
                                 punt("3", "Finish", "") + "</rte></gpx>";
    EXPECT_EQ(Controleer(bron, bewaard, {}).Gezond(), n.houden)
        << Samen(Controleer(bron, bewaard, {}).fouten);
    EXPECT_EQ(Controleer(bron, gevouwen, {}).Gezond(), !n.houden)
        << Samen(Controleer(bron, gevouwen, {}).fouten);
  }
}

// With the via points kept, a point whose extensions mark it as a via point before its route
// extension stays; a shaping point, or a mark after the route extension, does not.
TEST(Gezond, KeepsViaPointsWhenAsked) {
  struct Geval {
    std::string extensies;
    bool houden;
  };
  const std::string route = "<gpxx:RoutePointExtension></gpxx:RoutePointExtension>";
  const std::vector<Geval> gevallen = {
      {"<trp:ViaPoint/>" + route, true},
      {"<trp:ShapingPoint/>" + route, false},
      {route + "<trp:ViaPoint/>", false},
      {"<x:ViaPoint xmlns:x=\"urn:other\"/>" + route, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.extensies);
    const auto punt = [](const std::string& lat, const std::string& extensies,
                         const std::string& rpts) {
      return "<rtept lat=\"" + lat + "\" lon=\"0\"><extensions>" + extensies +
             "<gpxx:RoutePointExtension>" + rpts +
             "</gpxx:RoutePointExtension></extensions></rtept>";
    };
    const std::string kop =
        "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\" "
        "xmlns:trp=\"http://www.garmin.com/xmlschemas/TripExtensions/v1\"><rte>";
    const std::string bron =
        kop + punt("1", "", "") + punt("2", g.extensies, "") + punt("3", "", "") + "</rte></gpx>";
    const std::string gevouwen =
        kop + punt("1", "", "<gpxx:rpt lat=\"2\" lon=\"0\"/>") + punt("3", "", "") + "</rte></gpx>";
    Keuzes via;
    via.viaPunten = true;
    EXPECT_EQ(Controleer(bron, bron, via).Gezond(), g.houden);
    EXPECT_EQ(Controleer(bron, gevouwen, via).Gezond(), !g.houden);
    // Without the via option, the middle point must always fold, so keeping it is never sound.
    EXPECT_FALSE(Controleer(bron, bron, {}).Gezond());
  }
}

TEST(Gezond, OnlyAWellFormedGpxSourceIsJudged) {
  struct Bron {
    std::string tekst;
    bool gpx;
  };
  const std::vector<Bron> bronnen = {
      {"<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"/>", true},
      {"<gpx xmlns=\"http://www.topografix.com/GPX/1/0\"/>", true},
      {"<gpx/>", true},
      {"<gpx xmlns=\"http://www.topografix.com/GPX/1/2\"/>", false},
      {"<kml/>", false},
      {"<gpx><wpt></gpx>", false},
      {"<x:gpx/>", false},
      {"", false},
  };
  for (const Bron& b : bronnen) {
    SCOPED_TRACE(b.tekst);
    // Judging a file against itself: a recognised source with no routes is sound, and an
    // unrecognised one is never sound.
    const Oordeel oordeel = Controleer(b.tekst, b.tekst, {});
    EXPECT_EQ(oordeel.bronGpx, b.gpx);
    EXPECT_EQ(oordeel.Gezond(), b.gpx);
  }
}

TEST(Gezond, ComparesContentNotLayout) {
  // Contains a declaration, indentation, a comment and text with inner line breaks, none of which
  // count as content.
  const std::string a =
      "<?xml version=\"1.0\"?>\n<a xmlns=\"urn:a\" xmlns:p=\"urn:p\" x=\"1\" p:y=\"2\">\n"
      "  <b>  some\n text </b>\n  <!-- note -->\n  <c/>\n</a>\n";
  EXPECT_TRUE(VergelijkInhoud(a, a).empty());
  // Different prefixes for the same namespaces, attribute order, an explicit empty element and
  // whitespace runs collapsed to single spaces all compare equal.
  EXPECT_TRUE(VergelijkInhoud(a,
                              "<q:a xmlns:q=\"urn:a\" xmlns:r=\"urn:p\" r:y=\"2\" x=\"1\">"
                              "<q:b>some text</q:b><q:c></q:c></q:a>")
                  .empty());
  // An unqualified y is a different attribute from p:y and is reported in {namespace}name form.
  // The missing c shows up as a child count, and the text differs only by the "!".
  const std::vector<std::string> anders = VergelijkInhoud(
      a, "<a xmlns=\"urn:a\" xmlns:p=\"urn:p\" x=\"1\" y=\"2\"><b>some  text!</b></a>");
  EXPECT_EQ(Samen(anders),
            "a: attribute {urn:p}y missing in the second\n"
            "a: attribute y only in the second\n"
            "a: 2 child elements in the first, 1 in the second\n"
            "a, b: text 'some text' in the first, 'some text!' in the second\n");
  // An unclosed root is reported once, naming the second document, the line and the column.
  EXPECT_EQ(Samen(VergelijkInhoud(a, "<a>")),
            "the second document is not well-formed XML: line 1, column 4: no element found\n");
}

}  // namespace
}  // namespace rivamo::gezond
