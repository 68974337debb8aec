#pragma once

#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"

// On Linux the desktop windows come in a module of their own that the program loads only when it
// has a display: a command-line run then neither loads the toolkit nor pays for its start. On
// Windows they are linked into the program (with a static Qt, which a module would hold a second
// copy of).
namespace rivamo {

inline constexpr const char* kBureaubladModule = "rivamo-bureaublad.so";
inline constexpr const char* kBureaubladStart = "RivamoBureaublad";

// Runs the program with the desktop platform; returns its exit status.
using BureaubladStart = int (*)(int argc, char** argv, Glo* glo, Stores* stores,
                                const std::vector<std::string>* woorden);

}  // namespace rivamo

// The module shows its start to the loader; linked in, it needs no showing.
#ifdef _WIN32
#define RIVAMO_BUREAUBLAD_ZICHTBAAR
#else
#define RIVAMO_BUREAUBLAD_ZICHTBAAR __attribute__((visibility("default")))
#endif

// Runs the program with the desktop platform; returns its exit status.
extern "C" RIVAMO_BUREAUBLAD_ZICHTBAAR int RivamoBureaublad(
    int argc, char** argv, rivamo::Glo* glo, rivamo::Stores* stores,
    const std::vector<std::string>* woorden);
