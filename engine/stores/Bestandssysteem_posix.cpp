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
#include <vector>

#include "engine/stores/Bestandssysteem.h"

// The file layer on Linux (and other POSIX systems).
namespace rivamo {

namespace {

bool IsEigen(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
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

void SynchroniseerMap(const std::string& map) {
  const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

namespace {

// What the user may not set (another's owner, a trusted attribute) or the file system cannot hold.
bool MagOntbreken(int fout) {
  return fout == EPERM || fout == ENOTSUP || fout == EOPNOTSUPP || fout == EACCES;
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

bool VerwijderEigen(const std::string& pad) {
  struct stat st {};
  if (::lstat(pad.c_str(), &st) != 0) {
    return errno == ENOENT;
  }
  return IsEigen(st) && (::unlink(pad.c_str()) == 0 || errno == ENOENT);
}

void VoorElkeNaam(const std::string& map, const std::function<void(const std::string&)>& doe) {
  DIR* d = ::opendir(map.c_str());
  if (d == nullptr) {
    return;
  }
  while (const dirent* e = ::readdir(d)) {
    doe(e->d_name);
  }
  ::closedir(d);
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

void Merk(int fd) {
  // A file system without extended attributes keeps the file unmarked: a run killed there leaves
  // it behind, rather than one of the user's being taken for it.
  ::fsetxattr(fd, kMerk, kMerkWaarde, sizeof kMerkWaarde - 1, 0);
}

}  // namespace

int MaakBezig(const std::string& pad, unsigned modus) {
  const std::size_t scheiding = pad.rfind('/');
  const std::string map = scheiding == std::string::npos ? "." : pad.substr(0, scheiding + 1);
  int fd = ::open(map.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(modus));
  if (fd >= 0) {
    Merk(fd);
    ::flock(fd, LOCK_EX | LOCK_NB);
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
  // A file system without unnamed files: the mark comes after the lock, so a run that finds the
  // file between its making and its lock leaves it alone, as unmarked.
  fd = MaakExclusief(pad, modus);
  if (fd >= 0) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    Merk(fd);
  }
  return fd;
}

void HaalMerkWeg(int fd) {
  ::fremovexattr(fd, kMerk);
}

void VerwijderAchtergelaten(const std::string& pad) {
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  // A file still being written is locked by its run.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && IsEigen(st) && Gemerkt(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(pad.c_str());
  }
  ::close(fd);
}

std::uint64_t ProcesNummer() {
  return static_cast<std::uint64_t>(::getpid());
}

namespace {

// A folder only this user may enter, for his lock files; empty when there is none.
std::string EigenMap() {
  const auto eigen = [](const std::string& map) {
    struct stat st {};
    return ::lstat(map.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
  };
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && eigen(runtime)) {
    return runtime;
  }
  const std::string tmp = "/tmp/rivamo-" + std::to_string(::geteuid());
  ::mkdir(tmp.c_str(), 0700);
  return eigen(tmp) ? tmp : std::string();
}

// The lock of `map` for this user: a file named after the folder's device and number in his own
// folder, or the folder itself.
int OpenGrendel(const std::string& map) {
  struct stat st {};
  const std::string eigen = EigenMap();
  if (!eigen.empty() && ::stat(map.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    const std::string naam =
        eigen + "/map-" + std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + ".lock";
    const int fd = ::open(naam.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      return fd;
    }
  }
  return ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

MapGrendel::MapGrendel(const std::string& map, const Wachten& wachten) {
  const int fd = OpenGrendel(map);
  if (fd < 0) {
    return;
  }
  houder_ = fd;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    return;
  }
  const auto wacht = [fd] {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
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
    ::close(static_cast<int>(houder_));  // lets go of the lock
  }
}

}  // namespace rivamo
