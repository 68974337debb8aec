#include "windows/Platformeigen.h"

namespace rivamo {

std::string_view VerbodenInNaam() {
  return "\\/:*?\"<>|";
}

}  // namespace rivamo
