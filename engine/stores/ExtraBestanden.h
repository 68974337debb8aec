#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivamo {

// The files chosen for a conversion of several files, in the order they were added, each path
// whole. A path is there once at most, whatever its letter case.
class ExtraBestanden {
 public:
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
