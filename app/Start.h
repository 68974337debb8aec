#pragma once

#include "engine/Glo.h"
#include "engine/stores/Stores.h"

namespace rivamo {

// Takes the command-line words as this platform hands them over, chooses the desktop windows or
// the console, and runs the program there; returns its exit status. Each platform has its own
// (Start_unix.cpp, Start_win.cpp).
int Start(int argc, char** argv, Glo& glo, Stores& stores);

}  // namespace rivamo
