#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Glo.h"

namespace rivamo {

// The words of a raw command line, the program's own name left out. Outside double quotes a word
// ends at a blank or any other character below "!", at a comma, or at a "/" when it already holds
// a character; white space before a word is skipped, and after a word blanks and one comma. A
// double quote switches quoting on or off; inside quotes two of them give one. The program's own
// name ends as a word does, but not at a "/": its path may be written with "/".
std::vector<std::string> SplitsOpdrachtregel(std::string_view opdrachtregel);

// The words are the program's arguments as the shell handed them over. Fills `Parameter1`,
// `Parameter2`, `TracksWaarde` and `OrgRouteWaarde`.
void LeesWoorden(Glo& glo, const std::vector<std::string>& woorden);

// The rest of the first word that starts with `optie` (such as "Tracks="), in any letter case;
// empty when there is none.
std::string OptieWaarde(const std::vector<std::string>& woorden, std::string_view optie);

// The first word of "Open with" in a file manager: the main window opens with the second word's
// file chosen, instead of converting it at once. Any letter case.
bool IsOpenen(std::string_view woord);

// The word "Verslag=" (any letter case) with "ja" or "yes": the run prints, on the output, what it
// did to each route. A second word that is such an option is no destination.
bool VerslagGevraagd(const Glo& glo);

// Sets `Import`, `Export`, `TrackUit` and `BeideRoutes` from the words, each path whole. False
// when the first word names no existing file or folder (a path too long to be looked at is left
// to the run, which says why it fails).
bool PasWoordenToe(Glo& glo);

}  // namespace rivamo
