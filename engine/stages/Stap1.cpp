#include "engine/stages/Stap1.h"
#include "engine/Tekst.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/LineFile.h"

namespace rivamo {

// Finds how the file's lines end: the first record read with carriage return and line feed as
// record end holds a line feed only when the lines end with a line feed alone.
Afloop Stap1(Glo& glo, Stores& stores, Platform& platform) {
  Gegevens gegevens(stores.WerkBestand, &stores.opruimen);
  gegevens.Open(Gegevens::Modus::Toevoegen);
  LineReader import2 = LineReader::Import2();
  import2.Open(glo.Import);

  platform.ToonStatus(Stap1Tekst(glo), [&] {
    std::string record;
    std::string im2Tekst;  // a read at the end of the file leaves the last record in place
    bool doorEinde = false;
    for (int i = 0; i < 2; ++i) {
      // Only the first record decides and the caller discards both rows. A first record cut
      // at 3000 characters (an LF file is one record to its end) leaves its rest unread, and
      // the second read then fails as at the end of the file.
      const bool gelezen = i == 0 ? import2.Kop(record)
                                  : !import2.RestOverslaan() && import2.Volgende(record, doorEinde);
      if (gelezen) {
        im2Tekst = record;
      }
      gegevens.Voegtoe(ZonderBlanks(im2Tekst), 0);
    }
    GegevensRij rij;
    gegevens.Haal(1, rij);
    glo.Indeling = Bevat(rij.Tekst, "\n") ? Indeling::Lf : Indeling::CrLf;
  });

  import2.Close();
  return MetSchrijfFout(Afloop::Klaar, platform, gegevens.Close(), stores.WerkBestand);
}

}  // namespace rivamo
