#pragma once

#include <string>

namespace rivamo {

// The new file's name on the command line: the source path up to its first ".gpx" (in any letter
// case), a blank and the default text. A source without ".gpx" keeps its whole path, so the new
// name never names the source.
std::string StandaardNaamOpdrachtregel(const std::string& import,
                                       const std::string& standaardNieuweNaam);

}  // namespace rivamo
