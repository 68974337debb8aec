#pragma once

#include "engine/Glo.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// Writes the file's lines up to the end of its last route unchanged, before the converted ones.
Afloop ExportOrigineel(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
