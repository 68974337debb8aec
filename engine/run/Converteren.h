#pragma once

#include "engine/Glo.h"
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
  // A reader, the layout step or a writer was cancelled: no new file was put in place.
  Geannuleerd,
};

// Converts the file named by `glo.Import` into the file named by `glo.Export`, with the choices
// `glo.TrackUit` and `glo.BeideRoutes`. Throws StoreFout when a store cannot be opened or created.
Uitkomst Converteren(Glo& glo, Stores& stores, Platform& platform, Vorm vorm);

// True when both paths name the same existing file, however they are spelled.
bool ZelfdeBestand(const std::string& a, const std::string& b);

}  // namespace rivamo
