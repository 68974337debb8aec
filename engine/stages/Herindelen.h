#pragma once

#include <string>

#include "engine/Glo.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Stores.h"
#include "engine/stores/Xml.h"
#include "platform/Platform.h"

namespace rivamo {

// How laying a file out anew went.
struct HerindelUitkomst {
  rivamo::Afloop Afloop = rivamo::Afloop::Klaar;
  bool Goed = false;    // the source is well-formed and laid out in full
  XmlFout Fout;         // else where the parser stopped, and why
  std::string GeenGpx;  // or the root's name, when it is not "gpx"
};
// Lays the file out anew, one element per line as the planner writes it, for the reader.
HerindelUitkomst Herindelen(Glo& glo, Stores& stores, Platform& platform);

}  // namespace rivamo
