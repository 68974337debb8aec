#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/stores/Bestandssysteem.h"

// The file layer on Linux (and other POSIX systems).
namespace rivamo {

namespace {

bool IsEigen(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

bool ZelfdeInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates `pad` anew (as MaakExclusief) and has `bereid` lock it and give it what tells it before
// any other run can see it: made without a name and named after, where the file system can;
// else `bereid` runs at once after the making. -1 and errno when it cannot be made.
int MaakBereid(const std::string& pad, unsigned modus, const std::function<void(int fd)>& bereid) {
  const std::size_t scheiding = pad.rfind('/');
  const std::string map = scheiding == std::string::npos ? "." : pad.substr(0, scheiding + 1);
  int fd = ::open(map.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(modus));
  if (fd >= 0) {
    bereid(fd);
    const std::string zelf = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, zelf.c_str(), AT_FDCWD, pad.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return fd;
    }
    const int fout = errno;
    ::close(fd);
    errno = fout;
    if (fout != ENOENT) {  // ENOENT: no /proc to give it a name through
      return -1;
    }
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return -1;
  }
  fd = MaakExclusief(pad, modus);
  if (fd >= 0) {
    bereid(fd);
  }
  return fd;
}

}  // namespace

std::filesystem::path PadVan(const std::string& naam) {
  return std::filesystem::path(naam);
}

TeLang TeLangVoorSysteem(const std::string& pad, std::size_t naastNaam) {
  const std::size_t scheiding = pad.rfind('/');
  const std::size_t naam = scheiding == std::string::npos ? pad.size() : pad.size() - scheiding - 1;
  if (naam > NAME_MAX) {
    return TeLang::Naam;
  }
  // PATH_MAX counts the closing zero.
  const std::size_t map = scheiding == std::string::npos ? 0 : scheiding + 1;
  return std::max(pad.size(), map + naastNaam) >= PATH_MAX ? TeLang::Pad : TeLang::Niets;
}

Soort SoortVan(const std::string& pad) {
  struct stat st {};
  if (::stat(pad.c_str(), &st) != 0) {
    return Soort::Geen;
  }
  if (S_ISREG(st.st_mode)) {
    return Soort::Bestand;
  }
  if (S_ISDIR(st.st_mode)) {
    return Soort::Map;
  }
  return S_ISCHR(st.st_mode) ? Soort::Apparaat : Soort::Anders;
}

bool DoorDescriptor(const std::string& pad) {
  constexpr long kProc = 0x9fa0;  // PROC_SUPER_MAGIC
  std::string link = pad;
  std::array<char, 4096> doel{};
  for (int stap = 0; stap < 40; ++stap) {
    struct stat st {};
    if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      return false;
    }
    const std::size_t scheiding = link.rfind('/');
    const std::string map = scheiding == std::string::npos ? "." : link.substr(0, scheiding + 1);
    // The kernel's own links live in /proc.
    struct statfs fs {};
    if (::statfs(map.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == kProc) {
      return true;
    }
    const ssize_t n = ::readlink(link.c_str(), doel.data(), doel.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= doel.size()) {
      return false;
    }
    const std::string naar(doel.data(), static_cast<std::size_t>(n));
    link = naar.front() == '/' || scheiding == std::string::npos ? naar : map + naar;
  }
  return false;
}

Stempel StempelVan(const std::string& pad) {
  struct stat st {};
  if (::stat(pad.c_str(), &st) != 0) {
    return {};
  }
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

int MaakExclusief(const std::string& pad, unsigned modus) {
  return ::open(pad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(modus));
}

int OpenEigen(const std::string& pad, bool schrijven) {
  struct stat st {};
  if (::lstat(pad.c_str(), &st) != 0) {
    return -1;
  }
  if (!IsEigen(st)) {
    errno = EEXIST;  // a link, or what another user put there
    return -1;
  }
  const int fd =
      ::open(pad.c_str(), (schrijven ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  // Checked again on what was opened: the name may have been replaced in between.
  if (::fstat(fd, &st) != 0 || !IsEigen(st)) {
    ::close(fd);
    errno = EEXIST;
    return -1;
  }
  // Reads of a regular file never wait; the flag only kept a FIFO from blocking the open.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

int OpenVoorSchrijven(const std::string& pad) {
  return ::open(pad.c_str(), O_WRONLY | O_CLOEXEC);
}

std::FILE* OpenVoorLezen(const std::string& pad) {
  return std::fopen(pad.c_str(), "rb");
}

int OpenLezen(const std::string& pad) {
  return ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
}

bool VanAnderen(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & S_IWOTH) != 0;
}

int Sluit(int fd) {
  return ::close(fd) == 0 ? 0 : (errno != 0 ? errno : EIO);
}

int TweedeLezer(int fd) {
  return fd;
}

void LaatLezerGaan(int /*lezer*/, int /*fd*/) {}

std::int64_t LeesOp(int fd, void* data, std::size_t lengte, std::uint64_t positie) {
  ssize_t n = 0;
  do {
    n = ::pread(fd, data, lengte, static_cast<off_t>(positie));
  } while (n < 0 && errno == EINTR);
  return n;
}

int SchrijfAlles(int fd, const char* data, std::size_t lengte, std::uint64_t positie) {
  while (lengte > 0) {
    const ssize_t n = ::pwrite(fd, data, lengte, static_cast<off_t>(positie));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n < 0 ? errno : EIO;
    }
    data += n;
    lengte -= static_cast<std::size_t>(n);
    positie += static_cast<std::uint64_t>(n);
  }
  return 0;
}

int SchrijfAlles(int fd, const char* data, std::size_t over) {
  while (over > 0) {
    const ssize_t n = ::write(fd, data, over);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n < 0 && errno != 0 ? errno : EIO;
    }
    data += n;
    over -= static_cast<std::size_t>(n);
  }
  return 0;
}

bool GrootteVan(int fd, std::uint64_t& grootte) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  grootte = static_cast<std::uint64_t>(st.st_size);
  return true;
}

int Synchroniseer(int fd) {
  while (::fdatasync(fd) != 0) {
    if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

void BeginNaarSchijf(int fd, std::uint64_t positie, std::uint64_t lengte) {
  ::sync_file_range(fd, static_cast<off_t>(positie), static_cast<off_t>(lengte),
                    SYNC_FILE_RANGE_WRITE);
}

int SynchroniseerMap(const std::string& map) {
  const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return 0;  // a folder the user may write but not read
  }
  int fout = 0;
  while (::fsync(fd) != 0 && (fout = errno) == EINTR) {
  }
  ::close(fd);
  // What only says that this file system cannot sync a folder.
  return fout == EINVAL || fout == ENOTSUP || fout == EOPNOTSUPP || fout == ENOSYS || fout == EBADF
             ? 0
             : fout;
}

namespace {

// What the user may not set (another's owner, a trusted attribute) or the file system cannot hold
// (FAT through FUSE has no call for a mode at all).
bool MagOntbreken(int fout) {
  return fout == EPERM || fout == ENOTSUP || fout == EOPNOTSUPP || fout == EACCES || fout == ENOSYS;
}

// The extended attributes of `oud` (ACLs among them) onto `fd`.
int KopieerKenmerken(const std::string& oud, int fd) {
  std::vector<char> namen(1024);
  ssize_t n = 0;
  while ((n = ::llistxattr(oud.c_str(), namen.data(), namen.size())) < 0 && errno == ERANGE) {
    namen.resize(namen.size() * 4);
  }
  if (n < 0) {
    return MagOntbreken(errno) ? 0 : errno;
  }
  std::vector<char> waarde(1024);
  for (const char* naam = namen.data(); naam < namen.data() + n; naam += std::strlen(naam) + 1) {
    // Capabilities are privileges given to the old content, as the set-ID bits are.
    if (std::strcmp(naam, "security.capability") == 0) {
      continue;
    }
    ssize_t lengte = 0;
    while ((lengte = ::lgetxattr(oud.c_str(), naam, waarde.data(), waarde.size())) < 0 &&
           errno == ERANGE) {
      waarde.resize(waarde.size() * 4);
    }
    if (lengte < 0) {
      if (MagOntbreken(errno) || errno == ENODATA) {
        continue;
      }
      return errno;
    }
    if (::fsetxattr(fd, naam, waarde.data(), static_cast<std::size_t>(lengte), 0) != 0 &&
        !MagOntbreken(errno)) {
      return errno;
    }
  }
  return 0;
}

}  // namespace

int NeemOver(const std::string& oud, int fd) {
  struct stat st {};
  if (::lstat(oud.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return 0;
  }
  // The owner first, as the mode depends on it.
  if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
    ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  }
  // No set-user-ID or set-group-ID bit: the content is new.
  if (::fchmod(fd, st.st_mode & 01777) != 0 && !MagOntbreken(errno)) {
    return errno;
  }
  // The access ACL comes last: it sets the mode's group bits as its mask.
  return KopieerKenmerken(oud, fd);
}

std::uint64_t AantalNamen(const std::string& pad) {
  struct stat st {};
  if (::lstat(pad.c_str(), &st) != 0) {
    return 0;
  }
  return S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_nlink) : 1;
}

int Hernoem(const std::string& van, const std::string& naar) {
  return std::rename(van.c_str(), naar.c_str()) == 0 ? 0 : errno;
}

int Verwijder(const std::string& pad) {
  return ::unlink(pad.c_str()) == 0 ? 0 : errno;
}

int VerwijderOpen(const std::string& pad, int fd) {
  struct stat open {};
  struct stat naam {};
  if (::fstat(fd, &open) != 0) {
    return Verwijder(pad);
  }
  if (::lstat(pad.c_str(), &naam) == 0 && ZelfdeInode(naam, open)) {
    return Verwijder(pad);
  }
  // The kernel knows where the open file is now.
  std::array<char, PATH_MAX> waar{};
  const std::string zelf = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(zelf.c_str(), waar.data(), waar.size() - 1);
  if (n <= 0 || waar[0] != '/') {
    return ENOENT;
  }
  // Its name there, or (a file made without a name and named after) its folder there.
  const std::string nu(waar.data(), static_cast<std::size_t>(n));
  const std::size_t scheiding = pad.rfind('/');
  for (const std::string& kandidaat :
       {nu, nu.substr(0, nu.rfind('/') + 1) +
                (scheiding == std::string::npos ? pad : pad.substr(scheiding + 1))}) {
    if (::lstat(kandidaat.c_str(), &naam) == 0 && ZelfdeInode(naam, open)) {
      return Verwijder(kandidaat);
    }
  }
  return ENOENT;
}

bool VerwijderEigen(const std::string& pad) {
  struct stat st {};
  if (::lstat(pad.c_str(), &st) != 0) {
    return errno == ENOENT;
  }
  return IsEigen(st) && (::unlink(pad.c_str()) == 0 || errno == ENOENT);
}

bool VoorElkeNaam(const std::string& map, const std::function<void(const std::string&)>& doe) {
  DIR* d = ::opendir(map.c_str());
  if (d == nullptr) {
    return false;
  }
  while (const dirent* e = ::readdir(d)) {
    doe(e->d_name);
  }
  ::closedir(d);
  return true;
}

namespace {

// The mark of a temporary file of this program.
constexpr const char* kMerk = "user.rivamo";
constexpr char kMerkWaarde[] = "tijdelijk";

bool Gemerkt(int fd) {
  char waarde[sizeof kMerkWaarde] = {};
  return ::fgetxattr(fd, kMerk, waarde, sizeof waarde) == sizeof kMerkWaarde - 1 &&
         std::memcmp(waarde, kMerkWaarde, sizeof kMerkWaarde - 1) == 0;
}

// The volume holds no extended attributes.
bool KanNietMerken(int fd) {
  char waarde[1];
  return ::fgetxattr(fd, kMerk, waarde, 0) < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP);
}

// Whether the file begins as the program's temporary files do: empty (killed at once), a table of
// lines ("RVG"), XML (a new file, a source laid out anew) or settings ("["), after a byte order
// mark and blanks.
bool BeginAlsOnze(int fd) {
  char begin[64] = {};
  const std::int64_t n = LeesOp(fd, begin, sizeof begin, 0);
  if (n < 0) {
    return false;
  }
  std::string_view tekst(begin, static_cast<std::size_t>(n));
  if (tekst.empty() || tekst.substr(0, 3) == "RVG") {
    return true;
  }
  for (const std::string_view bom : {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFF\xFE"),
                                     std::string_view("\xFE\xFF")}) {
    if (tekst.substr(0, bom.size()) == bom) {
      tekst.remove_prefix(bom.size());
      break;
    }
  }
  // UTF-16's zero bytes count as blanks here.
  const std::size_t eerste = tekst.find_first_not_of(std::string_view(" \t\r\n\0", 5));
  return eerste != std::string_view::npos && (tekst[eerste] == '<' || tekst[eerste] == '[');
}

void Merk(int fd) {
  // A file system without extended attributes keeps the file unmarked: a run killed there leaves
  // it behind, rather than one of the user's being taken for it.
  ::fsetxattr(fd, kMerk, kMerkWaarde, sizeof kMerkWaarde - 1, 0);
}

}  // namespace

int MaakBezig(const std::string& pad, unsigned modus) {
  // The mark comes after the lock, so a run that finds a named file between its making and its
  // lock leaves it alone, as unmarked.
  return MaakBereid(pad, modus, [](int fd) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    Merk(fd);
  });
}

void HaalMerkWeg(int fd) {
  ::fremovexattr(fd, kMerk);
}

void VerwijderAchtergelaten(const std::string& pad, bool naamVanOns) {
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  // A file still being written is locked by its run.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && IsEigen(st) &&
      (Gemerkt(fd) || (naamVanOns && KanNietMerken(fd) && BeginAlsOnze(fd))) &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(pad.c_str());
  }
  ::close(fd);
}

std::uint64_t ProcesNummer() {
  return static_cast<std::uint64_t>(::getpid());
}

namespace {

// When the process `pid` started, in clock ticks since the boot; "-" when it cannot be told.
std::string StartVan(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string regel;
  std::getline(stat, regel);
  // The fields after the program's name, which may hold blanks and brackets itself.
  const std::size_t na = regel.rfind(')');
  std::istringstream velden(na == std::string::npos ? std::string() : regel.substr(na + 1));
  std::string veld;
  for (int nr = 3; nr <= 22 && velden >> veld; ++nr) {
    if (nr == 22) {
      return veld;
    }
  }
  return "-";
}

// Which boot of the machine this is; "-" when it cannot be told.
const std::string& Opstart() {
  static const std::string opstart = [] {
    std::ifstream bestand("/proc/sys/kernel/random/boot_id");
    std::string id;
    return std::getline(bestand, id) && !id.empty() ? id : std::string("-");
  }();
  return opstart;
}

// Who holds a lock file: the process, when it started and since which boot, so a run that
// reaches the file through another name of its folder (a second mount, another letter case on a
// FUSE volume), where the lock itself does not carry, can still tell a live holder.
std::string Houder() {
  return std::to_string(::getpid()) + " " + StartVan(::getpid()) + " " + Opstart() + "\n";
}

// Whether the holder the lock file's content names still runs; false when it cannot be told.
bool HouderLeeft(const std::string& inhoud) {
  unsigned long pid = 0;
  char start[32] = {};
  char opstart[64] = {};
  if (std::sscanf(inhoud.c_str(), "%lu %31s %63s", &pid, start, opstart) != 3 || pid == 0 ||
      pid == static_cast<unsigned long>(::getpid()) || Opstart() == "-" || Opstart() != opstart ||
      std::strcmp(start, "-") == 0) {
    return false;
  }
  return StartVan(static_cast<pid_t>(pid)) == start;
}

// The lock file's content, at most a line.
std::string Inhoud(int fd) {
  char tekst[128] = {};
  const std::int64_t n = LeesOp(fd, tekst, sizeof tekst - 1, 0);
  return n > 0 ? std::string(tekst, static_cast<std::size_t>(n)) : std::string();
}

// Makes the lock file anew, locked and naming its holder before any other run can see it; -1 and
// errno (EEXIST when something stands there).
// Without unnamed files (FAT, exFAT) a run that finds it empty meanwhile gives it a moment.
int MaakGrendel(const std::string& pad) {
  const std::string houder = Houder();
  return MaakBereid(pad, 0600, [&houder](int fd) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    SchrijfAlles(fd, houder.data(), houder.size());
  });
}

// A lock file that names no holder yet may be one just made.
constexpr std::int64_t kNogLeeg = 2;  // seconds

}  // namespace

MapGrendel::MapGrendel(const std::string& pad, const Wachten& wachten,
                       std::chrono::milliseconds limiet) {
  // One try: Gehouden with the lock, Niets when no lock can be made here (the work file cannot
  // either, and that is told when it is made), Vreemd, or Bezet while a live run holds it.
  const auto probeer = [this, &pad] {
    for (int keer = 0; keer < 100; ++keer) {
      int fd = MaakGrendel(pad);
      if (fd >= 0) {
        houder_ = fd;
        bestand_ = pad;
        return Stand::Gehouden;
      }
      if (errno != EEXIST) {
        return Stand::Niets;
      }
      fd = OpenEigen(pad, true);
      if (fd < 0) {
        if (errno == ENOENT) {
          continue;  // let go of meanwhile
        }
        return errno == EEXIST ? Stand::Vreemd : Stand::Niets;
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Stand::Bezet;
      }
      // The holder removes the name before it lets go: a lock on a file without it is no lock.
      struct stat open {};
      struct stat naam {};
      if (::fstat(fd, &open) != 0 || ::lstat(pad.c_str(), &naam) != 0 || !ZelfdeInode(open, naam)) {
        ::close(fd);
        continue;
      }
      const std::string inhoud = Inhoud(fd);
      const bool jong = inhoud.empty() &&
                        static_cast<std::int64_t>(std::time(nullptr)) - open.st_mtime < kNogLeeg;
      if (HouderLeeft(inhoud) || jong) {
        ::close(fd);
        return Stand::Bezet;
      }
      // Left by a killed run: taken over.
      const std::string houder = Houder();
      if (::ftruncate(fd, 0) != 0 || SchrijfAlles(fd, houder.data(), houder.size(), 0) != 0) {
        ::close(fd);
        return Stand::Niets;
      }
      houder_ = fd;
      bestand_ = pad;
      return Stand::Gehouden;
    }
    return Stand::Niets;
  };
  stand_ = probeer();
  if (stand_ != Stand::Bezet) {
    return;
  }
  // Meanwhile only the name is looked at, and the file itself when the name changed or once a
  // second: as little work as may be for the volume the other run works on (a FUSE daemon).
  const auto wacht = [&] {
    const auto einde = std::chrono::steady_clock::now() + limiet;
    struct stat gezien {};
    ::lstat(pad.c_str(), &gezien);
    auto volgende = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (true) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      struct stat nu {};
      const auto tijd = std::chrono::steady_clock::now();
      if (::lstat(pad.c_str(), &nu) != 0 || !ZelfdeInode(nu, gezien) || tijd >= volgende) {
        if ((stand_ = probeer()) != Stand::Bezet) {
          return;
        }
        ::lstat(pad.c_str(), &gezien);
        volgende = tijd + std::chrono::seconds(1);
      }
      if (tijd >= einde) {
        stand_ = Stand::Opgegeven;
        return;
      }
    }
  };
  if (wachten) {
    wachten(wacht);
  } else {
    wacht();
  }
}

MapGrendel::~MapGrendel() {
  if (houder_ >= 0) {
    // The name goes first, while the lock is held: a run waiting on this file then sees it gone.
    struct stat open {};
    struct stat naam {};
    if (::fstat(static_cast<int>(houder_), &open) == 0 && ::lstat(bestand_.c_str(), &naam) == 0 &&
        ZelfdeInode(open, naam)) {
      ::unlink(bestand_.c_str());
    }
    ::close(static_cast<int>(houder_));
  }
}

}  // namespace rivamo
