#include "shell/Naamgeving_eigen.h"

namespace rivamo {

// "/" separates folders; a "\" is allowed, but would be a separator once the file is on Windows.
std::string_view VerbodenInNaam() {
  return "/\\";
}

}  // namespace rivamo
