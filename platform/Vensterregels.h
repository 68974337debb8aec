#pragma once

#include <string>

#include "engine/Breedtes.h"

namespace rivamo {

// The name window's rule at OK: a name without ".gpx" (in any letter case) gets it, the whole
// cut to the entry's width.
inline std::string NaamMetGpx(std::string naam) {
  constexpr std::size_t kBreedte = kNaamBreedte;
  if (naam.size() > kBreedte) {
    naam.resize(kBreedte);
  }
  std::string klein = naam;
  for (char& c : klein) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c + 32);
    }
  }
  if (klein.find(".gpx") == std::string::npos) {
    while (!naam.empty() && naam.back() == ' ') {
      naam.pop_back();
    }
    naam += ".gpx";
    if (naam.size() > kBreedte) {
      naam.resize(kBreedte);
    }
  }
  return naam;
}

}  // namespace rivamo
