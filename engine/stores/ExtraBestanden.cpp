/*
 * Keeps the chosen paths in order, each stored as its ZonderBlanks key; every lookup is a linear,
 * case-insensitive search by Zoek, which Voegtoe uses to refuse blanks and duplicates, and Bestaat
 * and Verwijder use to match.
 */
#include "engine/stores/ExtraBestanden.h"

#include <algorithm>

#include "engine/Tekst.h"

namespace rivamo {

namespace {
std::string_view Sleutel(std::string_view pad) {
  return ZonderBlanks(pad);
}
}  // namespace

std::vector<std::string>::const_iterator ExtraBestanden::Zoek(std::string_view pad) const {
  const std::string_view sleutel = Sleutel(pad);
  return std::find_if(paden_.begin(), paden_.end(), [sleutel](const std::string& p) {
    return GelijkZonderHoofdletters(p, sleutel);
  });
}

bool ExtraBestanden::Voegtoe(std::string_view pad) {
  const std::string_view sleutel = Sleutel(pad);
  if (sleutel.empty() || Zoek(sleutel) != paden_.end()) {
    return false;
  }
  // The key is stored, not the path as given.
  paden_.emplace_back(sleutel);
  return true;
}

bool ExtraBestanden::Bestaat(std::string_view pad) const {
  // A blank path never counts as present.
  return !Sleutel(pad).empty() && Zoek(pad) != paden_.end();
}

bool ExtraBestanden::Verwijder(std::string_view pad) {
  const auto it = Zoek(pad);
  if (it == paden_.end()) {
    return false;
  }
  paden_.erase(it);
  return true;
}

}  // namespace rivamo
