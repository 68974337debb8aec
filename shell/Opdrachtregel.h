#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Glo.h"

namespace rivamo {

// The words are the program's arguments as the shell handed them over. Fills `Parameter1`,
// `Parameter2`, `TracksWaarde` and `OrgRouteWaarde`.
void LeesWoorden(Glo& glo, const std::vector<std::string>& woorden);

// The rest of the first word that starts with `optie` (such as "Tracks="), in any letter case;
// empty when there is none.
std::string OptieWaarde(const std::vector<std::string>& woorden, std::string_view optie);

// Sets `Import`, `Export`, `TrackUit` and `BeideRoutes` from the words. False when the first
// word names no existing file or folder.
bool PasWoordenToe(Glo& glo);

}  // namespace rivamo
