#include "shell/Verslag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rivamo::test {
namespace {

RoutePunt Punt(const std::string& naam, PuntSoort soort, bool behouden) {
  RoutePunt punt;
  punt.naam = naam;
  punt.soort = soort;
  punt.behouden = behouden;
  return punt;
}

// A route of a start and a finish kept, and folded between them `via` points the planner marked
// as via points and `vorm` others.
RouteRapport Route(std::size_t via, std::size_t vorm) {
  RouteRapport route;
  route.naam = "Trip";
  route.punten.push_back(Punt("Start", PuntSoort::Via, true));
  for (std::size_t i = 0; i < via; ++i) {
    route.punten.push_back(Punt("Stop " + std::to_string(i + 1), PuntSoort::Via, false));
  }
  for (std::size_t i = 0; i < vorm; ++i) {
    route.punten.push_back(Punt("Bend", i % 2 == 0 ? PuntSoort::Vorm : PuntSoort::Geen, false));
  }
  route.punten.push_back(Punt("Finish", PuntSoort::Via, true));
  route.routepunten = route.punten.size();
  route.behouden = {"Start", "Finish"};
  route.opgenomen = via + vorm;
  route.volgpunten = 1 + via + vorm;
  route.extensies = route.routepunten;
  return route;
}

Gedaan Omgezet(std::vector<RouteRapport> routes, bool viaPunten) {
  Gedaan gedaan{"/r/a.gpx", "/r/a R.gpx", Uitkomst::Geconverteerd, "", {}};
  gedaan.rapport.geschreven = true;
  gedaan.rapport.viaPunten = viaPunten;
  gedaan.rapport.routes = std::move(routes);
  return gedaan;
}

// Folded via points are named and counted apart from the other points, one and more in each
// language; with them not kept, one line says how to keep them.
TEST(Verslag, FoldedViaPointsAreNamedAndHowToKeepThem) {
  struct Geval {
    std::string taal;
    std::size_t via, vorm;
    bool viaPunten;
    std::vector<std::string> regels;
  };
  const std::vector<Geval> gevallen = {
      {"EN",
       2,
       1,
       false,
       {"Route Trip: 5 route points -> 2 kept (Start, Finish); 2 via points (Stop 1, Stop 2) and 1 "
        "shaping point folded into the route line; 4 route-following points",
        "2 route points that the planner marked as via points were folded into the route line. To "
        "keep them: turn on \"Keep the planner's via points\" in the settings, or give "
        "ViaPunten=ja on the command line."}},
      {"NL",
       1,
       2,
       false,
       {"Route Trip: 5 routepunten -> 2 behouden (Start, Finish); 1 viapunt (Stop 1) en 2 "
        "vormpunten opgenomen in de routelijn; 4 routevolgpunten",
        "1 routepunt dat de planner als viapunt markeerde, is opgenomen in de routelijn. Om het te "
        "behouden: zet \"Viapunten van de planner behouden\" aan in de instellingen, of geef "
        "ViaPunten=ja op de opdrachtregel."}},
      {"EN",
       1,
       0,
       true,
       {"Route Trip: 3 route points -> 2 kept (Start, Finish); 1 via point (Stop 1) folded into "
        "the route line; 2 route-following points"}},
      {"NL",
       0,
       1,
       false,
       {"Route Trip: 3 routepunten -> 2 behouden (Start, Finish); 1 vormpunt opgenomen in de "
        "routelijn; 2 routevolgpunten"}},
  };
  for (const Geval& g : gevallen) {
    const Gedaan gedaan = Omgezet({Route(g.via, g.vorm)}, g.viaPunten);
    EXPECT_EQ(RouteRegels(g.taal, gedaan), g.regels);
  }
}

// A route whose points all stay and that has no route-following points still had its extensions:
// only a route without any is "nothing changed".
TEST(Verslag, EveryPointKeptIsNoRouteWithoutExtensions) {
  Gedaan gedaan = Omgezet({Route(0, 0)}, true);
  gedaan.rapport.routes[0].volgpunten = 0;
  EXPECT_EQ(RouteRegels("EN", gedaan),
            std::vector<std::string>{"Route Trip: 2 route points -> 2 kept (Start, Finish); 0 "
                                     "shaping points folded into the route line; 0 "
                                     "route-following points"});
  EXPECT_EQ(ResultaatTekst("EN", gedaan), "Nothing changed: every route point stays");
  gedaan.rapport.routes[0].extensies = 0;
  EXPECT_EQ(RouteRegels("EN", gedaan),
            std::vector<std::string>{
                "Route Trip: nothing changed (2 route points, no route-point extensions)"});
}

// A list's table gives a converted file what was folded in all its routes, and a failed one its
// reason.
TEST(Verslag, TheReasonOfAListRow) {
  const Gedaan omgezet = Omgezet({Route(1, 0), Route(0, 3)}, false);
  EXPECT_EQ(RedenTekst("EN", omgezet),
            "1 via point (Stop 1) and 3 shaping points folded into the route line");
  EXPECT_EQ(RedenTekst("NL", omgezet),
            "1 viapunt (Stop 1) en 3 vormpunten opgenomen in de routelijn");
  const Gedaan mislukt{"/r/b.gpx", "", Uitkomst::Mislukt, "kapot", {}};
  EXPECT_EQ(RedenTekst("EN", mislukt), "kapot");
}

}  // namespace
}  // namespace rivamo::test
