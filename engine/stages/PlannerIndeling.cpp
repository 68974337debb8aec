#include "engine/stages/PlannerIndeling.h"

#include <algorithm>
#include <cstring>

#include "engine/Tekst.h"
#include "engine/stores/Xml.h"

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

}  // namespace

// The namespace declarations of a tag: the stages look for unprefixed GPX elements, for "gpxx:"
// Garmin elements and, when they read the via points, for "trp:" trip extensions, so another
// binding of any of them needs the new layout.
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
    const bool trip = viaPunten_ && uri == kTripNaamruimte;
    if (voorvoegsel.empty()) {
      if (!gpx) {
        return false;
      }
    } else if (voorvoegsel == "gpxx") {
      if (!garmin) {
        return false;
      }
    } else if (viaPunten_ && voorvoegsel == kTripPrefix) {
      if (!trip) {
        return false;
      }
    } else if (gpx || garmin || trip) {
      // A trip element that binds its own prefix is one the stages would miss.
      if (trip && tag.size() > voorvoegsel.size() + 2 &&
          tag.substr(1, voorvoegsel.size()) == voorvoegsel && tag[voorvoegsel.size() + 1] == ':') {
        return false;
      }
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
  const char* p = r.data();
  const char* const e = p + r.size();
  if (eerste_) {
    eerste_ = false;
    if (r.substr(0, kBom.size()) == kBom) {
      p += kBom.size();
    }
    // The XML declaration, maybe followed by the root's start tag, as the planner writes it.
    if (r.compare(static_cast<std::size_t>(p - r.data()), 5, "<?xml") == 0) {
      const std::size_t einde = r.find("?>");
      if (einde == std::string_view::npos) {
        return false;
      }
      p = r.data() + einde + 2;
    }
  }
  // One walk over the bytes: this runs for every line of every file, so no search calls for the
  // few bytes of a tag.
  Deel vorige = Deel::Geen;
  for (;;) {
    while (p < e && Wit(*p)) {
      ++p;
    }
    if (p == e) {
      return true;
    }
    Deel deel = Deel::Tekst;
    if (*p != '<') {
      const void* lt = std::memchr(p, '<', static_cast<std::size_t>(e - p));
      p = lt != nullptr ? static_cast<const char*>(lt) : e;
    } else if (++p == e || *p == '!' || *p == '?') {
      return false;  // a comment, CDATA, a declaration or an instruction
    } else if (*p == '/') {
      while (p < e && *p != '>') {
        ++p;
      }
      if (p == e) {
        return false;
      }
      ++p;
      deel = Deel::Eind;
    } else {
      const char* const naam = p;
      while (p < e && !Wit(*p) && *p != '>' && *p != '/') {
        ++p;
      }
      const std::string_view tagNaam(naam, static_cast<std::size_t>(p - naam));
      bool xmlns = false;
      // Up to the ">" that ends the tag, outside quoted values.
      for (;; ++p) {
        if (p == e || *p == '<') {
          return false;
        }
        const char c = *p;
        if (c == '>') {
          break;
        }
        if (c == '"' || c == '\'') {
          do {
            ++p;
          } while (p < e && *p != c);
          if (p == e) {
            return false;
          }
        } else if (c == 'x' && Wit(p[-1]) && e - p > 5 && std::memcmp(p, "xmlns", 5) == 0) {
          xmlns = true;
        }
      }
      const std::string_view tag(naam - 1, static_cast<std::size_t>(p + 1 - (naam - 1)));
      ++p;
      // Another root is laid out anew, which tells it is no GPX file.
      if (!wortel_ && tagNaam.substr(tagNaam.find(':') + 1) != "gpx") {
        return false;
      }
      if (tagNaam.empty() || !TagPast(tagNaam, tag, std::string_view(p, e - p)) ||
          (xmlns && !Naamruimten(tag))) {
        return false;
      }
      deel = tag[tag.size() - 2] == '/' ? Deel::Leeg : Deel::Start;
      wortel_ = true;
    }
    if (!MagVolgen(vorige, deel)) {
      return false;
    }
    vorige = deel;
  }
}

// What the stages need of one start tag, `rest` being the line after it.
bool PlannerIndeling::TagPast(std::string_view naam, std::string_view tag,
                              std::string_view rest) const {
  if (!vreemd_.empty()) {
    const std::size_t dubbelepunt = naam.find(':');
    if (dubbelepunt != std::string_view::npos &&
        std::find(vreemd_.begin(), vreemd_.end(), naam.substr(0, dubbelepunt)) != vreemd_.end()) {
      return false;
    }
  }
  // A route or a track without a start and an end line of its own is not found by the stages.
  if (naam == "rte" || naam == "trk") {
    return tag[tag.size() - 2] != '/';
  }
  // The writer makes a route-following point of "<rtept lat=..." from its "lat" on.
  if (naam == "rtept") {
    return tag.compare(0, 11, "<rtept lat=") == 0;
  }
  // The route's and the points' names are found as "<name>" and compared as written, so a
  // character reference would spell a name another way.
  if (naam == "name") {
    return (tag == "<name>" || tag == "<name/>") && rest.find("&#") == std::string_view::npos;
  }
  return true;
}

}  // namespace rivamo
