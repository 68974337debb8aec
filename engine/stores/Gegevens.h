#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace rivamo {

struct GegevensRij {
  std::uint32_t GegevensID = 0;
  std::string Tekst;  // unpadded, at most 3000 characters
  std::uint8_t Verwijderen = 0;
};

// The table of lines, on disk in the work file. Rows are numbered from 1 in the order they are
// added, so reading the file front to back is the pass in key order. A pass that changes rows
// writes the whole table anew beside the old one and puts it in its place when it closes, so
// memory stays the same whatever the file's size.
class Gegevens {
 public:
  enum class Modus { Toevoegen, Lezen, Bijwerken };

  explicit Gegevens(std::string bestand = "Rivamo.tmp");
  ~Gegevens();
  Gegevens(const Gegevens&) = delete;
  Gegevens& operator=(const Gegevens&) = delete;

  // Creates the work file when missing. Throws StoreFout when it cannot be opened or created.
  void Open(Modus modus);
  // Writes what is held back. Returns the first write error (an errno value), 0 when none.
  int Close();

  // Toevoegen: adds the row as the next number and sets `rij.GegevensID`.
  void Voegtoe(GegevensRij& rij);
  // Lezen, Bijwerken: the next row in key order; false after the last.
  bool Volgende(GegevensRij& rij);
  // Bijwerken: writes `rij` back over the row last read.
  void Bijwerken(const GegevensRij& rij);
  // Any mode: the row with that number; false when there is none.
  bool Haal(std::uint32_t id, GegevensRij& rij);
  std::uint32_t Aantal() const { return aantal_; }
  std::uint32_t Gelezen() const { return gelezen_; }

  // Deletes the work file; a missing file is no error.
  static void Verwijder(const std::string& bestand = "Rivamo.tmp");
  const std::string& Bestand() const { return bestand_; }

 private:
  void Schrijf(std::FILE* file, const GegevensRij& rij);
  bool Lees(GegevensRij& rij);
  void SchrijfKop(std::FILE* file);
  std::string Schaduw() const { return bestand_ + ".new"; }

  std::string bestand_;
  Modus modus_ = Modus::Lezen;
  std::FILE* file_ = nullptr;
  std::FILE* nieuw_ = nullptr;  // Bijwerken: the table being written anew
  std::vector<char> leesBuffer_;
  std::vector<char> schrijfBuffer_;
  std::uint32_t aantal_ = 0;
  std::uint32_t gelezen_ = 0;
  GegevensRij huidig_;  // Bijwerken: the row last read, written on at the next step
  bool heeftHuidig_ = false;
  int fout_ = 0;
};

}  // namespace rivamo
