/*
 * Lists the characters a Windows file name cannot hold, control characters aside; both slashes
 * separate folders.
 */
#include "shell/Naamgeving_eigen.h"

namespace rivamo {

std::string_view VerbodenInNaam() {
  return "\\/:*?\"<>|";
}

}  // namespace rivamo
