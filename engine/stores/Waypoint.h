#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace rivamo {

// The waypoint names of the file. Names are unique without regard to letter case; only their
// first characters count (kNaamBreedte), and blank names are not looked up.
class Waypoint {
 public:
  static constexpr const char* kKeyNaam = "WAY:Naam_KEY";

  enum class Uitkomst { Toegevoegd, Dubbel };

  Uitkomst Voegtoe(std::string_view naam);
  bool Bestaat(std::string_view naam) const;
  void Verwijder() { namen_.clear(); }
  std::size_t Aantal() const { return namen_.size(); }

 private:
  static std::string Sleutel(std::string_view naam);
  std::unordered_set<std::string> namen_;
};

}  // namespace rivamo
