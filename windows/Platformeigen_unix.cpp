#include "platform/Teksten.h"
#include "windows/Platformeigen.h"

namespace rivamo {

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
