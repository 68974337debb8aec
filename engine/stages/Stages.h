#pragma once

#include <cstdint>
#include <string>

#include "engine/Glo.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// The stages of one conversion, in the order the run calls them. Each opens its stores, runs its
// pass through the platform's progress display, runs its end steps and closes its stores.
void Stap1(Glo& glo, Stores& stores, Platform& platform);

// How laying a file out anew went.
struct HerindelUitkomst {
  bool Goed = false;         // the source is well-formed and laid out in full
  bool Geannuleerd = false;  // the user cancelled
  std::uint64_t Regel = 0;   // else where the parser stopped, and why
  std::uint64_t Kolom = 0;
  std::string Reden;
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

// Reports a store's write error once per run and remembers that the new file is broken.
void MeldSchrijfFout(Glo& glo, Platform& platform, int fout);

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

 private:
  int indeling_;
  Stores& stores_;
  Platform& platform_;
  bool herindeeld_;
  bool inWaypoint_ = false;
  bool markeren_ = false;
  std::uint32_t extensieEinde_ = 0;
  std::uint32_t routeBegin_ = 0;          // the row of the route's "<rte>"
  std::uint32_t rteptExtensieEinde_ = 0;  // the extension end before the latest route point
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
  std::string werk_;
};

}  // namespace rivamo
