#include "engine/stores/WerkSlot.h"

#include "engine/stores/Gegevens.h"
#include "engine/stores/VeiligBestand.h"

namespace rivamo {

// When the folder cannot be opened, the work file cannot be made there either, and that is
// reported when the store is opened.
WerkSlot::WerkSlot(Stores& stores, const MapGrendel::Wachten& wachten)
    : stores_(stores), grendel_(MapVan(stores.WerkBestand), wachten) {
  stores_.opruimen.Voeg(stores_.WerkBestand);
}

WerkSlot::~WerkSlot() {
  stores_.opruimen.Haal(stores_.WerkBestand);
}

}  // namespace rivamo
