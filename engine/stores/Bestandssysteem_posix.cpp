#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

void HoudBezig(int fd) {
  ::flock(fd, LOCK_EX | LOCK_NB);
}

void VerwijderAchtergelaten(const std::string& pad) {
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  // A file still being written is locked by its run.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && IsEigen(st) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(pad.c_str());
  }
  ::close(fd);
}

std::uint64_t ProcesNummer() {
  return static_cast<std::uint64_t>(::getpid());
}

MapGrendel::MapGrendel(const std::string& map) {
  // The folder itself is locked: no lock file is left behind in the user's folder.
  const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    houder_ = fd;
  }
}

MapGrendel::~MapGrendel() {
  if (houder_ >= 0) {
    ::close(static_cast<int>(houder_));  // lets go of the lock
  }
}

}  // namespace rivamo
