#include "shell/Instellingen.h"

#include <string>

#include "engine/Tekst.h"
#include "platform/Teksten.h"

namespace rivamo {

namespace {

std::string Tekst(const Ini& ini, const char* key, const char* standaard, std::size_t breedte) {
  std::string waarde = ini.Lees(kSectie, key, standaard);
  KapAf(waarde, breedte);
  return waarde;
}

// A flag is a whole number kept in 8 bits.
std::uint8_t Vlag(const Ini& ini, const char* key) {
  return static_cast<std::uint8_t>(ini.LeesGetal(kSectie, key, 0));
}

std::string Vlag(std::uint8_t vlag) {
  return vlag != 0 ? "1" : "0";
}

std::string Kaal(const std::string& tekst) {
  return std::string(ZonderBlanks(tekst));
}

}  // namespace

void LeesInstellingen(Glo& glo, const Ini& ini, Platform& platform, std::ostream& meldingen) {
  if (ini.GeenGewoonBestand()) {
    // The language is not known yet: both, on one line.
    const std::string pad = ini.Pad().lexically_normal().string();
    meldingen << "rivamo: " << pad << " is geen gewoon bestand en wordt niet gelezen / " << pad
              << " is not a regular file and is not read\n";
  }
  glo.ProgrammaNaam = Tekst(ini, "ProgramName", "", 25);
  glo.LaatsteMap = Tekst(ini, "LastDirectory", "", 255);
  glo.TrackUit = Vlag(ini, "NoTracks");
  glo.AfwijkendeDir = Vlag(ini, "DifferentDir");
  glo.LocatieNieuwBestand = Tekst(ini, "LocationNewFile", "", 149);
  glo.BeideRoutes = Vlag(ini, "KeepOriginal");
  glo.StandaardNieuweNaam = Tekst(ini, "DefaultNewName", "Rivamoged.gpx", 30);
  glo.AutomatischHernoemen = Vlag(ini, "AutoRenumber");
  glo.Taal = Tekst(ini, "Language", "", 2);

  if (ZonderBlanks(glo.Taal).empty()) {
    glo.Taal = platform.KiesTaal();
  }
  if (!BekendeTaal(glo.Taal)) {
    glo.Taal = "NL";
  }
  if (ZonderBlanks(glo.ProgrammaNaam).empty()) {
    glo.ProgrammaNaam = "TAVO Killer";
  }
}

void SchrijfLaatsteMap(const Glo& glo, Ini& ini) {
  ini.Schrijf(kSectie, "LastDirectory", Kaal(glo.LaatsteMap));
}

void SchrijfInstellingen(const Glo& glo, Ini& ini) {
  ini.Schrijf(kSectie, "NoTracks", Vlag(glo.TrackUit));
  ini.Schrijf(kSectie, "KeepOriginal", Vlag(glo.BeideRoutes));
  ini.Schrijf(kSectie, "DefaultNewName", Kaal(glo.StandaardNieuweNaam));
  ini.Schrijf(kSectie, "AutoRenumber", Vlag(glo.AutomatischHernoemen));
  ini.Schrijf(kSectie, "Language", Kaal(glo.Taal));
  ini.Schrijf(kSectie, "ProgramName", Kaal(glo.ProgrammaNaam));
  ini.Schrijf(kSectie, "DifferentDir", Vlag(glo.AfwijkendeDir));
  ini.Schrijf(kSectie, "LocationNewFile", Kaal(glo.LocatieNieuwBestand));
  ini.Verwijder(kSectie, "ConversionFrom");
}

}  // namespace rivamo
