#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stages/PlannerIndeling.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/Stores.h"
#include "engine/stores/Xml.h"
#include "platform/Platform.h"

namespace rivamo {

// The stages of one conversion, in the order the run calls them. Each opens its stores, runs its
// pass through the platform's progress display, runs its end steps and closes its stores.
void Stap1(Glo& glo, Stores& stores, Platform& platform);

// How laying a file out anew went.
struct HerindelUitkomst {
  bool Goed = false;         // the source is well-formed and laid out in full
  bool Geannuleerd = false;  // the user cancelled
  XmlFout Fout;              // else where the parser stopped, and why
};
// Lays the file out anew, one element per line as the planner writes it, for the reader.
HerindelUitkomst Herindelen(Glo& glo, Stores& stores, Platform& platform);
void Inlezen(Glo& glo, Stores& stores, Platform& platform);
void Inlezen2(Glo& glo, Stores& stores, Platform& platform);
void BepalenWayPoint(Glo& glo, Stores& stores, Platform& platform);
void ExportOrigineel(Glo& glo, Stores& stores, Platform& platform);
void ExportRivamo(Glo& glo, Stores& stores, Platform& platform);

enum class Fase { Herindelen, Inlezen, BepalenWayPoint, ExportOrigineel, ExportRivamo };

// The progress window's texts for a pass as it starts, in the language of `glo.Taal`.
PassTeksten TekstenVoor(const Glo& glo, Fase fase);
// The status line of the layout detection.
std::string Stap1Tekst(const Glo& glo);

// `GLO:Indeling` read as a number.
int IndelingGetal(const std::string& indeling);

// Reports a store's write error once per run, naming the file, and remembers that the run must
// end.
void MeldSchrijfFout(Glo& glo, Platform& platform, int fout, const std::string& bestand);

// Runs a pass through the platform's display. False when the user cancelled it: the pass ended
// neither by itself nor by a stop of its own.
bool DraaiTotEinde(Platform& platform, Pass& pass, const PassTeksten& teksten);

// The filter's mark for the closing lines of a kept point that are followed by dropped points:
// the writer writes them after those points' route-following points.
inline constexpr std::uint8_t kStaart = 2;

// The waypoint filter's work on one row, in line order.
class WaypointFilter {
 public:
  // `herindeeld`: the rows are of a file laid out anew, whose long lines are not cut.
  WaypointFilter(int indeling, Stores& stores, Platform& platform, bool herindeeld = false)
      : indeling_(indeling), stores_(stores), platform_(platform), herindeeld_(herindeeld) {}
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
  int indeling_;
  Stores& stores_;
  Platform& platform_;
  bool herindeeld_;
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

// The converted-file writer's work on one row, in line order. True when the row is written;
// `rij.Tekst` then holds the line.
class RivamoSchrijver {
 public:
  RivamoSchrijver(bool beideRoutes, const NietWeg& nietWeg, std::uint32_t laatsteRouteEinde = 0)
      : beideRoutes_(beideRoutes), nietWeg_(nietWeg), laatsteRouteEinde_(laatsteRouteEinde) {}
  bool operator()(GegevensRij& rij);
  // The same on a row as the table holds it; a changed text is the writer's own, kept until the
  // next row.
  bool operator()(RijZicht& rij);
  // The lines to write before the row just written: the closing lines of a kept point, held
  // back until the route-following points of the points dropped after it are written.
  const std::vector<std::string>& Ervoor() const { return ervoor_; }
  bool Gestart() const { return gestart_; }
  void Start() { gestart_ = true; }

 private:
  bool beideRoutes_;
  const NietWeg& nietWeg_;
  std::uint32_t laatsteRouteEinde_;
  bool gestart_ = false;
  bool inRoute_ = false;
  std::uint32_t bewaren_ = 0;
  bool naamWijzigen_ = false;
  std::vector<std::string> staart_;
  bool staartOpen_ = false;  // no dropped point has come since the closing lines were held
  std::vector<std::string> ervoor_;
  std::string werk_;
};

}  // namespace rivamo
