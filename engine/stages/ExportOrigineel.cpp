#include "engine/stages/ExportOrigineel.h"
#include "engine/Tekst.h"
#include "engine/stages/Fase.h"
#include "engine/stages/RijenPass.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/LineFile.h"

namespace rivamo {

// Copies the file's lines unchanged up to the first element after the last route (tracks before
// it are copied with what surrounds them), or without a route up to the first track, or to the
// end of the GPX element; the converted-file writer adds the converted routes and the rest
// behind them.
Afloop ExportOrigineel(Glo& glo, Stores& stores, Platform& platform) {
  LineWriter exportFile;
  exportFile.Open(stores.nieuwBestand);
  Gegevens gegevens(stores.WerkBestand, &stores.opruimen);
  gegevens.Open(Gegevens::Modus::Lezen);
  bool klaar = false;
  // The pass visits every row, also after the copy's end, so its progress runs to the end.
  RijenPass pass(gegevens, [&](const RijZicht& rij) {
    if (klaar) {
      return true;
    }
    const bool einde = glo.LaatsteRouteEinde == 0
                           ? HeeftStartTag(rij.Tekst, "<trk")
                           : rij.GegevensID > glo.LaatsteRouteEinde && !Blank(rij.Tekst);
    if (einde || Bevat(rij.Tekst, "</gpx>")) {
      klaar = true;
    } else {
      exportFile.Voegtoe(rij.Tekst);
    }
    return exportFile.Fout() == 0;
  });
  Afloop afloop = DraaiFase(platform, pass, glo, Fase::ExportOrigineel);
  afloop = MetSchrijfFout(afloop, platform, exportFile.Close(), glo.Export);
  return MetSchrijfFout(afloop, platform, gegevens.Close(), stores.WerkBestand);
}

}  // namespace rivamo
