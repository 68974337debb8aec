#pragma once

#include <string>

#include "engine/stores/ExtraBestanden.h"
#include "engine/stores/NietWeg.h"
#include "engine/stores/Waypoint.h"

namespace rivamo {

// The stores of the program besides the line files: the name of the table of lines' work file
// and the tables kept in memory. Start-up owns the one instance; tests build their own.
struct Stores {
  std::string WerkBestand = "Rivamo.tmp";
  NietWeg nietWeg;
  Waypoint waypoint;
  ExtraBestanden extraBestanden;
};

}  // namespace rivamo
