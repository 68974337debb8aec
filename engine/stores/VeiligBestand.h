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

// True when both paths name the same existing file or folder, however they are spelled: the same
// file on the same volume (device and inode; on Windows the volume's serial number and the file's
// number), through another drive letter, a link or a second mount of its folder alike. Never
// decided by the paths' text.
bool ZelfdeBestand(const std::string& a, const std::string& b);

// What in the name of `doel` its folder's volume forbids where Windows does (FAT, exFAT, NTFS, a
// Windows share): one of : ? * " < > |, or a dot or blank at the end, which such a volume drops.
// Told by a probe, made and removed beside it, and only for a name that has one (on Windows, which
// forbids them everywhere, without); empty when the volume takes the name or it cannot be told.
// Refused before a conversion starts, so it does not fail at the rename after it.
std::string VerbodenTeken(const std::string& doel);

// Makes a work file anew where nothing stands, private to the user; with `opruimen` (which lists
// it already), never after an interruption cleared up. Throws StoreFout when it cannot, and when
// anything stands there: what is there was removed first if it was the program's own.
int MaakWerkBestand(const std::string& pad, Opruimen* opruimen = nullptr);

// A temporary file of its own in `map`: created exclusively under a name no other run uses and no
// user gives a file, and marked as the program's and as being written for as long as it is open,
// so a later run can tell a file left by a killed run from one still being written, and from a
// user's file of such a name. Files left by killed runs of this user are removed first. `modus`
// as for open(2), before the umask. Returns the descriptor and sets `pad`; -1 and errno when it
// cannot be made.
int MaakTijdelijk(const std::string& map, std::string& pad, unsigned modus = 0666);
// The same with `opruimen`, which lists the file (removed when the program is interrupted) until
// it is renamed or removed through it.
int MaakTijdelijk(const std::string& map, std::string& pad, Opruimen& opruimen,
                  unsigned modus = 0666);
// How long the names MaakTijdelijk gives are.
std::size_t TijdelijkeNaamLengte();

// A temporary file of the run's own (MaakTijdelijk) that stays open until it is removed: open, it
// is marked as being written, so no other run takes it for one a killed run left, though its
// writer is done with it. Listed with the run's clear-up meanwhile.
class OpenTijdelijk {
 public:
  OpenTijdelijk() = default;
  ~OpenTijdelijk() { Verwijder(); }
  OpenTijdelijk(const OpenTijdelijk&) = delete;
  OpenTijdelijk& operator=(const OpenTijdelijk&) = delete;

  // Makes it anew in `map`, private to the user, after removing the one made before. Throws
  // StoreFout when it cannot.
  void Maak(const std::string& map, Opruimen& opruimen);
  // Closes and removes it; nothing when there is none.
  void Verwijder();
  const std::string& Pad() const { return pad_; }
  int Fd() const { return fd_; }

 private:
  std::string pad_;
  int fd_ = -1;
  Opruimen* opruimen_ = nullptr;
};

// Readies the temporary file open as `fd` to take the place of `doel` by a rename: it gets what
// the owner gave `doel` (mode, owner where allowed, ACLs, extended attributes) and its content
// reaches the disk first. The errno value of a failure, 0 when none. After the rename, HaalMerkWeg
// and SynchroniseerMap on the folder put the new name on the disk too.
int VoorbereidVervangen(int fd, const std::string& doel);

// The folder a path lies in ("." for a bare name; the drive itself for "C:\x.gpx" and "C:x.gpx").
std::string MapVan(const std::string& pad, PadStijl stijl = kPadStijl);

// The name of the file a path ends in, without its folder or drive.
std::string NaamVan(const std::string& pad, PadStijl stijl = kPadStijl);

// The path of `naam` in the folder `map`, as MapVan gives folders.
std::string PadIn(const std::string& map, const std::string& naam, PadStijl stijl = kPadStijl);

}  // namespace rivamo
