#pragma once

#include <stdexcept>
#include <string>

#include "platform/Platform.h"

namespace rivamo {

// A store that cannot be opened or made: what went wrong, with which file, and the system's
// error. Thrown up to start-up, which shows its report and ends the program.
class StoreFout : public std::runtime_error {
 public:
  enum class Soort {
    Openen,    // an existing store could not be opened
    Aanmaken,  // a store could not be made
    Vreemd,    // a link or a file of another user stands in a work file's place
  };

  StoreFout(Soort soort, std::string pad, int fout);
  Soort Wat() const { return soort_; }
  const std::string& Pad() const { return pad_; }
  int Fout() const { return fout_; }
  // The table layer's own report, in Dutch whatever the language.
  Bericht Melding() const;

 private:
  Soort soort_;
  std::string pad_;
  int fout_;
};

// The system's text for an errno value.
std::string FoutTekst(int fout);

StoreFout OpenFout(const std::string& bestand, int fout);
StoreFout AanmaakFout(const std::string& bestand, int fout);
// A work file's place is taken by a link or by a file of another user: it is neither followed nor
// overwritten.
StoreFout VreemdBestandFout(const std::string& bestand);
Bericht DubbeleKeyBericht(const std::string& key);
// A record could not be written to `bestand`; the file is named on a line of its own.
Bericht RecordToevoegenBericht(int fout, const std::string& bestand);

}  // namespace rivamo
