#include "engine/Routelijn.h"

#include <algorithm>
#include <cmath>

namespace rivamo {

namespace {
constexpr double kGraad = 3.14159265358979323846 / 180;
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

}  // namespace rivamo
