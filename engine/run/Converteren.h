#pragma once

#include <string>

#include "engine/Glo.h"
#include "engine/Rapport.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

enum class Vorm { Venster, Opdrachtregel };

enum class Uitkomst {
  Geconverteerd,
  // The failure message was shown, or a file could not be written: no new file was put in place.
  Mislukt,
  GeenBestand,   // window form: no file chosen
  MapOntbreekt,  // window form: the output folder does not exist
  // The source or the new file's name was refused (the source itself, a name longer than its
  // width, not a regular file); nothing was removed or written.
  Geweigerd,
  // The user cancelled a stage: no new file was put in place.
  Geannuleerd,
  // Never the run's own: a list run left the file alone, as its new file exists and was not to
  // be overwritten.
  Overgeslagen,
};

// What a run says besides its outcome.
struct ConversieVerslag {
  // Why it did not convert, in the program's language, the cause first; empty when it did.
  std::string reden;
  // What it did to each route of the file.
  BestandsRapport rapport;
};

// Converts the file named by `glo.Import` into the file named by `glo.Export`, with the choices
// `glo.TrackUit` and `glo.BeideRoutes`; fills `verslag` when given. In the window form a source
// that cannot be opened and a new file that cannot be made fail that file only; otherwise throws
// StoreFout when a store cannot be opened or created.
Uitkomst Converteren(Glo& glo, Stores& stores, Platform& platform, Vorm vorm,
                     ConversieVerslag* verslag = nullptr);

}  // namespace rivamo
