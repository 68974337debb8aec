#pragma once

#include <string>

namespace rivamo {

// Holds the folder of the work file for one conversion, so two runs started in the same folder
// take turns instead of sharing "Rivamo.tmp". The second waits until the first lets go; a run
// that was killed lets go with its process.
class WerkSlot {
 public:
  explicit WerkSlot(const std::string& werkBestand);
  ~WerkSlot();
  WerkSlot(const WerkSlot&) = delete;
  WerkSlot& operator=(const WerkSlot&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace rivamo
