#include "engine/stores/WerkSlot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>

namespace rivamo {

WerkSlot::WerkSlot(const std::string& werkBestand) {
  std::filesystem::path map = std::filesystem::path(werkBestand).parent_path();
  if (map.empty()) {
    map = ".";
  }
  // The folder itself is locked: no lock file is left behind in the user's folder. When the
  // folder cannot be opened, the work file cannot be made there either, and that is reported
  // when the store is opened.
  fd_ = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
}

WerkSlot::~WerkSlot() {
  if (fd_ >= 0) {
    ::close(fd_);  // lets go of the lock
  }
}

}  // namespace rivamo
