#pragma once

#include "engine/Glo.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// Finds how the file's lines end (`glo.Indeling`) from its first record.
Afloop Stap1(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
