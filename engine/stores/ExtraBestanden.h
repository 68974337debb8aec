#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Breedtes.h"

namespace rivamo {

// The files chosen for a conversion of several files, in the order they were added. A path is
// there once at most, whatever its letter case.
class ExtraBestanden {
 public:
  static constexpr std::size_t kBreedte = kLijstPadBreedte;

  // False when the path is there already (or is blank).
  bool Voegtoe(std::string_view pad);
  bool Bestaat(std::string_view pad) const;
  bool Verwijder(std::string_view pad);
  void Leeg() { paden_.clear(); }
  std::size_t Aantal() const { return paden_.size(); }
  const std::vector<std::string>& Paden() const { return paden_; }

 private:
  std::vector<std::string>::const_iterator Zoek(std::string_view pad) const;
  std::vector<std::string> paden_;
};

}  // namespace rivamo
