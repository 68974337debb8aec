#include "engine/stores/WerkSlot.h"

#include "engine/stores/Gegevens.h"

namespace rivamo {

// When the folder cannot be opened, the work file cannot be made there either, and that is
// reported when the store is opened.
WerkSlot::WerkSlot(Stores& stores, const MapGrendel::Wachten& wachten,
                   std::chrono::milliseconds limiet)
    : stores_(stores), grendel_(GrendelVan(stores.WerkBestand), wachten, limiet) {
  if (Vrij()) {
    stores_.opruimen.Voeg(stores_.WerkBestand);
  }
  // An interrupted run takes its lock with it; a killed one leaves it to be taken over.
  if (!grendel_.Bestand().empty()) {
    stores_.opruimen.Voeg(grendel_.Bestand());
  }
}

WerkSlot::~WerkSlot() {
  stores_.opruimen.Haal(stores_.WerkBestand);
  if (!grendel_.Bestand().empty()) {
    stores_.opruimen.Haal(grendel_.Bestand());
  }
}

bool WerkSlot::Vrij() const {
  return grendel_.Toestand() == MapGrendel::Stand::Gehouden ||
         grendel_.Toestand() == MapGrendel::Stand::Niets;
}

}  // namespace rivamo
