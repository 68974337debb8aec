#pragma once

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// Read the file's lines into the table of lines: `Inlezen` the layout with line feeds alone,
// `Inlezen2` the one with carriage return and line feed.
void Inlezen(Glo& glo, Stores& stores, Platform& platform);
void Inlezen2(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
