/*
 * Gives the Windows help its Dutch and English lines on starting the program from a DOS box, with
 * "Rivamo /?" as the command.
 */
#include "windows/Platformeigen.h"

namespace rivamo {

const OpdrachtregelInHelp& HelpOpdrachtregel() {
  static constexpr OpdrachtregelInHelp kHulp{
      {"Het is ook mogelijk om de TAVO Killer via een command regel op te starten:",
       "It is now possible to start the TAVO Killer with a DOS command line:"},
      {"type", "Type"},
      {"Rivamo /?", "Rivamo /?"},
      {"in een DOSbox voor meer informatie.", "in a DOSbox for more information."},
  };
  return kHulp;
}

}  // namespace rivamo
