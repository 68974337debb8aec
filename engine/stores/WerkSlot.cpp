#include "engine/stores/WerkSlot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "engine/stores/Gegevens.h"
#include "engine/stores/VeiligBestand.h"

namespace rivamo {

WerkSlot::WerkSlot(Stores& stores) : stores_(stores) {
  // The folder itself is locked: no lock file is left behind in the user's folder. When the
  // folder cannot be opened, the work file cannot be made there either, and that is reported
  // when the store is opened.
  fd_ = ::open(MapVan(stores.WerkBestand).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  for (const std::string& pad : Gegevens::WerkBestanden(stores_.WerkBestand)) {
    stores_.opruimen.Voeg(pad);
  }
}

WerkSlot::~WerkSlot() {
  for (const std::string& pad : Gegevens::WerkBestanden(stores_.WerkBestand)) {
    stores_.opruimen.Haal(pad);
  }
  if (fd_ >= 0) {
    ::close(fd_);  // lets go of the lock
  }
}

}  // namespace rivamo
