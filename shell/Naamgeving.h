#pragma once

#include <string>

#include "engine/Glo.h"
#include "platform/Platform.h"

namespace rivamo {

// The new file's name on the command line: the source path up to the first ".gpx" (in any letter
// case) of the file's own name, a blank and the default text. A name without ".gpx" keeps the
// whole path, so the new name never names the source.
std::string StandaardNaamOpdrachtregel(const std::string& import,
                                       const std::string& standaardNieuweNaam);

// The main window's default name from `glo.Import` into `glo.Export`: in the source's folder, or
// in the other folder when `glo.AfwijkendeDir` is set.
void StandaardNaam(Glo& glo);

// One numbering step: "_1" becomes "_2"; a name without a number gets the first one.
std::string GenummerdeNaam(const Glo& glo);

// The name window's rule at OK: a name without ".gpx" (in any letter case) gets it, the whole
// cut to the entry's width in characters.
std::string NaamMetGpx(std::string naam);

// The characters of a typed name the system cannot take in a file's name, each once, a blank
// between; a control character as "#" and its code. Empty when the name can be taken.
std::string VerbodenTekens(const std::string& naam);

// Whether anything stands at `pad` (a file, a folder, a link to one), as the file layer sees it:
// also a path longer than the C runtime takes.
bool Bestaat(const std::string& pad);

// When a file of the new name exists, asks whether to overwrite it; a no-answer gives a numbered
// name or asks for one, and the new name is checked in turn.
void BestaatCheck(Glo& glo, Platform& platform);

}  // namespace rivamo
