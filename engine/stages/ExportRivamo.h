#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/Rapport.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/NietWeg.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// What follows the last rows of the new file within the writer's pass, so that its progress
// covers it (the new file's check, the sync and the rename): Begin() starts it once the file is
// complete, Klaar() waits a moment and tells whether it is done, Deel() how much of it is done
// (0 to 1). The pass polls it and so never blocks its display.
class Afronding {
 public:
  virtual ~Afronding() = default;
  virtual void Begin() = 0;
  virtual bool Klaar() = 0;
  virtual double Deel() const = 0;
};

// Writes the converted lines; `rapport` (when given) gets what was done to each route, and
// `afronding` (when given) runs as the pass's last steps after a complete file.
Afloop ExportRivamo(Glo& glo, Stores& stores, Platform& platform,
                    BestandsRapport* rapport = nullptr, Afronding* afronding = nullptr);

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
