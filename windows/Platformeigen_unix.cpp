#include "windows/Platformeigen.h"

#include "windows/Vensterteksten.h"

namespace rivamo {

// "/" separates folders; a "\" is allowed, but would be a separator once the file is on Windows.
std::string_view VerbodenInNaam() {
  return "/\\";
}

// A terminal instead of a DOS box, and the program's name as it is installed here.
const OpdrachtregelInHelp& HelpOpdrachtregel() {
  static constexpr OpdrachtregelInHelp kHulp{
      teksten::kHelpOpdrachtregel,
      {"type", "Type"},
      teksten::kHelpOpdracht,
      teksten::kHelpInTerminal,
  };
  return kHulp;
}

}  // namespace rivamo
