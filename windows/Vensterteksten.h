#pragma once

#include "platform/Teksten.h"

// The messages that only the windows give, in both languages; the rest of the catalogue is in
// platform/Teksten.h.
namespace rivamo::teksten {

// %1 the name typed; the characters it cannot hold follow on a line of their own.
inline constexpr Melding kVerbodenTeken{
    {"FOUT", "ERROR"},
    {"Naam: %1||Een bestandsnaam kan deze tekens niet bevatten:",
     "Name: %1||A file name cannot contain these characters:"},
    Pictogram::Uitroepteken};

}  // namespace rivamo::teksten
