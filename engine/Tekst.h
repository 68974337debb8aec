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

inline void KapAf(std::string& s, std::size_t breedte) {
  if (s.size() > breedte) {
    s.resize(breedte);
  }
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
