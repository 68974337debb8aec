#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace rivamo {

// The calls on files and folders that differ between Linux and Windows; everything else in the
// program is the same on both. Names are UTF-8 throughout the program; Windows is handed them as
// UTF-16. A descriptor is the C runtime's (on Windows one over a handle of its own, always
// binary). Offsets and sizes are 64 bits wide. A failure leaves its errno value in `errno` or
// returns it, as each call says; Windows errors are turned into the errno value nearest them.
//
// Windows knows no owners the way Linux does: there "a file of this user" is any regular file
// that is no link (no reparse point); the folder's permissions decide who may touch it.

// The name as std::filesystem takes it, whatever the code page: on Windows a path made straight
// from a std::string takes its bytes one for one, not as UTF-8.
std::filesystem::path PadVan(const std::string& naam);

#ifdef _WIN32
// Names and texts between the program (UTF-8) and Windows (UTF-16).
std::wstring NaarUtf16(const std::string& tekst);
std::string NaarUtf8(const std::wstring& tekst);
#endif

// What stands at a path, a link followed. Geen: nothing, or it cannot be told.
enum class Soort { Geen, Bestand, Map, Apparaat, Anders };
Soort SoortVan(const std::string& pad);

// Whether `pad` is a link that leads, maybe through other links, through a descriptor of a
// process (/dev/stdout, /proc/self/fd/1: the kernel's links to whatever a process has open).
// Always false on Windows.
bool DoorDescriptor(const std::string& pad);

// What identifies a file's content as it is now: the file (device and number), its size and
// when it was last changed. All zero when the file cannot be looked at.
struct Stempel {
  std::uint64_t apparaat = 0;
  std::uint64_t nummer = 0;
  std::uint64_t grootte = 0;
  std::int64_t gewijzigd = 0;
  bool operator==(const Stempel& b) const {
    return apparaat == b.apparaat && nummer == b.nummer && grootte == b.grootte &&
           gewijzigd == b.gewijzigd;
  }
};
Stempel StempelVan(const std::string& pad);

// What of a path is longer than the system takes: the file's own name (255 bytes on Linux, 255
// UTF-16 units on Windows), or the whole path (4095 bytes on Linux; on Windows 32767 UTF-16
// units, as the file layer hands long paths over with the prefix "\\?\"). `naastNaam`: a name of
// this length is made beside it in its folder too, and must fit as well.
enum class TeLang { Niets, Naam, Pad };
TeLang TeLangVoorSysteem(const std::string& pad, std::size_t naastNaam = 0);

// --- opening and closing

// Creates `pad` anew for reading and writing; fails (-1, errno EEXIST) when anything stands there,
// a link included. `modus` as for open(2), before the umask; Windows gives the folder's rights.
int MaakExclusief(const std::string& pad, unsigned modus);

// Opens an existing file of this user for reading (and writing when `schrijven`), never through
// a link; -1 with errno ENOENT when there is none, EEXIST when something else stands there.
int OpenEigen(const std::string& pad, bool schrijven);

// Opens an existing file or device for writing at its start (a device such as /dev/null or NUL);
// -1 and errno when it cannot.
int OpenVoorSchrijven(const std::string& pad);

// Opens a file for reading in binary mode, as fopen(pad, "rb"); nullptr and errno when it
// cannot.
std::FILE* OpenVoorLezen(const std::string& pad);

// Opens a file for reading at positions (LeesOp), binary; -1 and errno when it cannot.
int OpenLezen(const std::string& pad);

// The errno value of a failure, 0 when none.
int Sluit(int fd);

// A descriptor for a second reader of the file open as `fd` (a thread that reads at positions
// while the writer writes at the file's position), one of its own: on Windows a read at a
// position moves the file's position, and some FUSE volumes read back stale data through the
// handle that wrote. -1 and errno when none can be had. Given back with LaatLezerGaan.
int TweedeLezer(int fd);
void LaatLezerGaan(int lezer, int fd);

// Whether the file open as `fd` is not this user's own to be obeyed: another user's, or one
// anyone may write. Never on Windows, which knows no owners the way Linux does.
bool VanAnderen(int fd);

// --- reading and writing

// Reads at most `lengte` bytes at `positie`; the number read (0 at the end), -1 and errno on
// failure. The file's position is left alone on Linux only.
std::int64_t LeesOp(int fd, void* data, std::size_t lengte, std::uint64_t positie);

// Writes all bytes at `positie`; the errno value of a failure, 0 when none.
int SchrijfAlles(int fd, const char* data, std::size_t lengte, std::uint64_t positie);

// Writes all bytes at the file's position, going on after a short write; the errno value of a
// failure, 0 when none.
int SchrijfAlles(int fd, const char* data, std::size_t lengte);

// True with the size in `grootte` when `fd` is a regular file; `grootte` stays as it was
// otherwise.
bool GrootteVan(int fd, std::uint64_t& grootte);

// Brings what the file open as `fd` holds onto the disk (fdatasync; FlushFileBuffers on Windows),
// so a power cut after a rename cannot leave an empty file under the name. The errno value of a
// failure, 0 when none.
int Synchroniseer(int fd);

// Has the disk start on the `lengte` bytes at `positie` of the file open as `fd` without waiting
// for them, so a later Synchroniseer waits only for what was written after (Linux:
// sync_file_range). Nothing on Windows, and nothing where the file system cannot.
void BeginNaarSchijf(int fd, std::uint64_t positie, std::uint64_t lengte);

// Brings the folder's entries onto the disk after a rename (Windows: the rename itself waits for
// it). The errno value of a failure (EIO, EROFS, ENOSPC...), 0 when none; a folder that cannot be
// opened or a file system that cannot sync a folder is no failure.
int SynchroniseerMap(const std::string& map);

// Gives the file open as `fd` what the file `oud` it will replace has from its owner: the mode,
// the owner (when the user may give it; else the group, when he may), ACLs and extended
// attributes (Windows: its hidden and system attributes). Nothing when `oud` is no
// regular file (a link is replaced, not what it leads to). The errno value of a failure, 0 when
// none; what the user may not set, or the file system cannot hold, is no failure.
int NeemOver(const std::string& oud, int fd);

// How many names the regular file `pad` has (a link itself counts as one name of its own); 0 when
// there is none.
std::uint64_t AantalNamen(const std::string& pad);

// --- names

// Puts `van` in the place of `naar`, replacing what stands there (a link itself, not what it
// leads to). The errno value of a failure, 0 when none.
int Hernoem(const std::string& van, const std::string& naar);

// Removes the name `pad` (a file or a link to one, also while it is open); the errno value of a
// failure, 0 when none.
int Verwijder(const std::string& pad);

// Removes the name of the file open as `fd`, made as `pad`: where `pad` no longer leads to it (its
// folder was moved, or swapped for a link, meanwhile), the name the file has now. The errno value
// of a failure, 0 when none.
int VerwijderOpen(const std::string& pad, int fd);

// Removes `pad` when it is a file of this user; leaves a link, a folder or another user's file
// alone. True when nothing of that name is left.
bool VerwijderEigen(const std::string& pad);

// Calls `doe` with the name of each entry of the folder `map`; false (and no call) when it cannot
// be read.
bool VoorElkeNaam(const std::string& map, const std::function<void(const std::string&)>& doe);

// --- files of runs that may have been killed

// Creates `pad` anew as this program's temporary file (as MaakExclusief), marked as the program's
// and as being written by this run for as long as it is open: on Linux it is made without a name,
// locked and marked (an extended attribute), and only then given its name, so no other run ever
// sees it unlocked or unmarked; on Windows it is made hidden, and the open file says it is being
// written.
int MaakBezig(const std::string& pad, unsigned modus = 0666);

// The mark of MaakBezig taken off, once the file has taken another's place: until then a run
// killed at any moment leaves a file a later run can tell.
void HaalMerkWeg(int fd);

// Removes `pad` when it is a temporary file of this program (marked), of this user, that no run
// has open as being written: a file of the user that only has such a name stays. On a volume that
// cannot hold the mark (FAT, exFAT on Linux) an unmarked one goes when `naamVanOns` (its name's
// check holds) and its content begins as the program's files do.
void VerwijderAchtergelaten(const std::string& pad, bool naamVanOns);

// A number of this process, for telling runs apart.
std::uint64_t ProcesNummer();

// Holds the work file of a folder until it goes, for every run of every user that reaches the
// folder, by whatever name: a second holder waits until the first lets go, and a killed process
// lets go with its end. On Linux the lock is the file `pad` beside the work file, made anew by the
// holder (the volume decides that only one can make it, whatever name each run reaches it by),
// locked and naming its process, and removed when it lets go; one left by a killed run is taken
// over. Only a file of the user's own is taken: another user's file or a link there is refused,
// so no one else can stall the run. On Windows it is a named mutex of the user's session, named
// after the volume serial number and file number of the folder `pad` lies in, so every way of
// writing the folder (drive letters, letter case) holds the same lock. A holder that has to wait
// does it through `wachten`, which can say so meanwhile, and gives up after `limiet`.
class MapGrendel {
 public:
  using Wachten = std::function<void(const std::function<void()>& wacht)>;
  static constexpr std::chrono::minutes kLimiet{15};
  MapGrendel(const std::string& pad, const Wachten& wachten,
             std::chrono::milliseconds limiet = kLimiet);
  ~MapGrendel();
  MapGrendel(const MapGrendel&) = delete;
  MapGrendel& operator=(const MapGrendel&) = delete;

  // Gehouden: held. Niets: nothing could be held here (no lock can be made in the folder: nor can
  // the work file, which says why). Vreemd: a link or another user's file stands at `pad`.
  // Opgegeven: another run still held it after `limiet`.
  enum class Stand { Gehouden, Niets, Vreemd, Bezet, Opgegeven };
  Stand Toestand() const { return stand_; }
  // The lock file this holder made or took over and removes when it lets go; empty when none
  // (always on Windows).
  const std::string& Bestand() const { return bestand_; }

 private:
  std::string bestand_;
  std::intptr_t houder_ = -1;  // the lock file's descriptor, or the mutex's handle
  Stand stand_ = Stand::Niets;
};

}  // namespace rivamo
