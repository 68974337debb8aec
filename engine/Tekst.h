#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Breedtes.h"

namespace rivamo {

// How paths are written: on Windows "\" separates folders, "/" does too, and a path may begin
// with a drive ("C:"); elsewhere only "/" separates them.
enum class PadStijl { Posix, Windows };
#ifdef _WIN32
inline constexpr PadStijl kPadStijl = PadStijl::Windows;
#else
inline constexpr PadStijl kPadStijl = PadStijl::Posix;
#endif

// Separates the folders of a path the program puts together.
inline constexpr char ScheidingVan(PadStijl stijl) {
  return stijl == PadStijl::Windows ? '\\' : '/';
}
inline constexpr char kPadScheiding = ScheidingVan(kPadStijl);

inline bool IsPadScheiding(char c, PadStijl stijl = kPadStijl) {
  return c == '/' || (stijl == PadStijl::Windows && c == '\\');
}

// The drive a path begins with ("C:"): its length, 0 when there is none.
inline std::size_t StationLengte(std::string_view pad, PadStijl stijl = kPadStijl) {
  const bool letter =
      !pad.empty() && ((pad[0] >= 'A' && pad[0] <= 'Z') || (pad[0] >= 'a' && pad[0] <= 'z'));
  return stijl == PadStijl::Windows && letter && pad.size() >= 2 && pad[1] == ':' ? 2 : 0;
}

// Where the path's last separator is; npos when it has none.
inline std::size_t LaatsteScheiding(std::string_view pad, PadStijl stijl = kPadStijl) {
  for (std::size_t i = pad.size(); i > 0; --i) {
    if (IsPadScheiding(pad[i - 1], stijl)) {
      return i - 1;
    }
  }
  return std::string_view::npos;
}

// Fixed-width values compare without their padding: only byte 32 counts as a blank.
inline std::string_view ZonderBlanks(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') {
    --n;
  }
  return s.substr(0, n);
}

// Cuts GPX content to a width in bytes: in a GPX line one character is one byte.
inline void KapAf(std::string& s, std::size_t breedte) {
  if (s.size() > breedte) {
    s.resize(breedte);
  }
}

// The bytes of the UTF-8 character that begins at `i`: its lead byte and the continuation bytes
// that belong to it. A byte that fits no character (a stray continuation byte, say) is one of its
// own, so no text of n bytes holds more than n characters.
inline std::size_t TekenLengte(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const std::size_t lengte = lead >= 0xF8   ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 1;
  std::size_t n = 1;
  while (n < lengte && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) {
    ++n;
  }
  return n;
}

// The characters of a text a user typed or chose, counted as UTF-8 characters.
inline std::size_t AantalTekens(std::string_view s) {
  std::size_t aantal = 0;
  for (std::size_t i = 0; i < s.size(); i += TekenLengte(s, i)) {
    ++aantal;
  }
  return aantal;
}

// Cuts a text a user typed or chose (a setting, an option, a name) to a width in characters,
// never inside one: its width is what the user sees, whatever the bytes.
inline void KapAfTekens(std::string& s, std::size_t breedte) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < breedte && i < s.size(); ++n) {
    i += TekenLengte(s, i);
  }
  s.resize(i);
}

inline bool Bevat(std::string_view s, std::string_view deel) {
  return s.find(deel) != std::string_view::npos;
}

// A line of white space only (blanks, and the line ends a record may hold).
inline bool Blank(std::string_view s) {
  return s.find_first_not_of(" \r\n") == std::string_view::npos;
}

// Whether the line holds the start tag that begins with `begin` ("<rte", "<trk"): followed by
// ">" or by white space before its attributes, not by more of a longer name.
inline bool HeeftStartTag(std::string_view s, std::string_view begin) {
  for (std::size_t i = s.find(begin); i != std::string_view::npos; i = s.find(begin, i + 1)) {
    const std::size_t na = i + begin.size();
    if (na < s.size() && (s[na] == '>' || s[na] == ' ' || s[na] == '\r' || s[na] == '\n')) {
      return true;
    }
  }
  return false;
}

// Whether the line holds the element whose start tag begins with `begin`, with content or empty
// ("<trp:ShapingPoint/>").
inline bool HeeftElement(std::string_view s, std::string_view begin) {
  for (std::size_t i = s.find(begin); i != std::string_view::npos; i = s.find(begin, i + 1)) {
    const std::size_t na = i + begin.size();
    if (na < s.size() &&
        (s[na] == '>' || s[na] == '/' || s[na] == ' ' || s[na] == '\r' || s[na] == '\n')) {
      return true;
    }
  }
  return false;
}

// Where in the line the start tag that begins with `begin` ends: the place of its "/>" or ">"
// (a ">" inside a quoted attribute value does not end it); npos when the tag is not on the line
// whole.
inline std::size_t EindVanStartTag(std::string_view s, std::string_view begin) {
  for (std::size_t i = s.find(begin); i != std::string_view::npos; i = s.find(begin, i + 1)) {
    std::size_t na = i + begin.size();
    if (na >= s.size() || (s[na] != '>' && s[na] != ' ' && s[na] != '\r' && s[na] != '\n')) {
      continue;
    }
    for (char aanhalen = 0; na < s.size(); ++na) {
      if (aanhalen != 0) {
        aanhalen = s[na] == aanhalen ? 0 : aanhalen;
      } else if (s[na] == '"' || s[na] == '\'') {
        aanhalen = s[na];
      } else if (s[na] == '>') {
        return s[na - 1] == '/' ? na - 1 : na;
      }
    }
    return std::string_view::npos;
  }
  return std::string_view::npos;
}

// Whether the line holds the end tag that begins with `begin` ("</trk"): white space or none,
// then ">".
inline bool HeeftEindTag(std::string_view s, std::string_view begin) {
  for (std::size_t i = s.find(begin); i != std::string_view::npos; i = s.find(begin, i + 1)) {
    std::size_t na = i + begin.size();
    while (na < s.size() && (s[na] == ' ' || s[na] == '\r' || s[na] == '\n' || s[na] == '\t')) {
      ++na;
    }
    if (na < s.size() && s[na] == '>') {
      return true;
    }
  }
  return false;
}

// Only the ASCII letters change case; other bytes stay as they are.
inline char KleineLetter(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

inline std::string KleineLetters(std::string_view s) {
  std::string uit(s);
  for (char& c : uit) {
    c = KleineLetter(c);
  }
  return uit;
}

inline bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (KleineLetter(a[i]) != KleineLetter(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace rivamo
