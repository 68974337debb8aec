#include "engine/stores/StoreFout.h"

#include <cstring>

namespace rivamo {

std::string FoutTekst(int fout) {
  return std::strerror(fout);
}

StoreFout OpenFout(const std::string& bestand, int fout) {
  return StoreFout({"Bestands toegang fout",
                    "Bestand (" + bestand + ") kon niet worden geopend.  Fout: " + FoutTekst(fout) +
                        ".  Press OK to end this application",
                    Pictogram::Stop, "&OK", 1});
}

StoreFout AanmaakFout(const std::string& bestand, int fout) {
  return StoreFout({"Bestands aanmaak fout",
                    "Fout: (" + FoutTekst(fout) + ") aanmaken " + bestand + ".", Pictogram::Stop,
                    "&OK", 1});
}

StoreFout VreemdBestandFout(const std::string& bestand) {
  return StoreFout({"Bestands aanmaak fout",
                    "Fout: (er staat al een koppeling of een bestand van een andere gebruiker) "
                    "aanmaken " +
                        bestand + ".",
                    Pictogram::Stop, "&OK", 1});
}

Bericht DubbeleKeyBericht(const std::string& key) {
  return {"Fout: dubbele key",
          "Als u dit record toevoegd wordt een dubbele ingang aangemaakt voor voor de key: " + key,
          Pictogram::Stop, "&OK", 1};
}

Bericht RecordToevoegenBericht(int fout, const std::string& bestand) {
  return {"Fout bij record toevoegen",
          "Een fout is opgetreden tijdens de aanmaak van een record. Fout: " + FoutTekst(fout) +
              ".||Bestand: " + bestand,
          Pictogram::Stop, "&OK", 1};
}

}  // namespace rivamo
