#pragma once

#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"
#include "shell/Verslag.h"

namespace rivamo {

// The last folder a chosen path gives: the part before its last separator, empty when there is
// none (a bare name, a file in the root).
std::string LaatsteMapVan(const std::string& pad);

// Converts every file of the list (`stores.extraBestanden`), in its order, each to its default
// name beside it or in the other folder, without asking about an existing new file; a name a file
// of this run already got is numbered, as the one-file form numbers an existing one. A file that
// fails does not stop the others. An empty list is told so. Once every file has had its turn, the
// last folder is as it was before. Returns what became of each file, in the list's order. Throws
// StoreFout as the run does.
std::vector<Gedaan> ConverteerLijst(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
