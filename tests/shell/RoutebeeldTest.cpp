#include "shell/Routebeeld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rivamo::test {
namespace {

RoutePunt Punt(const std::string& naam, PuntSoort soort, bool behouden, double lat, double lon) {
  return {naam, soort, behouden, {lat, lon}};
}

// Three points on both sides of the equator, so the middle latitude is 0 and east-west is not
// shortened: 2 degrees wide, 1 high.
RouteRapport Driehoek() {
  RouteRapport route;
  route.naam = "Driehoek";
  route.punten = {Punt("Start", PuntSoort::Geen, true, -0.5, 0),
                  Punt("Top", PuntSoort::Via, false, 0.5, 1),
                  Punt("Eind", PuntSoort::Geen, true, -0.5, 2)};
  route.lijn = {{-0.5, 0}, {0, 0.5}, {0.5, 1}, {0, 1.5}, {-0.5, 2}};
  return route;
}

void VerwachtPlek(const Beeldpunt& p, double x, double y, const std::string& wat) {
  EXPECT_NEAR(p.x, x, 1e-9) << wat;
  EXPECT_NEAR(p.y, y, 1e-9) << wat;
}

// 200 x 100 pixels with a margin of 10 leave 180 x 80 for 2 x 1 degrees: 80 pixels a degree
// (the height decides), the middle (lon 1, lat 0) at (100, 50). Start (lon 0, lat -0.5):
// x = 100 - 80 = 20, y = 50 + 40 = 90; Top (lon 1, lat 0.5): (100, 10); Eind (lon 2): (180, 90).
TEST(Routebeeld, FlagsAtTheirPixels) {
  const Routebeeld beeld = TekenRoute(Driehoek(), Weergave::Voor, 200, 100, 10);
  ASSERT_EQ(beeld.vlaggen.size(), 3u);
  VerwachtPlek(beeld.vlaggen[0].plek, 20, 90, "Start");
  VerwachtPlek(beeld.vlaggen[1].plek, 100, 10, "Top");
  VerwachtPlek(beeld.vlaggen[2].plek, 180, 90, "Eind");
  EXPECT_EQ(beeld.vlaggen[1].naam, "Top");
  // The line's (lat 0, lon 0.5) half way between Start and Top.
  ASSERT_EQ(beeld.lijn.size(), 5u);
  VerwachtPlek(beeld.lijn[1], 60, 50, "line");
  EXPECT_TRUE(beeld.stippen.empty());
}

// Names 6 pixels a character and 10 high. A flag's pole is 14 high, its cloth 10 wide: a name
// goes right of the cloth (2 pixels from it), else left of the pole (4 from it), else under the
// point (3 below it, 5 to its side), wherever no flag and no name before it is.
TEST(Routebeeld, NamesWhereNoOtherNameOrFlagIs) {
  NaamMaat maat;
  maat.breedte = [](const std::string& naam) { return 6.0 * naam.size(); };
  maat.hoogte = 10;
  struct Geval {
    const char* wat;
    std::vector<double> lon;  // on the equator
    std::vector<Beeldpunt> naamPlek;
  };
  // 420 x 100 pixels, margin 10, 2 degrees across: 200 pixels a degree, lon 0 at x 10, the points
  // at y 50, a name beside the cloth 34.5 from the top, 30 wide ("Punt1").
  const std::vector<Geval> gevallen = {
      // The last one's name would leave the picture on the right: left of it.
      {"apart", {0, 1, 2}, {{22, 34.5}, {222, 34.5}, {376, 34.5}}},
      // The second flag (x 30) stands where the first one's name would be, and left of the first
      // there is no room: under it. The second one's own name right of its cloth.
      {"close", {0, 0.1, 2}, {{15, 53}, {42, 34.5}, {376, 34.5}}},
  };
  for (const Geval& geval : gevallen) {
    RouteRapport route;
    for (std::size_t i = 0; i < geval.lon.size(); ++i) {
      route.punten.push_back(
          Punt("Punt" + std::to_string(i), PuntSoort::Geen, true, 0, geval.lon[i]));
    }
    const Routebeeld beeld = TekenRoute(route, Weergave::Na, 420, 100, 10, maat);
    ASSERT_EQ(beeld.vlaggen.size(), geval.naamPlek.size());
    for (std::size_t i = 0; i < geval.naamPlek.size(); ++i) {
      VerwachtPlek(beeld.vlaggen[i].naamPlek, geval.naamPlek[i].x, geval.naamPlek[i].y,
                   std::string(geval.wat) + " " + beeld.vlaggen[i].naam);
    }
  }
}

// Before: every route point a flag. After: the kept points flags, the folded ones dots that
// know whether they were via points.
TEST(Routebeeld, BeforeAndAfter) {
  RouteRapport route = Driehoek();
  route.punten.insert(route.punten.begin() + 1, Punt("Vorm", PuntSoort::Vorm, false, 0, 0.5));
  route.punten.insert(route.punten.begin() + 3, Punt("Kaal", PuntSoort::Geen, false, 0, 1.5));
  struct Geval {
    Weergave weergave;
    std::vector<std::string> vlaggen;
    std::vector<std::pair<std::string, bool>> stippen;
  };
  const std::vector<Geval> gevallen = {
      {Weergave::Voor, {"Start", "Vorm", "Top", "Kaal", "Eind"}, {}},
      {Weergave::Na, {"Start", "Eind"}, {{"Vorm", false}, {"Top", true}, {"Kaal", false}}},
  };
  for (const Geval& geval : gevallen) {
    const Routebeeld beeld = TekenRoute(route, geval.weergave, 200, 100, 10);
    std::vector<std::string> vlaggen;
    for (const BeeldVlag& vlag : beeld.vlaggen) {
      vlaggen.push_back(vlag.naam);
    }
    std::vector<std::pair<std::string, bool>> stippen;
    for (const BeeldStip& stip : beeld.stippen) {
      stippen.emplace_back(stip.naam, stip.via);
    }
    EXPECT_EQ(vlaggen, geval.vlaggen);
    EXPECT_EQ(stippen, geval.stippen);
  }
  // A dot where a flag was.
  const Routebeeld na = TekenRoute(route, Weergave::Na, 200, 100, 10);
  VerwachtPlek(na.stippen[1].plek, 100, 10, "Top");
}

TEST(Routebeeld, NorthIsUp) {
  const Routebeeld beeld = TekenRoute(Driehoek(), Weergave::Voor, 300, 300, 0);
  EXPECT_LT(beeld.vlaggen[1].plek.y, beeld.vlaggen[0].plek.y);
  EXPECT_LT(beeld.vlaggen[0].plek.x, beeld.vlaggen[2].plek.x);
}

// At 60 degrees a degree of longitude is half a degree of latitude long: a route 1 degree east
// and 0.5 north is as wide as it is tall, whatever the picture's shape, and centred in it.
TEST(Routebeeld, ShapesKeptAtTheRoutesLatitude) {
  RouteRapport route;
  route.punten = {Punt("Zuidwest", PuntSoort::Geen, true, 59.75, 10),
                  Punt("Noordoost", PuntSoort::Geen, true, 60.25, 11)};
  for (const auto& [breedte, hoogte] :
       std::vector<std::pair<double, double>>{{300, 300}, {600, 200}, {200, 500}}) {
    const Routebeeld beeld = TekenRoute(route, Weergave::Voor, breedte, hoogte, 20);
    const Beeldpunt zw = beeld.vlaggen[0].plek;
    const Beeldpunt no = beeld.vlaggen[1].plek;
    const double breed = no.x - zw.x;
    const double hoog = zw.y - no.y;
    EXPECT_NEAR(breed, hoog, 1e-6) << breedte << "x" << hoogte;
    EXPECT_NEAR(breed, std::min(breedte, hoogte) - 40, 1e-6) << breedte << "x" << hoogte;
    EXPECT_NEAR((zw.x + no.x) / 2, breedte / 2, 1e-9);
    EXPECT_NEAR((zw.y + no.y) / 2, hoogte / 2, 1e-9);
  }
}

// A degree of latitude is 111195 m. The bar is the longest of 1, 2 and 5 times a power of ten
// that is at most a quarter of the width.
TEST(Routebeeld, ScaleBar) {
  struct Geval {
    double graden;  // the route's extent north-south, which fills the height
    double meter;
    std::string tekst;
  };
  // 400 x 400 pixels, no margin: a quarter of the width is 100 pixels, `graden` / 4 degrees.
  const std::vector<Geval> gevallen = {
      {1, 20000, "20 km"},      // 27.8 km at most
      {0.1, 2000, "2 km"},      // 2.78 km
      {0.04, 1000, "1 km"},     // 1.11 km
      {0.03, 500, "500 m"},     // 834 m
      {0.002, 50, "50 m"},      // 55.6 m
      {20, 500000, "500 km"},   // 556 km
      {40, 1000000, "1000 km"}  // 1112 km
  };
  for (const Geval& geval : gevallen) {
    RouteRapport route;
    route.punten = {Punt("Z", PuntSoort::Geen, true, 0, 0),
                    Punt("N", PuntSoort::Geen, true, geval.graden, 0)};
    const Schaalstok stok = TekenRoute(route, Weergave::Voor, 400, 400, 0).schaal;
    EXPECT_DOUBLE_EQ(stok.meter, geval.meter) << geval.graden;
    EXPECT_EQ(stok.tekst, geval.tekst) << geval.graden;
    // 400 pixels for `graden` * 111195 m.
    EXPECT_NEAR(stok.lengte, geval.meter / (geval.graden * 111194.93 / 400), 1e-3) << geval.graden;
    EXPECT_LE(stok.lengte, 100);
  }
}

// One point, or every point in one place, is drawn in the middle at about a hundred metres
// across, with a bar that can be drawn.
TEST(Routebeeld, OnePlaceDividesByNothing) {
  RouteRapport eenPunt;
  eenPunt.punten = {Punt("Alleen", PuntSoort::Geen, true, 52, 5)};
  RouteRapport opEenPlek;
  opEenPlek.punten = {Punt("A", PuntSoort::Geen, true, 52, 5),
                      Punt("B", PuntSoort::Vorm, false, 52, 5)};
  opEenPlek.lijn = {{52, 5}, {52, 5}, {52, 5}};
  for (const RouteRapport& route : {eenPunt, opEenPlek}) {
    const Routebeeld beeld = TekenRoute(route, Weergave::Na, 300, 200, 20);
    ASSERT_FALSE(beeld.vlaggen.empty());
    VerwachtPlek(beeld.vlaggen[0].plek, 150, 100, route.punten.size() == 1 ? "one" : "same");
    for (const Beeldpunt& p : beeld.lijn) {
      VerwachtPlek(p, 150, 100, "line");
    }
    // 160 pixels for 0.001 degrees (111 m): a quarter of 300 pixels is 52 m.
    EXPECT_EQ(beeld.schaal.tekst, "50 m");
    EXPECT_TRUE(std::isfinite(beeld.schaal.lengte));
    EXPECT_GT(beeld.schaal.lengte, 0);
  }
  // Nothing at all: nothing to draw.
  RouteRapport leeg;
  EXPECT_FALSE(HeeftPlek(leeg));
  const Routebeeld niets = TekenRoute(leeg, Weergave::Voor, 300, 200, 20);
  EXPECT_TRUE(niets.lijn.empty() && niets.vlaggen.empty() && niets.stippen.empty());
  // A picture smaller than its margins still gives places.
  const Routebeeld klein = TekenRoute(Driehoek(), Weergave::Voor, 10, 10, 20);
  EXPECT_TRUE(std::isfinite(klein.vlaggen[0].plek.x));
}

// Without a line the route points stand in for it.
TEST(Routebeeld, TheRoutePointsAreTheLineWhenThereIsNone) {
  RouteRapport route = Driehoek();
  route.lijn.clear();
  const Routebeeld beeld = TekenRoute(route, Weergave::Na, 200, 100, 10);
  ASSERT_EQ(beeld.lijn.size(), 3u);
  VerwachtPlek(beeld.lijn[1], 100, 10, "Top");
}

TEST(Routebeeld, TheDotUnderThePointer) {
  const Routebeeld beeld = TekenRoute(Driehoek(), Weergave::Na, 200, 100, 10);
  ASSERT_EQ(beeld.stippen.size(), 1u);
  EXPECT_EQ(StipBij(beeld, {103, 12}, 6), std::optional<std::size_t>(0));
  EXPECT_EQ(StipBij(beeld, {110, 10}, 6), std::nullopt);
  EXPECT_EQ(StipTekst("NL", beeld.stippen[0]), "Top (viapunt, opgenomen in de routelijn)");
  EXPECT_EQ(StipTekst("EN", {{}, "", false}), "(no name) (folded into the route line)");
}

// The routes to choose from: those with a place, named after their file and themselves.
TEST(Routebeeld, TheRoutesOfARun) {
  Gedaan a{"/r/a.gpx", "/r/a R.gpx", Uitkomst::Geconverteerd, "", {}};
  a.rapport.routes = {Driehoek(), RouteRapport{}, Driehoek()};
  a.rapport.routes[2].naam.clear();
  const Gedaan b{"/r/b.gpx", "", Uitkomst::Mislukt, "kapot", {}};
  const std::vector<Gedaan> run = {a, b};
  const std::vector<BeeldRoute> routes = RoutesMetPlek("EN", run);
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[0].titel, "a.gpx \xE2\x80\x94 Driehoek");
  EXPECT_EQ(routes[1].titel, "a.gpx \xE2\x80\x94 (no name)");
  EXPECT_EQ(routes[1].route, &run[0].rapport.routes[2]);
  EXPECT_EQ(routes[1].bron, "/r/a.gpx");
  EXPECT_TRUE(RoutesMetPlek("NL", {b}).empty());
}

TEST(Routebeeld, ThePicturesName) {
  struct Geval {
    std::string bron;
    std::string route;
    std::string naam;
  };
  const std::vector<Geval> gevallen = {
      {"/r/trips.gpx", "Hoge Venen", "/r/Hoge Venen.png"},
      {"/r/trips.gpx", "", "/r/trips.png"},
      {"/r/trips.gpx", "  ", "/r/trips.png"},
      {"trips.gpx", "A/B", "A_B.png"},
      {"/r/.gpx", "", "/r/.gpx.png"},
  };
  for (const Geval& geval : gevallen) {
    EXPECT_EQ(AfbeeldingNaam(geval.bron, geval.route), geval.naam) << geval.bron;
  }
  EXPECT_EQ(MetPng("/r/x"), "/r/x.png");
  EXPECT_EQ(MetPng("/r/x.PNG"), "/r/x.PNG");
}

}  // namespace
}  // namespace rivamo::test
