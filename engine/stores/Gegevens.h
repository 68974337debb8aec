#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/stores/Buffer.h"
#include "engine/stores/Opruimen.h"

namespace rivamo {

struct GegevensRij {
  std::uint32_t GegevensID = 0;
  std::string Tekst;  // unpadded, at most kRijBreedte characters
  std::uint8_t Verwijderen = 0;
};

// The waypoint filter's mark (in `Verwijderen`) for the closing lines of a kept point that are
// followed by dropped points: the writer writes them after those points' route-following points.
inline constexpr std::uint8_t kStaart = 2;

// A row looked at where the table holds it: the text holds until the next read, or points to
// text of the pass's own once the pass has changed it.
struct RijZicht {
  std::uint32_t GegevensID = 0;
  std::string_view Tekst;
  std::uint8_t Verwijderen = 0;
};

// The table of lines, on disk in the work file. Rows are numbered from 1 in the order they are
// added, so reading the file front to back is the pass in key order. A pass that changes rows
// writes the whole table anew beside the old one and puts it in its place when it closes, so
// memory stays the same whatever the file's size. Reads and writes go a quarter megabyte at a time
// through buffers of the table's own, never a system call per row.
class Gegevens {
 public:
  enum class Modus { Toevoegen, Lezen, Bijwerken };

  // `opruimen`: what an interruption clears up, which lists the work files while a run holds
  // their folder; they are then never made after it cleared up.
  explicit Gegevens(std::string bestand = "Rivamo.tmp", Opruimen* opruimen = nullptr);
  ~Gegevens();
  Gegevens(const Gegevens&) = delete;
  Gegevens& operator=(const Gegevens&) = delete;

  // Creates the work file when missing. Throws StoreFout when it cannot be opened or created.
  void Open(Modus modus);
  // Writes what is held back. Returns the first write error (an errno value), 0 when none.
  int Close();

  // Toevoegen: adds the row as the next number and sets `rij.GegevensID`.
  void Voegtoe(GegevensRij& rij);
  // The same for a row given by its parts, its text being `tekst` followed by `staart`; returns
  // its number (0 when the table is not open to add rows). A text longer than a row holds is cut.
  std::uint32_t Voegtoe(std::string_view tekst, std::uint8_t verwijderen,
                        std::string_view staart = {});
  // Lezen, Bijwerken: the next row in key order; false after the last.
  bool Volgende(GegevensRij& rij);
  // The same without a copy of the text.
  bool Volgende(RijZicht& rij);
  // Bijwerken: writes `rij` back over the row last read; a row not written back stays as read.
  void Bijwerken(const GegevensRij& rij);
  void Bijwerken(const RijZicht& rij);
  // Any mode: the row with that number as the work file holds it; false when there is none.
  bool Haal(std::uint32_t id, GegevensRij& rij);
  std::uint32_t Aantal() const { return aantal_; }
  std::uint32_t Gelezen() const { return gelezen_; }

  // Rows beyond `max` are refused (`Vol`): row numbers must stay unique.
  void Begrens(std::uint32_t max) { maxRijen_ = max; }
  // A row was refused because the table holds as many as it may.
  bool Vol() const { return vol_; }
  // The first write error of this opening (an errno value), 0 when none.
  int Fout() const { return fout_; }

  // Deletes the work file when it is the program's own: a table this program wrote (or one it
  // had only just made, still empty). A missing file is no error; a link, a folder, a file of
  // another user and a user's own file that only has the name are left alone, and refused when
  // the table is opened.
  static void Verwijder(const std::string& bestand = "Rivamo.tmp");
  // Whether `pad` is, or would be, the work file `bestand`: the same file, or the same name in
  // any letter case in the same folder. As a source it would be removed before it is read, as a
  // destination removed at the end.
  static bool IsWerkBestand(const std::string& pad, const std::string& bestand = "Rivamo.tmp");
  const std::string& Bestand() const { return bestand_; }

 private:
  // Rows read from a file a buffer at a time; the row last read stays in the buffer until the
  // next read.
  struct RijLezer {
    int fd = -1;
    std::uint64_t positie = 0;  // file offset of the buffer's end
    Buffer buffer;
    std::size_t begin = 0;
    std::size_t eind = 0;
    const char* rij = nullptr;  // the row last read, header included
    std::size_t rijLengte = 0;
    std::uint32_t nummer = 0;  // of the row last read

    void Start(int bestand, std::uint64_t vanaf, std::size_t grootte);
    bool Lees(RijZicht& rij);
    // The next row lies in the buffer whole, so reading it moves nothing.
    bool VolgendeInBuffer() const;
    bool LeesTot(std::size_t nodig);
  };

  void Schrijf(std::string_view tekst, std::uint8_t verwijderen, std::string_view staart = {});
  void SchrijfRuw(const char* data, std::size_t lengte);
  void SchrijfOngewijzigd();
  void MaakRuimte();
  void Leeg();
  void SchrijfKop(int fd);
  void Fout(int fout);

  std::string bestand_;
  Opruimen* opruimen_ = nullptr;
  Modus modus_ = Modus::Lezen;
  int fd_ = -1;
  int nieuwFd_ = -1;  // Bijwerken: the table being written anew, a temporary file beside it
  std::string nieuwPad_;
  int schrijfFd_ = -1;
  std::uint64_t schrijfPositie_ = 0;  // file offset the held-back bytes go to
  Buffer schrijfBuffer_;
  std::size_t schrijfLengte_ = 0;
  RijLezer lezer_;
  std::uint32_t aantal_ = 0;
  std::uint32_t gelezen_ = 0;
  // Bijwerken: the row last read is written at the next step, as read or as last updated.
  enum class Huidig { Geen, Ongewijzigd, Bijgewerkt } huidig_ = Huidig::Geen;
  std::size_t huidigPositie_ = 0;  // where its update starts in the write buffer
  // Bijwerken: rows read and left as they were, one after another in the read buffer; written
  // in one piece before a row that changed or before the read buffer moves.
  const char* ongewijzigd_ = nullptr;
  std::size_t ongewijzigdLengte_ = 0;
  int fout_ = 0;
  std::uint32_t maxRijen_ = 0xFFFFFFFFu;
  bool vol_ = false;
};

}  // namespace rivamo
