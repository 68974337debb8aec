#pragma once

#include <string>

#include "engine/Tekst.h"
#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/Opruimen.h"

namespace rivamo {

// Files the program makes in folders it may share with others (the current folder, the new
// file's folder): made only where nothing stood, never through a link, and removed only when
// they are the user's own. The calls that make, open and remove them one at a time are those of
// the file layer (Bestandssysteem.h).

// Makes a work file anew, private to the user, after removing the user's own file of that name;
// with `opruimen` (which lists it already), never after an interruption cleared up. Throws
// StoreFout when it cannot, and when a link or a file of another user stands there.
int MaakWerkBestand(const std::string& pad, Opruimen* opruimen = nullptr);

// A temporary file of its own in `map`: created exclusively under a name no other run uses, and
// marked as being written for as long as it is open, so a later run can tell a file left by a
// killed run from one still being written. Files left by killed runs of this user are removed
// first. Returns the descriptor and sets `pad`; -1 and errno when it cannot be made.
int MaakTijdelijk(const std::string& map, std::string& pad);
// How long the names MaakTijdelijk gives are.
std::size_t TijdelijkeNaamLengte();

// Readies the temporary file open as `fd` to take the place of `doel` by a rename: it gets what
// the owner gave `doel` (mode, owner where allowed, ACLs, extended attributes) and its content
// reaches the disk first. The errno value of a failure, 0 when none. After the rename,
// SynchroniseerMap on the folder puts the new name on the disk too.
int VoorbereidVervangen(int fd, const std::string& doel);

// The folder a path lies in ("." for a bare name; the drive itself for "C:\x.gpx" and "C:x.gpx").
std::string MapVan(const std::string& pad, PadStijl stijl = kPadStijl);

// The path of `naam` in the folder `map`, as MapVan gives folders.
std::string PadIn(const std::string& map, const std::string& naam, PadStijl stijl = kPadStijl);

}  // namespace rivamo
