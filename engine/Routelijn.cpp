#include "engine/Routelijn.h"

#include <algorithm>
#include <cmath>

namespace rivamo {

namespace {
constexpr double kGraad = 3.14159265358979323846 / 180;

// Walks a route's line and says of each point whether it is one of the route's points: they are
// all on it, in order.
class Routepunten {
 public:
  explicit Routepunten(const RouteRapport& route) : punten_(route.punten) {}
  bool Is(const Plek& plek) {
    while (volgende_ < punten_.size() && !(std::isfinite(punten_[volgende_].plek.lat) &&
                                           std::isfinite(punten_[volgende_].plek.lon))) {
      ++volgende_;
    }
    if (volgende_ < punten_.size() && punten_[volgende_].plek.lat == plek.lat &&
        punten_[volgende_].plek.lon == plek.lon) {
      ++volgende_;
      return true;
    }
    return false;
  }

 private:
  const std::vector<RoutePunt>& punten_;
  std::size_t volgende_ = 0;
};

std::size_t Vrij(const RouteRapport& route) {
  Routepunten routepunten(route);
  std::size_t vrij = 0;
  for (const Plek& plek : route.lijn) {
    vrij += routepunten.Is(plek) ? 0 : 1;
  }
  return vrij;
}

// Keeps every route point, the last point and every `stap`-th of the others.
void Dun(RouteRapport& route, std::size_t stap) {
  Routepunten routepunten(route);
  std::vector<Plek>& lijn = route.lijn;
  std::size_t uit = 0;
  std::size_t vrij = 0;
  for (std::size_t i = 0; i < lijn.size(); ++i) {
    if (routepunten.Is(lijn[i]) || vrij++ % stap == 0 || i + 1 == lijn.size()) {
      lijn[uit++] = lijn[i];
    }
  }
  lijn.resize(uit);
  lijn.shrink_to_fit();
}

std::size_t MachtVanTwee(std::size_t n) {
  std::size_t macht = 1;
  while (macht < n) {
    macht *= 2;
  }
  return macht;
}
}  // namespace

double Routelijn::Afstand(const Plek& a, const Plek& b) const {
  return std::hypot((a.lon - b.lon) * breedteSchaal_, a.lat - b.lat);
}

void Routelijn::Voegtoe(Plek plek, bool routepunt) {
  if (!std::isfinite(plek.lat) || !std::isfinite(plek.lon)) {
    return;
  }
  const double x = plek.lon;
  if (punten_.empty()) {
    breedteSchaal_ = std::max(std::cos(plek.lat * kGraad), 0.01);
    minX_ = maxX_ = x;
    minY_ = maxY_ = plek.lat;
  } else {
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, plek.lat);
    maxY_ = std::max(maxY_, plek.lat);
  }
  laatste_ = plek;
  if (!routepunt && !punten_.empty() && Afstand(punten_.back().plek, plek) < tolerantie_) {
    laatsteWeg_ = true;
    return;
  }
  laatsteWeg_ = false;
  punten_.push_back({plek, routepunt});
  vrij_ += routepunt ? 0 : 1;
  if (vrij_ > kLijnPunten) {
    Dunner();
  }
}

// A point on the screen is a few thousandths of the line's extent; each round doubles it until
// half the room is free again.
void Routelijn::Dunner() {
  const double omvang = std::hypot((maxX_ - minX_) * breedteSchaal_, maxY_ - minY_);
  // Never 0: points all in one place are thinned too.
  tolerantie_ = std::max({tolerantie_ * 2, omvang / static_cast<double>(kLijnPunten), 1e-9});
  while (vrij_ > kLijnPunten / 2) {
    std::size_t uit = 0;
    vrij_ = 0;
    for (std::size_t i = 0; i < punten_.size(); ++i) {
      const Punt& punt = punten_[i];
      if (punt.routepunt || uit == 0 || i + 1 == punten_.size() ||
          Afstand(punten_[uit - 1].plek, punt.plek) >= tolerantie_) {
        vrij_ += punt.routepunt ? 0 : 1;
        punten_[uit++] = punt;
      }
    }
    punten_.resize(uit);
    if (vrij_ > kLijnPunten / 2) {
      tolerantie_ *= 2;
    }
  }
}

std::vector<Plek> Routelijn::Neem() {
  std::vector<Plek> lijn;
  lijn.reserve(punten_.size() + 1);
  for (const Punt& punt : punten_) {
    lijn.push_back(punt.plek);
  }
  if (laatsteWeg_) {
    lijn.push_back(laatste_);
  }
  *this = Routelijn();
  return lijn;
}

void Routelijn::Beperk(std::vector<RouteRapport>& routes) {
  const std::size_t aantal = routes.size();
  if (aantal == 0) {
    return;
  }
  const std::size_t macht = MachtVanTwee(aantal);
  const std::size_t deel = std::max(kBestandPunten / macht, kMinstePunten);
  // A line gets the share of as many routes as the next power of two: only when the count passes
  // one do the lines before get the smaller share too, so each is thinned a few times at most.
  const std::size_t eerste = MachtVanTwee(aantal - 1) == macht ? aantal - 1 : 0;
  for (std::size_t r = eerste; r < aantal; ++r) {
    const std::size_t vrij = Vrij(routes[r]);
    if (vrij > deel) {
      Dun(routes[r], (vrij + deel - 1) / deel);
    }
  }
}

}  // namespace rivamo
