#pragma once

#include <string>

namespace rivamo {

// Files the program makes in folders it may share with others (the current folder, the new
// file's folder): made only where nothing stood, never through a link, and removed only when
// they are the user's own.

// Creates `pad` anew for reading and writing; fails (-1, errno EEXIST) when anything stands there,
// a link included. `modus` as for open(2), before the umask.
int MaakExclusief(const std::string& pad, unsigned modus);

// Removes `pad` when it is a file of this user; leaves a link, a folder or another user's file
// alone. True when nothing of that name is left.
bool VerwijderEigen(const std::string& pad);

// Makes a work file anew, private to the user, after removing the user's own file of that name.
// Throws StoreFout when it cannot, and when a link or a file of another user stands there.
int MaakWerkBestand(const std::string& pad);

// Opens an existing file of this user for reading (and writing when `schrijven`), never through
// a link; -1 with errno ENOENT when there is none, EEXIST when something else stands there.
int OpenEigen(const std::string& pad, bool schrijven);

// A temporary file of its own in `map`: created exclusively under a name no other run uses, and
// locked for as long as it is open, so a later run can tell a file left by a killed run from one
// still being written. Files left by killed runs of this user are removed first. Returns the
// descriptor and sets `pad`; -1 and errno when it cannot be made.
int MaakTijdelijk(const std::string& map, std::string& pad);

// The folder a path lies in ("." for a bare name).
std::string MapVan(const std::string& pad);

}  // namespace rivamo
