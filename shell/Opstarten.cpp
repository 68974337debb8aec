#include "shell/Opstarten.h"

#include "engine/run/Converteren.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/StoreFout.h"
#include "engine/stores/VeiligBestand.h"
#include "engine/stores/WerkSlot.h"
#include "platform/Teksten.h"
#include "shell/Ini.h"
#include "shell/Instellingen.h"
#include "shell/Opdrachtregel.h"
#include "shell/Verslag.h"

namespace rivamo {

namespace {

// Does exactly one of three things: the main window, the options, or one conversion. `teOpenen`
// is the file "Open with" hands over, whole.
int Verdeel(Glo& glo, Stores& stores, Platform& platform, const std::string& teOpenen,
            std::ostream& uit) {
  if (glo.Parameter1.empty() || IsOpenen(glo.Parameter1)) {
    if (platform.ToonHoofdScherm(glo, stores, teOpenen)) {
      return kGeconverteerd;
    }
    platform.ToonOpties(glo.Taal);
    Meld(platform, glo.Taal, teksten::kGeenBureaublad);
    return kGeenBron;
  }
  const bool optiesGevraagd = glo.Parameter1 == "/?";
  const bool bronBestaat = PasWoordenToe(glo);
  if (optiesGevraagd || !bronBestaat) {
    platform.ToonOpties(glo.Taal);
    return optiesGevraagd ? kGeconverteerd : kGeenBron;
  }
  ConversieVerslag verslag;
  const Uitkomst uitkomst = Converteren(glo, stores, platform, Vorm::Opdrachtregel, &verslag);
  // Silent on success unless asked.
  if (VerslagGevraagd(glo)) {
    const Gedaan gedaan{glo.Import, glo.Export, uitkomst, verslag.reden, verslag.rapport};
    for (const std::string& regel : RouteRegels(glo.Taal, gedaan)) {
      uit << regel << "\n";
    }
    uit << std::flush;
  }
  return uitkomst == Uitkomst::Geconverteerd ? kGeconverteerd : kMislukt;
}

}  // namespace

int Opstarten(Glo& glo, Stores& stores, Platform& platform, const std::vector<std::string>& woorden,
              std::ostream& uit) {
  int code = kStoreFout;
  try {
    LeesWoorden(glo, woorden);
    // Read once at start; a command-line run and the options never write the settings.
    LeesInstellingen(glo, Ini(), platform);
    stores.opruimen.Taal(glo.Taal);
    code =
        Verdeel(glo, stores, platform,
                woorden.size() > 1 && IsOpenen(glo.Parameter1) ? woorden[1] : std::string(), uit);
  } catch (const StoreFout& fout) {
    platform.Toon(fout.Melding());
    code = kStoreFout;
  }
  {
    // Waits for a run of another process in this folder, whose work file this also is.
    const WerkSlot slot(stores, WachtOpMap(glo, platform, MapVan(stores.WerkBestand)));
    if (slot.Vrij()) {
      Gegevens::Verwijder(stores.WerkBestand);
    }
  }
  return code;
}

}  // namespace rivamo
