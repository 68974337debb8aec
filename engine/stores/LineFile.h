#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tekst.h"
#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/Buffer.h"
#include "engine/stores/NieuwBestand.h"

namespace rivamo {

// Reads a GPX file as records. `Import` ends a record with ">" and a line feed, `Import2` with
// a carriage return and a line feed; the record end is not part of the record. Tabs become blanks
// up to the next multiple of 8, a Ctrl-Z ends the file, a record is cut after 3000 characters
// and the rest of it up to its record end is skipped.
class LineReader {
 public:
  // `breedte`: the longest record; a longer one is cut.
  explicit LineReader(char eindTeken, std::size_t breedte = kRegelBreedte)
      : eindTeken_(eindTeken), breedte_(breedte) {}
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  static LineReader Import() { return LineReader('>'); }
  static LineReader Import2(std::size_t breedte = kRegelBreedte) {
    return LineReader('\r', breedte);
  }

  // Throws StoreFout when the file cannot be opened; the file is never created.
  void Open(const std::string& pad);
  void Close();
  // Puts the next record into `tekst` (unpadded). False at the end of the file. `doorEinde` tells
  // whether the record was closed by the end of the file instead of a record end.
  bool Volgende(std::string& tekst, bool& doorEinde);
  // The same, without a copy when it can: `tekst` looks into the reader's buffer (or its own
  // record) and holds until the next call.
  bool Volgende(std::string_view& tekst, bool& doorEinde);
  // Like `Volgende`, but a record cut at 3000 characters comes back at once: the rest of it is
  // skipped by the next read, so a caller that needs only this record does not read through.
  bool Kop(std::string& tekst);
  // The record last read by `Kop` was cut and its rest is not skipped yet.
  bool RestOverslaan() const { return overslaan_; }
  // Skips the file up to and including the end tag that begins with `merk` ("</trk", then white
  // space or none, then ">"), a buffer at a time without cutting it into records; the next record
  // is what follows the tag. False when the file ends (or a Ctrl-Z comes) first.
  bool SlaOverTot(std::string_view merk);
  // The record last read held a tab (now blanks).
  bool MetTab() const { return tab_gezien_; }
  std::uint64_t Grootte() const { return grootte_; }
  std::uint64_t Positie() const { return gelezen_ - (eind_ - pos_); }

 private:
  bool Lees(std::string& tekst, bool& doorEinde, bool uitstellen);
  bool SlaRestOver();
  bool LeesBlok();
  std::size_t VolgendeTabOfCtrlZ();
  bool Overslaan(bool& vorigeEindTeken);

  char eindTeken_;
  std::size_t breedte_;
  bool tab_gezien_ = false;
  std::FILE* file_ = nullptr;
  Buffer buffer_;
  std::size_t pos_ = 0;
  std::size_t eind_ = 0;
  std::uint64_t gelezen_ = 0;
  std::uint64_t grootte_ = 0;
  bool klaar_ = false;  // end of file or Ctrl-Z seen
  static constexpr std::size_t kOnbekend = ~std::size_t{0};
  std::size_t tab_ = kOnbekend;  // next tab in the buffer, or the buffer's end
  std::size_t ctrlZ_ = kOnbekend;
  std::string record_;
  bool overslaan_ = false;           // a cut record's rest is still to skip
  bool overslaanEindTeken_ = false;  // ... and the last byte passed began a record end
};

// Writes the new file: each record without its trailing blanks, then carriage return and line
// feed, after what the writers before it wrote.
class LineWriter {
 public:
  LineWriter() = default;
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Makes the new file at the first writer's open; throws StoreFout when it cannot.
  void Open(NieuwBestand& bestand);
  void Voegtoe(std::string_view tekst);
  // Writes what is held back. Returns the first write error (an errno value), 0 when none.
  int Close();
  // The first write error so far: the writer's pass ends there.
  int Fout() const { return fout_; }

 private:
  void Leeg();
  void Schrijf(const char* data, std::size_t lengte);

  NieuwBestand* bestand_ = nullptr;
  int fd_ = -1;
  Buffer buffer_;  // held back until a buffer's worth has gathered
  std::size_t lengte_ = 0;
  int fout_ = 0;
  std::string aangevuld_;  // the root's line with the declarations it lacked
};

}  // namespace rivamo
