#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rivamo {

// A place on earth in degrees.
struct Plek {
  double lat = 0;
  double lon = 0;
};

// What the planner marked a route point as: an announced stop (a via point), a point that only
// shapes the route line (a shaping point), or nothing.
enum class PuntSoort : std::uint8_t { Geen, Via, Vorm };

// One route point of the source and what became of it.
struct RoutePunt {
  std::string naam;  // as in the source; empty: none
  PuntSoort soort = PuntSoort::Geen;
  bool behouden = false;  // still a route point: the device announces it
  Plek plek;
};

// What a conversion did to one route, counted on the lines the writer wrote: what the new file
// holds.
struct RouteRapport {
  std::string naam;                   // the route's own name as in the source; empty: none
  std::size_t routepunten = 0;        // route points before
  std::vector<std::string> behouden;  // the route points kept, by name ("" for one without)
  std::size_t opgenomen = 0;          // shaping points folded into the route line
  std::size_t volgpunten = 0;         // route-following points (gpxx:rpt) in the new route
  // Every route point of the source with a place, in order.
  std::vector<RoutePunt> punten;
  // The route's line for a picture: its route points and route-following points in order,
  // thinned to a bounded number (Routelijn); every route point is on it.
  std::vector<Plek> lijn;
  std::size_t extensies = 0;  // route-point extensions of the source
  bool Veranderd() const { return opgenomen > 0; }
  // Route points marked as via points that were folded into the route line.
  std::size_t ViaOpgenomen() const {
    std::size_t n = 0;
    for (const RoutePunt& punt : punten) {
      n += !punt.behouden && punt.soort == PuntSoort::Via ? 1 : 0;
    }
    return n;
  }
};

// What a conversion did to one file: its routes in file order. Empty when the writer did not run
// or the file holds no route.
struct BestandsRapport {
  bool geschreven = false;  // the writer ran to its end: the counts are those of the new file
  bool viaPunten = false;   // the planner's via points were to be kept
  std::vector<RouteRapport> routes;
  // A shaping point was folded into a route line; otherwise nothing changed that a device shows.
  bool Veranderd() const {
    for (const RouteRapport& route : routes) {
      if (route.Veranderd()) {
        return true;
      }
    }
    return false;
  }
  // No route had a route-point extension at all.
  bool ZonderExtensies() const {
    for (const RouteRapport& route : routes) {
      if (route.extensies > 0) {
        return false;
      }
    }
    return true;
  }
  // Route points marked as via points that were folded into a route line.
  std::size_t ViaOpgenomen() const {
    std::size_t n = 0;
    for (const RouteRapport& route : routes) {
      n += route.ViaOpgenomen();
    }
    return n;
  }
};

}  // namespace rivamo
