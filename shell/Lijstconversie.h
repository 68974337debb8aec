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
// name beside it or in the other folder. When new files of those names exist, asks once for the
// whole run whether to overwrite them, number the new ones or skip those files (the default, and
// a console's answer: numbering with `AutoRenumber` set, else skipping); a name a file of this
// run already got is numbered. A file that fails does not stop the others, and shows no message
// of its own: what did not convert is told in one message at the end, each file with its
// reason. An empty list is told so. Once every file has had its turn, the last folder is as it
// was before. Returns what became of each file, in the list's order. Throws StoreFout as the run
// does.
std::vector<Gedaan> ConverteerLijst(Glo& glo, Stores& stores, Platform& platform);

// Converts the one file of `glo.Import` into `glo.Export` in the window form: what became of it,
// its reason and its report.
Gedaan ConverteerEen(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
