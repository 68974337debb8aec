#pragma once

#include <stdexcept>
#include <string>

#include "platform/Platform.h"

namespace rivamo {

// A store that cannot be opened or created ends the program: the report is shown and the
// program stops. Thrown up to start-up, which shows it.
class StoreFout : public std::runtime_error {
 public:
  explicit StoreFout(Bericht bericht)
      : std::runtime_error(bericht.Tekst), bericht_(std::move(bericht)) {}
  const Bericht& Melding() const { return bericht_; }

 private:
  Bericht bericht_;
};

// The system's text for an errno value.
std::string FoutTekst(int fout);

// The table layer's own reports are in Dutch whatever the language.
StoreFout OpenFout(const std::string& bestand, int fout);
StoreFout AanmaakFout(const std::string& bestand, int fout);
// A work file's place is taken by a link or by a file of another user: it is neither followed nor
// overwritten.
StoreFout VreemdBestandFout(const std::string& bestand);
Bericht DubbeleKeyBericht(const std::string& key);
// A record could not be written to `bestand`; the file is named on a line of its own.
Bericht RecordToevoegenBericht(int fout, const std::string& bestand);

}  // namespace rivamo
