// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: reading arbitrary bytes, writing the settings back, reading them again.
#include <cstdint>
#include <cstdlib>

#include "FuzzPlatform.h"
#include "shell/Ini.h"
#include "shell/Instellingen.h"

namespace {

bool Zelfde(const rivamo::Glo& a, const rivamo::Glo& b) {
  return a.Taal == b.Taal && a.ProgrammaNaam == b.ProgrammaNaam &&
         a.StandaardNieuweNaam == b.StandaardNieuweNaam &&
         a.LocatieNieuwBestand == b.LocatieNieuwBestand && a.LaatsteMap == b.LaatsteMap &&
         a.TrackUit == b.TrackUit && a.BeideRoutes == b.BeideRoutes &&
         a.AfwijkendeDir == b.AfwijkendeDir && a.AutomatischHernoemen == b.AutomatischHernoemen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  rivamo::fuzz::EigenMap();
  rivamo::fuzz::Schrijf("Rivamo.INI", data, grootte);
  rivamo::fuzz::StillePlatform platform;
  rivamo::Ini ini;
  rivamo::Glo eerst;
  rivamo::LeesInstellingen(eerst, ini, platform);
  if (eerst.Taal != "NL" && eerst.Taal != "EN") {
    std::abort();
  }
  // A value cut to its width may end in a character that the next read trims (a tab, say), so
  // the first write may still change a value; from then on what is written reads back as it was,
  // and the obsolete key is gone, unless the file cannot be rewritten at all (UTF-16 that is no
  // text): then it may only stay because deleting it still fails.
  rivamo::SchrijfInstellingen(eerst, ini);
  rivamo::Glo tweede;
  rivamo::LeesInstellingen(tweede, ini, platform);
  rivamo::SchrijfInstellingen(tweede, ini);
  rivamo::Glo derde;
  rivamo::LeesInstellingen(derde, ini, platform);
  if (!Zelfde(tweede, derde)) {
    std::abort();
  }
  if (ini.Lees(rivamo::kSectie, "ConversionFrom", "-") != "-" &&
      ini.Verwijder(rivamo::kSectie, "ConversionFrom")) {
    std::abort();
  }
  return 0;
}
