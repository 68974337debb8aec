#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Breedtes.h"

namespace rivamo {

// A private-profile (INI) file: sections in square brackets, key=value lines. Section and key
// names match without regard to letter case. Writing changes only the one line it is about; every
// other line, comment and section stays as it was, byte for byte. Only a regular file (or a link
// to one) is read or written: a folder, a FIFO or a device of that name counts as no file when
// read and is never written.
//
// The file may be saved as Windows editors save it: after a UTF-8 byte-order mark, or in UTF-16
// (either byte order) after its mark, with lines that end in LF, CR LF or CR alone. It is read in
// UTF-8, the program's own text, and rewritten in the form it had, mark and line ends kept. UTF-16
// that is no text (half a surrogate pair, a byte left over) is read as far as it goes but never
// rewritten: it could not be saved back as it was. Without a mark its bytes are read as UTF-8.
class Ini {
 public:
  static constexpr std::size_t kWaardeBreedte = kInstellingBreedte;
  // Keys are looked for in the whole lines within the file's first MiB: a settings file holds a
  // few hundred bytes, and a huge one must not cost the start its time and memory.
  static constexpr std::size_t kLeesGrens = std::size_t{1} << 20;

  // The file of that name in `map`, whatever the letter case of an existing file's name.
  explicit Ini(std::string naam = "Rivamo.INI", std::filesystem::path map = ".");

  // The value of the key, at most 1023 characters, blanks around it and one pair of quotes
  // taken off; `standaard` when the file, the section or the key is missing.
  std::string Lees(std::string_view sectie, std::string_view key, std::string_view standaard) const;
  // A whole number as the value's leading digits read it; text that is no number reads 0.
  long LeesGetal(std::string_view sectie, std::string_view key, long standaard) const;
  // Creates the file and the section when missing. False when the file cannot be read or
  // written, is no regular file, or cannot be saved back in its own form (the file is then left
  // as it was).
  bool Schrijf(std::string_view sectie, std::string_view key, std::string_view waarde);
  // Removes every line of the key in every section of that name, in the whole file.
  bool Verwijder(std::string_view sectie, std::string_view key);

  // The file's path as it is found now: a regular file of the name in any letter case first.
  std::filesystem::path Pad() const;
  // Whether something of the name is there that is no regular file (a folder, a FIFO, a device,
  // a link to one or a link that leads nowhere), so that it is neither read nor written.
  bool GeenGewoonBestand() const;
  // Whether the file is there but not the user's own: another user's, or one anyone may write (in
  // a shared folder someone else put it there, or may change it). It is neither read nor written.
  bool NietEigen() const;

 private:
  std::string naam_;
  std::filesystem::path map_;
};

}  // namespace rivamo
