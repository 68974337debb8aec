#pragma once

#include "engine/Glo.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// Read the file's lines into the table of lines: `Inlezen` the layout with line feeds alone,
// `Inlezen2` the one with carriage return and line feed.
Afloop Inlezen(Glo& glo, Stores& stores, Platform& platform);
Afloop Inlezen2(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
