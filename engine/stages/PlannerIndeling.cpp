#include "engine/stages/PlannerIndeling.h"

#include <algorithm>
#include <cstring>

#include "engine/Tekst.h"

namespace rivamo {

namespace {

constexpr std::string_view kGarmin = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
constexpr std::string_view kGpx10 = "http://www.topografix.com/GPX/1/0";
constexpr std::string_view kGpx11 = "http://www.topografix.com/GPX/1/1";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A tab never gets here: its line is laid out anew before.
bool Wit(char c) {
  return c == ' ' || c == '\n' || c == '\r';
}

// The parts of a line, in the order they come.
enum class Deel { Geen, Start, Leeg, Eind, Tekst };

// A line holds one element's start tag, text and end tag, or a part of them in this order.
bool MagVolgen(Deel vorige, Deel deel) {
  switch (vorige) {
    case Deel::Geen:
      return true;
    case Deel::Start:
      return deel == Deel::Tekst || deel == Deel::Eind;
    case Deel::Tekst:
      return deel == Deel::Eind;
    default:
      return false;
  }
}

// The ">" that ends the tag whose name ends before `i`, outside quoted values; npos when the
// tag does not end on this line.
std::size_t TagEinde(std::string_view r, std::size_t i) {
  for (; i < r.size(); ++i) {
    const char c = r[i];
    if (c == '>') {
      return i;
    }
    if (c == '"' || c == '\'') {
      i = r.find(c, i + 1);
      if (i == std::string_view::npos) {
        return i;
      }
    } else if (c == '<') {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

}  // namespace

// The namespace declarations of a tag: the stages look for unprefixed GPX elements and for
// "gpxx:" Garmin elements, so another binding of either needs the new layout.
bool PlannerIndeling::Naamruimten(std::string_view tag) {
  for (std::size_t k = tag.find("xmlns"); k != std::string_view::npos;
       k = tag.find("xmlns", k + 5)) {
    if (!Wit(tag[k - 1])) {
      continue;
    }
    std::size_t p = k + 5;
    std::string_view voorvoegsel;
    if (p < tag.size() && tag[p] == ':') {
      std::size_t q = p + 1;
      while (q < tag.size() && tag[q] != '=' && !Wit(tag[q]) && tag[q] != '>') {
        ++q;
      }
      voorvoegsel = tag.substr(p + 1, q - p - 1);
      p = q;
    }
    while (p < tag.size() && Wit(tag[p])) {
      ++p;
    }
    if (p >= tag.size() || tag[p] != '=') {
      continue;  // another attribute whose name begins with "xmlns"
    }
    ++p;
    while (p < tag.size() && Wit(tag[p])) {
      ++p;
    }
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) {
      continue;
    }
    const std::size_t dicht = tag.find(tag[p], p + 1);
    if (dicht == std::string_view::npos) {
      continue;
    }
    const std::string_view uri = tag.substr(p + 1, dicht - p - 1);
    const bool gpx = uri == kGpx10 || uri == kGpx11;
    const bool garmin = uri == kGarmin;
    if (voorvoegsel.empty()) {
      if (!gpx) {
        return false;
      }
    } else if (voorvoegsel == "gpxx") {
      if (!garmin) {
        return false;
      }
    } else if (gpx || garmin) {
      vreemd_.emplace_back(voorvoegsel);
    }
  }
  return true;
}

bool PlannerIndeling::Past(std::string_view r) {
  // The filter keeps at most 990 characters of these lines; a longer one is laid out anew, where
  // it is not cut.
  if (r.size() > kKortBreedte + 1 &&
      (r.find("<wpt") != std::string_view::npos || r.find("<rte>") != std::string_view::npos ||
       r.find("<metadata>") != std::string_view::npos)) {
    return false;
  }
  std::size_t i = 0;
  if (eerste_) {
    eerste_ = false;
    if (r.substr(0, kBom.size()) == kBom) {
      i = kBom.size();
    }
    // The XML declaration, maybe followed by the root's start tag, as the planner writes it.
    if (r.compare(i, 5, "<?xml") == 0) {
      const std::size_t einde = r.find("?>", i);
      if (einde == std::string_view::npos) {
        return false;
      }
      i = einde + 2;
    }
  }
  Deel vorige = Deel::Geen;
  for (;;) {
    while (i < r.size() && Wit(r[i])) {
      ++i;
    }
    if (i >= r.size()) {
      return true;
    }
    Deel deel = Deel::Tekst;
    if (r[i] != '<') {
      const void* lt = std::memchr(r.data() + i, '<', r.size() - i);
      i = lt != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lt) - r.data())
                        : r.size();
    } else if (i + 1 >= r.size() || r[i + 1] == '!' || r[i + 1] == '?') {
      return false;  // a comment, CDATA, a declaration or an instruction
    } else if (r[i + 1] == '/') {
      const std::size_t einde = r.find('>', i);
      if (einde == std::string_view::npos) {
        return false;
      }
      deel = Deel::Eind;
      i = einde + 1;
    } else {
      std::size_t n = i + 1;
      while (n < r.size() && !Wit(r[n]) && r[n] != '>' && r[n] != '/') {
        ++n;
      }
      const std::string_view naam = r.substr(i + 1, n - i - 1);
      const std::size_t einde = TagEinde(r, n);
      if (naam.empty() || einde == std::string_view::npos) {
        return false;
      }
      const std::string_view tag = r.substr(i, einde + 1 - i);
      if (!vreemd_.empty()) {
        const std::size_t dubbelepunt = naam.find(':');
        if (dubbelepunt != std::string_view::npos &&
            std::find(vreemd_.begin(), vreemd_.end(), naam.substr(0, dubbelepunt)) !=
                vreemd_.end()) {
          return false;
        }
      }
      // The writer makes a route-following point of "<rtept lat=..." from its "lat" on; the
      // route's and the points' names are found as "<name>".
      if ((naam == "rtept" && tag.compare(0, 11, "<rtept lat=") != 0) ||
          (naam == "name" && tag != "<name>" && tag != "<name/>")) {
        return false;
      }
      // Names are compared as written: a character reference spells a name another way.
      if (naam == "name" && r.find("&#", einde) != std::string_view::npos) {
        return false;
      }
      if (n < einde && Wit(r[n]) && tag.find("xmlns", n - i) != std::string_view::npos &&
          !Naamruimten(tag)) {
        return false;
      }
      deel = tag[tag.size() - 2] == '/' ? Deel::Leeg : Deel::Start;
      i = einde + 1;
    }
    if (!MagVolgen(vorige, deel)) {
      return false;
    }
    vorige = deel;
  }
}

}  // namespace rivamo
