#pragma once

#include <string>

#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/Stores.h"

namespace rivamo {

// Holds the work file for one conversion, so two runs started in the same folder take turns
// instead of sharing "Rivamo.tmp", whichever user started them and by whatever name they reach the
// folder. The second waits until the first lets go; a run that was killed lets go with its
// process. While it is held, the work files are this run's, and an interruption removes them;
// when it is not (Vrij() false), they are not touched.
class WerkSlot {
 public:
  // `wachten`: how a run that has to wait for another says so (MapGrendel).
  explicit WerkSlot(Stores& stores, const MapGrendel::Wachten& wachten = nullptr,
                    std::chrono::milliseconds limiet = MapGrendel::kLimiet);
  ~WerkSlot();
  WerkSlot(const WerkSlot&) = delete;
  WerkSlot& operator=(const WerkSlot&) = delete;

  // The lock file beside the work file `werkBestand`.
  static std::string GrendelVan(const std::string& werkBestand) { return werkBestand + ".lock"; }
  // False when the work file is another run's still, or a stranger's file holds its lock's place
  // (Reden() says which); the run must then leave the work file alone.
  bool Vrij() const;
  MapGrendel::Stand Reden() const { return grendel_.Toestand(); }

 private:
  Stores& stores_;
  MapGrendel grendel_;  // let go of last, after the work files are unlisted
};

}  // namespace rivamo
