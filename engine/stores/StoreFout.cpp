/*
 * Builds the store exceptions and Dutch reports. The what() text is the path, a colon and the
 * strerror text. Melding picks the message for the kind and fills in the path and the Dutch system
 * error.
 */
#include "engine/stores/StoreFout.h"

#include <cerrno>
#include <cstring>

#include "platform/Teksten.h"

namespace rivamo {

namespace {
const Melding& MeldingVan(StoreFout::Soort soort) {
  switch (soort) {
    case StoreFout::Soort::Openen:
      return teksten::kStoreOpenen;
    case StoreFout::Soort::Aanmaken:
      // Aanmaken falls through to the shared return after the switch, which also covers a value
      // outside the enum.
      break;
    case StoreFout::Soort::Vreemd:
      return teksten::kStoreVreemd;
  }
  return teksten::kStoreAanmaken;
}
}  // namespace

StoreFout::StoreFout(Soort soort, std::string pad, int fout)
    : std::runtime_error(pad + ": " + FoutTekst(fout)),
      soort_(soort),
      pad_(std::move(pad)),
      fout_(fout) {}

// The report is Dutch, and so is the system's error in it.
Bericht StoreFout::Melding() const {
  return BerichtNL(MeldingVan(soort_), {pad_, SysteemFout(fout_).nl});
}

std::string FoutTekst(int fout) {
  return std::strerror(fout);
}

StoreFout OpenFout(const std::string& bestand, int fout) {
  return {StoreFout::Soort::Openen, bestand, fout};
}

StoreFout AanmaakFout(const std::string& bestand, int fout) {
  return {StoreFout::Soort::Aanmaken, bestand, fout};
}

StoreFout VreemdBestandFout(const std::string& bestand) {
  // Always EEXIST, the errno of an exclusive create that found something already there.
  return {StoreFout::Soort::Vreemd, bestand, EEXIST};
}

Bericht DubbeleKeyBericht(const std::string& key) {
  return BerichtNL(teksten::kDubbeleKey, {key});
}

Bericht RecordToevoegenBericht(int fout, const std::string& bestand) {
  return BerichtNL(teksten::kRecordToevoegen, {SysteemFout(fout).nl, bestand});
}

}  // namespace rivamo
