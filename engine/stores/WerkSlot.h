#pragma once

#include <string>

#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/Stores.h"

namespace rivamo {

// Holds the folder of the work file for one conversion, so two runs started in the same folder
// take turns instead of sharing "Rivamo.tmp". The second waits until the first lets go; a run
// that was killed lets go with its process. While it is held, the work files are this run's, and
// an interruption removes them.
class WerkSlot {
 public:
  // `wachten`: how a run that has to wait for another says so (MapGrendel).
  explicit WerkSlot(Stores& stores, const MapGrendel::Wachten& wachten = nullptr);
  ~WerkSlot();
  WerkSlot(const WerkSlot&) = delete;
  WerkSlot& operator=(const WerkSlot&) = delete;

 private:
  Stores& stores_;
  MapGrendel grendel_;  // let go of last, after the work files are unlisted
};

}  // namespace rivamo
