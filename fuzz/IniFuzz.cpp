// The settings file: reading arbitrary bytes, writing the settings back, reading them again.
#include <cstdint>
#include <cstdlib>

#include "FuzzPlatform.h"
#include "engine/Tekst.h"
#include "platform/Ini.h"
#include "shell/Instellingen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  rivamo::fuzz::EigenMap();
  rivamo::fuzz::Schrijf("Rivamo.INI", data, grootte);
  rivamo::fuzz::StillePlatform platform;
  rivamo::Ini ini;
  rivamo::Glo glo;
  rivamo::LeesInstellingen(glo, ini, platform);
  if (glo.Taal != "NL" && glo.Taal != "EN") {
    std::abort();
  }
  rivamo::SchrijfInstellingen(glo, ini);
  rivamo::Glo weer;
  rivamo::LeesInstellingen(weer, ini, platform);
  // Whatever the file held around them, the keys written read back as they were written; a
  // fixed-width text means the same with or without its trailing blanks.
  const auto vlag = [](std::uint8_t v) { return v != 0; };
  const auto zelfde = [](const std::string& a, const std::string& b) {
    return rivamo::ZonderBlanks(a) == rivamo::ZonderBlanks(b);
  };
  if (weer.Taal != glo.Taal || !zelfde(weer.ProgrammaNaam, glo.ProgrammaNaam) ||
      !zelfde(weer.StandaardNieuweNaam, glo.StandaardNieuweNaam) ||
      !zelfde(weer.LocatieNieuwBestand, glo.LocatieNieuwBestand) ||
      weer.LaatsteMap != glo.LaatsteMap || vlag(weer.TrackUit) != vlag(glo.TrackUit) ||
      vlag(weer.BeideRoutes) != vlag(glo.BeideRoutes) ||
      vlag(weer.AfwijkendeDir) != vlag(glo.AfwijkendeDir) ||
      vlag(weer.AutomatischHernoemen) != vlag(glo.AutomatischHernoemen) ||
      ini.Lees(rivamo::kSectie, "ConversionFrom", "-") != "-") {
    std::abort();
  }
  return 0;
}
