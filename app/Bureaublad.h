#pragma once

#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"

// The desktop windows come in a module of their own that the program loads only when it has a
// display: a command-line run then neither loads the toolkit nor pays for its start.
namespace rivamo {

inline constexpr const char* kBureaubladModule = "rivamo-bureaublad.so";
inline constexpr const char* kBureaubladStart = "RivamoBureaublad";

// Runs the program with the desktop platform; returns its exit status.
using BureaubladStart = int (*)(int argc, char** argv, Glo* glo, Stores* stores,
                                const std::vector<std::string>* woorden);

}  // namespace rivamo
