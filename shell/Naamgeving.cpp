#include "shell/Naamgeving.h"

#include "engine/Tekst.h"
#include "engine/stores/Bestandssysteem.h"
#include "platform/Teksten.h"
#include "shell/Naamgeving_eigen.h"

namespace rivamo {

namespace {

// Where the file's own name begins in a path: after its last separator, or after its drive
// ("C:x.gpx") when it has none.
std::size_t NaamBegin(const std::string& pad) {
  const std::size_t scheiding = LaatsteScheiding(pad);
  return scheiding == std::string::npos ? StationLengte(pad) : scheiding + 1;
}

// The path up to the first ".gpx" (in any letter case) of the file's own name; all of it when the
// name holds none. A folder named like "trips.gpx.d" is never cut: the new file would land in the
// folder above it, over a file that has nothing to do with it.
std::string VoorGpx(const std::string& pad) {
  const std::size_t begin = NaamBegin(pad);
  const std::size_t gpx = KleineLetters(std::string_view(pad).substr(begin)).find(".gpx");
  return gpx == std::string::npos ? pad : pad.substr(0, begin + gpx);
}

std::string Map(const Glo& glo) {
  return std::string(
      ZonderBlanks(glo.AfwijkendeDir != 0 ? glo.LocatieNieuwBestand : glo.LaatsteMap));
}

// The default name with `achter` in place of the default text.
std::string Naam(const Glo& glo, const std::string& achter) {
  if (glo.AfwijkendeDir != 0) {
    const std::string bestand = glo.Import.substr(NaamBegin(glo.Import));
    return std::string(ZonderBlanks(glo.LocatieNieuwBestand)) + kPadScheiding + VoorGpx(bestand) +
           " " + achter;
  }
  return VoorGpx(glo.Import) + " " + achter;
}

// Adds one to a number written in digits, however long.
std::string PlusEen(std::string getal) {
  for (std::size_t i = getal.size(); i-- > 0;) {
    if (getal[i] != '9') {
      ++getal[i];
      return getal;
    }
    getal[i] = '0';
  }
  return "1" + getal;
}

}  // namespace

bool Bestaat(const std::string& pad) {
  return !pad.empty() && SoortVan(pad) != Soort::Geen;
}

std::string StandaardNaamOpdrachtregel(const std::string& import,
                                       const std::string& standaardNieuweNaam) {
  return VoorGpx(import) + " " + std::string(ZonderBlanks(standaardNieuweNaam));
}

void StandaardNaam(Glo& glo) {
  if (glo.AfwijkendeDir != 0 && ZonderBlanks(glo.Import).empty()) {
    return;
  }
  if (glo.AfwijkendeDir == 0 && ZonderBlanks(glo.Import).empty()) {
    glo.Export.clear();
    return;
  }
  glo.Export = Naam(glo, std::string(ZonderBlanks(glo.StandaardNieuweNaam)));
}

std::string GenummerdeNaam(const Glo& glo) {
  const std::string& naam = glo.Export;
  const std::size_t begin = NaamBegin(naam);
  const std::string klein = KleineLetters(naam);
  // "..._<digits>.gpx" at the end of the file part: the number goes up by one.
  if (klein.size() >= begin + 6 && klein.compare(klein.size() - 4, 4, ".gpx") == 0) {
    std::size_t cijfers = naam.size() - 4;
    while (cijfers > begin && naam[cijfers - 1] >= '0' && naam[cijfers - 1] <= '9') {
      --cijfers;
    }
    if (cijfers < naam.size() - 4 && cijfers > begin && naam[cijfers - 1] == '_') {
      return naam.substr(0, cijfers) + PlusEen(naam.substr(cijfers, naam.size() - 4 - cijfers)) +
             ".gpx";
    }
  }
  // The default text holds no ".gpx": its whole fixed width, blanks included, stands before
  // the number.
  std::string tekst = glo.StandaardNieuweNaam;
  if (KleineLetters(tekst).find(".gpx") == std::string::npos) {
    KapAfTekens(tekst, kNieuweNaamBreedte);
    tekst.append(kNieuweNaamBreedte - AantalTekens(tekst), ' ');
  } else {
    tekst = VoorGpx(tekst);
  }
  return Naam(glo, tekst + "_1.gpx");
}

void BestaatCheck(Glo& glo, Platform& platform) {
  while (Bestaat(glo.Export)) {
    const std::string pad(ZonderBlanks(glo.Export));
    const std::optional<Bericht> vraag = BerichtIn(glo.Taal, teksten::kBestandBestaatAl, pad);
    if (!vraag) {
      return;  // no question can be asked in another language
    }
    const int antwoord = platform.Toon(*vraag);
    if (antwoord == 1) {
      return;
    }
    if (antwoord != 2) {
      continue;
    }
    if (glo.AutomatischHernoemen == 1) {
      glo.Export = GenummerdeNaam(glo);
      continue;
    }
    // The window offers the next free numbered name, as the user would most likely type it.
    const std::string genummerd = GenummerdeNaam(glo);
    const std::string getypt =
        platform.GeefNaam(glo.Taal, VoorGpx(genummerd).substr(NaamBegin(genummerd)));
    if (getypt.empty()) {
      // No name could be asked for: nothing is to be overwritten.
      glo.Export.clear();
      return;
    }
    // The name window refuses such a name itself; another platform's answer is refused here.
    if (const std::string verboden = VerbodenTekens(getypt); !verboden.empty()) {
      Meld(platform, glo.Taal, teksten::kVerbodenTeken, getypt, Tweetalig{verboden, verboden});
      continue;
    }
    const std::string naam = NaamMetGpx(getypt);
    glo.Export = Map(glo) + kPadScheiding + std::string(ZonderBlanks(naam));
  }
}

std::string VerbodenTekens(const std::string& naam) {
  std::string gevonden;
  for (const char teken : naam) {
    const bool stuurteken = static_cast<unsigned char>(teken) < 0x20 || teken == 0x7F;
    const bool verboden = VerbodenInNaam().find(teken) != std::string_view::npos;
    if ((stuurteken || verboden) && gevonden.find(teken) == std::string::npos) {
      gevonden += gevonden.empty() ? "" : " ";
      // A control character cannot be seen: it is named by its code.
      gevonden += stuurteken ? "#" + std::to_string(static_cast<unsigned char>(teken))
                             : std::string(1, teken);
    }
  }
  return gevonden;
}

std::string NaamMetGpx(std::string naam) {
  KapAfTekens(naam, kNaamBreedte);
  std::string klein = naam;
  for (char& c : klein) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c + 32);
    }
  }
  if (klein.find(".gpx") == std::string::npos) {
    while (!naam.empty() && naam.back() == ' ') {
      naam.pop_back();
    }
    naam += ".gpx";
    KapAfTekens(naam, kNaamBreedte);
  }
  return naam;
}

}  // namespace rivamo
