#pragma once

#include <cstddef>
#include <vector>

#include "engine/Rapport.h"

namespace rivamo {

// A route's line for a picture, thinned as its points come, so that it takes a bounded number of
// points however long the route is: a point nearer to the last one kept than the tolerance is left
// out, and whenever more than kLijnPunten points are kept, the tolerance grows with the line's
// extent and the line is thinned again. Distances are measured as the picture shows them (north
// up, east-west shrunk by the latitude). Route points always stay, and so does the last point.
class Routelijn {
 public:
  static constexpr std::size_t kLijnPunten = 2000;
  // The lines of a file's routes together keep about this many points that are no route point,
  // and each line at least kMinstePunten of them.
  static constexpr std::size_t kBestandPunten = 16384;
  static constexpr std::size_t kMinstePunten = 64;

  void Voegtoe(Plek plek, bool routepunt);
  // The line so far; the line starts anew after it.
  std::vector<Plek> Neem();
  // After the last route's line was added: the lines are thinned to a share each of
  // kBestandPunten, so the report of a file of many routes takes no more room than one of a few.
  static void Beperk(std::vector<RouteRapport>& routes);

 private:
  struct Punt {
    Plek plek;
    bool routepunt;
  };
  double Afstand(const Plek& a, const Plek& b) const;
  void Dunner();

  std::vector<Punt> punten_;
  std::size_t vrij_ = 0;  // kept points that are no route point
  Plek laatste_;          // the last point added, kept or not
  bool laatsteWeg_ = false;
  double breedteSchaal_ = 1;
  double tolerantie_ = 0;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace rivamo
