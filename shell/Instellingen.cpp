#include "shell/Instellingen.h"

#include <cstdint>
#include <string>
#include <variant>

#include "engine/Tekst.h"
#include "platform/Teksten.h"
#include "shell/InstellingenRegels.h"

namespace rivamo {

namespace {

// One setting: its key, the global it fills, the width of a text in characters (0 for a flag, a
// whole number kept in 8 bits), its default, and its place when the main window writes the settings
// (0: not then).
struct Instelling {
  const char* key;
  std::variant<std::string Glo::*, std::uint8_t Glo::*> veld;
  std::size_t breedte;
  const char* standaard;
  int schrijfPlaats;
};

// In the order they are read.
const Instelling kInstellingen[] = {
    {"ProgramName", &Glo::ProgrammaNaam, kProgrammaNaamBreedte, "", 6},
    {"LastDirectory", &Glo::LaatsteMap, kPadBreedte, "", 0},
    {"NoTracks", &Glo::TrackUit, 0, "0", 1},
    {"DifferentDir", &Glo::AfwijkendeDir, 0, "0", 7},
    {"LocationNewFile", &Glo::LocatieNieuwBestand, kLijstPadBreedte, "", 8},
    {"KeepOriginal", &Glo::BeideRoutes, 0, "0", 2},
    {"DefaultNewName", &Glo::StandaardNieuweNaam, kNieuweNaamBreedte, kStandaardNieuweNaam, 3},
    {"AutoRenumber", &Glo::AutomatischHernoemen, 0, "0", 4},
    {"Language", &Glo::Taal, kTaalBreedte, "", 5},
    {"ViaPunten", &Glo::ViaPunten, 0, "0", 9},
};

void Lees(Glo& glo, const Ini& ini, const Instelling& instelling) {
  if (const auto* tekst = std::get_if<std::string Glo::*>(&instelling.veld)) {
    std::string waarde = ini.Lees(kSectie, instelling.key, instelling.standaard);
    KapAfTekens(waarde, instelling.breedte);
    glo.** tekst = waarde;
  } else {
    glo.*std::get<std::uint8_t Glo::*>(instelling.veld) =
        static_cast<std::uint8_t>(ini.LeesGetal(kSectie, instelling.key, 0));
  }
}

// Texts without their trailing blanks; flags as "0" and "1".
void Schrijf(const Glo& glo, Ini& ini, const Instelling& instelling) {
  if (const auto* tekst = std::get_if<std::string Glo::*>(&instelling.veld)) {
    ini.Schrijf(kSectie, instelling.key, ZonderBlanks(glo.**tekst));
  } else {
    ini.Schrijf(kSectie, instelling.key,
                glo.*std::get<std::uint8_t Glo::*>(instelling.veld) != 0 ? "1" : "0");
  }
}

}  // namespace

void LeesInstellingen(Glo& glo, const Ini& ini, Platform& platform, std::ostream& meldingen) {
  // The language is not known yet: the lines are in both, each on one line.
  const std::string pad = ini.Pad().lexically_normal().u8string();
  if (ini.GeenGewoonBestand()) {
    meldingen << "rivamo: " << pad << " is geen gewoon bestand en wordt niet gelezen / " << pad
              << " is not a regular file and is not read\n";
  }
  if (ini.NietEigen()) {
    meldingen << "rivamo: " << pad
              << " is niet van u of iedereen mag erin schrijven; de standaardinstellingen gelden / "
              << pad << " is not yours or anyone may write it; the defaults hold\n";
  }
  for (const Instelling& instelling : kInstellingen) {
    Lees(glo, ini, instelling);
  }
  if (!IsNaamTekst(glo.StandaardNieuweNaam)) {
    meldingen << "rivamo: DefaultNewName in " << pad << " noemt een map en geldt niet / "
              << "DefaultNewName in " << pad << " names a folder and does not hold\n";
    glo.StandaardNieuweNaam = kStandaardNieuweNaam;
  }
  if (ZonderBlanks(glo.Taal).empty()) {
    glo.Taal = platform.KiesTaal();
  }
  if (!BekendeTaal(glo.Taal)) {
    glo.Taal = "NL";
  }
  if (ZonderBlanks(glo.ProgrammaNaam).empty()) {
    glo.ProgrammaNaam = kStandaardProgrammaNaam;
  }
}

void SchrijfLaatsteMap(const Glo& glo, Ini& ini) {
  ini.Schrijf(kSectie, "LastDirectory", ZonderBlanks(glo.LaatsteMap));
}

void SchrijfInstellingen(const Glo& glo, Ini& ini) {
  for (int plaats = 1; plaats <= 9; ++plaats) {
    for (const Instelling& instelling : kInstellingen) {
      if (instelling.schrijfPlaats == plaats) {
        Schrijf(glo, ini, instelling);
      }
    }
  }
  ini.Verwijder(kSectie, "ConversionFrom");
}

}  // namespace rivamo
