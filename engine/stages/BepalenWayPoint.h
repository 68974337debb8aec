#pragma once

#include <cstdint>
#include <string>

#include "engine/Glo.h"
#include "engine/stages/Fase.h"
#include "engine/stages/PlannerIndeling.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// Collects the waypoint names, marks the lines to leave out, writes the keep windows and repairs
// some lines.
Afloop BepalenWayPoint(Glo& glo, Stores& stores, Platform& platform);

// The waypoint filter's work on one row, in line order.
class WaypointFilter {
 public:
  // `herindeeld`: the rows are of a file laid out anew, whose long lines are not cut.
  // `viaPunten`: a route point the planner marked as a via point is kept as one named like a
  // waypoint is.
  WaypointFilter(Indeling indeling, Stores& stores, Platform& platform, bool herindeeld = false,
                 bool viaPunten = false)
      : indeling_(indeling),
        stores_(stores),
        platform_(platform),
        herindeeld_(herindeeld),
        viaPunten_(viaPunten),
        keuring_(viaPunten) {}
  void operator()(GegevensRij& rij);
  // The same on a row as the table holds it; true when its text or mark changed. A changed text
  // may be the filter's own, kept until the next row.
  bool operator()(RijZicht& rij);
  // The row of the last "</rte>" line so far.
  std::uint32_t LaatsteRouteEinde() const { return laatsteRouteEinde_; }
  // Checks every line the stages act on for the planner's layout; duplicate waypoint names are
  // then counted instead of reported.
  void Keuren() { keuren_ = true; }
  // A line is not of the planner's layout: the file is to be laid out anew.
  bool Herindelen() const { return herindelen_; }
  std::size_t Dubbel() const { return dubbel_; }

 private:
  Indeling indeling_;
  Stores& stores_;
  Platform& platform_;
  bool herindeeld_;
  bool viaPunten_;
  bool keuren_ = false;
  PlannerIndeling keuring_;
  bool herindelen_ = false;
  std::size_t dubbel_ = 0;
  bool inRoute_ = false;
  bool puntBewaard_ = false;  // the latest route point stays a route point
  bool staart_ = false;       // the lines after its extension are the closing lines of a kept point
  bool inWaypoint_ = false;
  bool markeren_ = false;
  std::uint32_t extensieEinde_ = 0;
  std::uint32_t routeBegin_ = 0;           // the row of the route's "<rte>"
  std::uint32_t rteptExtensieEinde_ = 0;   // the extension end before the latest route point
  std::uint32_t eersteExtensieEinde_ = 0;  // the latest route point's first extension end
  std::uint32_t laatsteRouteEinde_ = 0;
  std::string routepuntNaam_;
  std::string werk_;
};

}  // namespace rivamo
