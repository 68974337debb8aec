#include "engine/stores/VeiligBestand.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {

// Temporary files are hidden and carry the program's name, so a user who sees one knows whose it
// is, and a later run finds those a killed run left.
constexpr const char* kTijdelijkBegin = ".rivamo-";
constexpr const char* kTijdelijkEind = ".tmp";

bool IsEigen(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

std::string Pad(const std::string& map, const std::string& naam) {
  return map == "." ? naam : map + kPadScheiding + naam;
}

bool IsTijdelijkeNaam(const char* naam) {
  const std::size_t lengte = std::strlen(naam);
  const std::size_t begin = std::strlen(kTijdelijkBegin);
  const std::size_t eind = std::strlen(kTijdelijkEind);
  return lengte > begin + eind && std::strncmp(naam, kTijdelijkBegin, begin) == 0 &&
         std::strcmp(naam + lengte - eind, kTijdelijkEind) == 0;
}

// Removes the temporary files in `map` that a run of this user left when it was killed: a file
// still being written is locked by its run.
void RuimAchtergelatenOp(const std::string& map) {
  DIR* d = ::opendir(map.c_str());
  if (d == nullptr) {
    return;
  }
  while (const dirent* e = ::readdir(d)) {
    if (!IsTijdelijkeNaam(e->d_name)) {
      continue;
    }
    const std::string pad = Pad(map, e->d_name);
    const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      continue;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && IsEigen(st) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(pad.c_str());
    }
    ::close(fd);
  }
  ::closedir(d);
}

}  // namespace

int MaakExclusief(const std::string& pad, unsigned modus) {
  return ::open(pad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(modus));
}

bool VerwijderEigen(const std::string& pad) {
  struct stat st {};
  if (::lstat(pad.c_str(), &st) != 0) {
    return errno == ENOENT;
  }
  return IsEigen(st) && (::unlink(pad.c_str()) == 0 || errno == ENOENT);
}

int MaakWerkBestand(const std::string& pad) {
  VerwijderEigen(pad);
  const int fd = MaakExclusief(pad, 0600);
  if (fd < 0) {
    throw errno == EEXIST ? VreemdBestandFout(pad) : AanmaakFout(pad, errno);
  }
  return fd;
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

int MaakTijdelijk(const std::string& map, std::string& pad) {
  RuimAchtergelatenOp(map);
  std::random_device bron;
  std::mt19937_64 gen(
      bron() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<std::uint64_t>(::getpid()));
  static constexpr char kTekens[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int poging = 0; poging < 100; ++poging) {
    std::string naam = kTijdelijkBegin;
    for (int i = 0; i < 10; ++i) {
      naam += kTekens[gen() % (sizeof kTekens - 1)];
    }
    naam += kTijdelijkEind;
    pad = Pad(map, naam);
    // Permissions as any new file of the user gets them.
    const int fd = MaakExclusief(pad, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  errno = EEXIST;
  return -1;
}

std::string MapVan(const std::string& pad) {
  const std::size_t scheiding = pad.rfind(kPadScheiding);
  if (scheiding == std::string::npos) {
    return ".";
  }
  return scheiding == 0 ? std::string(1, kPadScheiding) : pad.substr(0, scheiding);
}

}  // namespace rivamo
