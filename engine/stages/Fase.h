#pragma once

#include <cstdint>
#include <string>

#include "engine/Glo.h"
#include "engine/stores/Bestandssysteem.h"
#include "platform/Pass.h"
#include "platform/Platform.h"

namespace rivamo {

// What the stages share: the texts of their progress windows, how a pass is run and how a
// write error is reported.
enum class Fase { Herindelen, Inlezen, BepalenWayPoint, ExportOrigineel, ExportRivamo };

// The progress window's texts for a pass as it starts, in the language of `glo.Taal`.
PassTeksten TekstenVoor(const Glo& glo, Fase fase);
// The status line of the layout detection.
std::string Stap1Tekst(const Glo& glo);

// How a run that has to wait for another in the work file's folder `map` says so: with the status
// window (on the console a line), for as long as it waits.
MapGrendel::Wachten WachtOpMap(const Glo& glo, Platform& platform, const std::string& map);

// How a stage ended; the run decides what follows.
enum class Afloop : std::uint8_t {
  Klaar,         // its pass ran to its end, or to a stop of its own
  Geannuleerd,   // the user cancelled its pass
  SchrijfFout,   // a store could not be written; the message named the file
  TeVeelRegels,  // the reader met more lines than the row numbers hold
};

// `afloop`, or SchrijfFout after reporting the write error `fout` of `bestand` (once per stage).
Afloop MetSchrijfFout(Afloop afloop, Platform& platform, int fout, const std::string& bestand);

// Runs the stage's pass through the platform's display, with its window's texts: Geannuleerd when
// the user cancelled it (the pass ended neither by itself nor by a stop of its own), else Klaar.
Afloop DraaiFase(Platform& platform, Pass& pass, const Glo& glo, Fase fase);

}  // namespace rivamo
