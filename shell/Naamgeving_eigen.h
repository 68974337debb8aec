#pragma once

#include <string_view>

namespace rivamo {

// The characters a file's name cannot hold on this system, control characters aside
// (Naamgeving_posix.cpp, Naamgeving_win.cpp).
std::string_view VerbodenInNaam();

}  // namespace rivamo
