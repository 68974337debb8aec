#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rivamo {

// What a conversion did to one route, counted on the lines the writer wrote: what the new file
// holds.
struct RouteRapport {
  std::string naam;                   // the route's own name as in the source; empty: none
  std::size_t routepunten = 0;        // route points before
  std::vector<std::string> behouden;  // the route points kept, by name ("" for one without)
  std::size_t opgenomen = 0;          // shaping points folded into the route line
  std::size_t volgpunten = 0;         // route-following points (gpxx:rpt) in the new route
  bool Veranderd() const { return opgenomen > 0; }
};

// What a conversion did to one file: its routes in file order. Empty when the writer did not run
// or the file holds no route.
struct BestandsRapport {
  bool geschreven = false;  // the writer ran to its end: the counts are those of the new file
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
      if (route.volgpunten > 0) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace rivamo
