#pragma once

#include <string_view>

namespace rivamo {

// What the windows check or say differently on Windows and on other systems; each system's
// answers live in a file of their own (Platformeigen_win.cpp, Platformeigen_unix.cpp).

// The characters a file's name cannot hold here, control characters aside, one after another.
std::string_view VerbodenInNaam();

}  // namespace rivamo
