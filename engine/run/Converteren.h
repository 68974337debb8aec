#pragma once

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

enum class Vorm { Venster, Opdrachtregel };

enum class Uitkomst {
  Geconverteerd,
  Mislukt,       // the failure message was shown, or a line of the new file could not be written
  GeenBestand,   // window form: no file chosen
  MapOntbreekt,  // window form: the output folder does not exist
  BronIsDoel,    // the output would replace the source itself; nothing was touched
  NaamTeLang,    // the output's name is longer than its 255 characters; nothing was touched
};

// The widest name of a new file; a longer one would have to be cut into another name.
inline constexpr std::size_t kExportBreedte = 255;

// Converts the file named by `glo.Import` into the file named by `glo.Export`, with the choices
// `glo.TrackUit` and `glo.BeideRoutes`. Throws StoreFout when a store cannot be opened or created.
Uitkomst Converteren(Glo& glo, Stores& stores, Platform& platform, Vorm vorm);

// True when both paths name the same existing file, however they are spelled.
bool ZelfdeBestand(const std::string& a, const std::string& b);

}  // namespace rivamo
