#pragma once

#include <string>

#include "engine/Glo.h"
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

// Reports a store's write error once per run, naming the file, and remembers that the run must
// end.
void MeldSchrijfFout(Glo& glo, Platform& platform, int fout, const std::string& bestand);

// Runs a pass through the platform's display. False when the user cancelled it: the pass ended
// neither by itself nor by a stop of its own.
bool DraaiTotEinde(Platform& platform, Pass& pass, const PassTeksten& teksten);

}  // namespace rivamo
