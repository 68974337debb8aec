/*
 * Keeps names as keys cut to kNaamBreedte characters and passed through ZonderBlanks and
 * KleineLetters; Voegtoe adds a key, Bestaat looks one up.
 */
#include "engine/stores/Waypoint.h"

#include "engine/Tekst.h"

namespace rivamo {

std::string Waypoint::Sleutel(std::string_view naam) {
  return KleineLetters(ZonderBlanks(naam.substr(0, kNaamBreedte)));
}

Waypoint::Uitkomst Waypoint::Voegtoe(std::string_view naam) {
  std::string sleutel = Sleutel(naam);
  if (sleutel.empty()) {
    // A blank key is reported as added but never stored, so Bestaat never finds it.
    return Uitkomst::Toegevoegd;
  }
  return namen_.insert(std::move(sleutel)).second ? Uitkomst::Toegevoegd : Uitkomst::Dubbel;
}

bool Waypoint::Bestaat(std::string_view naam) const {
  const std::string sleutel = Sleutel(naam);
  return !sleutel.empty() && namen_.count(sleutel) != 0;
}

}  // namespace rivamo
