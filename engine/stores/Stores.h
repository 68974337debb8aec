#pragma once

#include <cstdint>
#include <string>

#include "engine/stores/ExtraBestanden.h"
#include "engine/stores/NietWeg.h"
#include "engine/stores/NieuwBestand.h"
#include "engine/stores/Opruimen.h"
#include "engine/stores/VeiligBestand.h"
#include "engine/stores/Waypoint.h"

namespace rivamo {

// The stores of the program besides the line files read: the name of the table of lines' work
// file, the tables kept in memory, the new file of the current conversion, the source laid out
// anew and what an interruption must clear up. Start-up owns the one instance; tests build their
// own.
struct Stores {
  std::string WerkBestand = "Rivamo.tmp";
  // The most lines a file may have: row numbers are 32 bits wide. Tests set fewer.
  std::uint32_t MaxRegels = 0xFFFFFFFFu;
  NietWeg nietWeg;
  Waypoint waypoint;
  ExtraBestanden extraBestanden;
  Opruimen opruimen;
  NieuwBestand nieuwBestand{opruimen};
  // The source laid out anew for the readers, beside the work file, for one run.
  OpenTijdelijk herindeeld;
};

}  // namespace rivamo
