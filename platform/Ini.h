#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rivamo {

// A private-profile (INI) file: sections in square brackets, key=value lines. Section and key
// names match without regard to letter case. Writing changes only the one line it is about; every
// other line, comment and section stays as it was, byte for byte.
class Ini {
 public:
  static constexpr std::size_t kWaardeBreedte = 1023;

  // The file of that name in `map`, whatever the letter case of an existing file's name.
  explicit Ini(std::string naam = "Rivamo.INI", std::filesystem::path map = ".");

  // The value of the key, at most 1023 characters, blanks around it and one pair of quotes
  // taken off; `standaard` when the file, the section or the key is missing.
  std::string Lees(std::string_view sectie, std::string_view key, std::string_view standaard) const;
  // A whole number as the value's leading digits read it; text that is no number reads 0.
  long LeesGetal(std::string_view sectie, std::string_view key, long standaard) const;
  // Creates the file and the section when missing. False when the file cannot be written.
  bool Schrijf(std::string_view sectie, std::string_view key, std::string_view waarde);
  bool Verwijder(std::string_view sectie, std::string_view key);

  // The file's path as it is found now.
  std::filesystem::path Pad() const;

 private:
  std::string naam_;
  std::filesystem::path map_;
};

}  // namespace rivamo
