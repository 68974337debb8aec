#include "shell/InstellingenRegels.h"

#include "engine/Tekst.h"

namespace rivamo {

bool IsNaamTekst(std::string_view tekst) {
  for (const char c : tekst) {
    if (IsPadScheiding(c) || c == '/') {
      return false;
    }
  }
  return !Bevat(tekst, "..");
}

InstellingenKeuze KeuzeBijOpenen(const Glo& glo) {
  InstellingenKeuze keuze;
  keuze.standaardNieuweNaam = glo.StandaardNieuweNaam;
  keuze.afwijkendeDir = glo.AfwijkendeDir;
  keuze.locatieNieuwBestand = glo.LocatieNieuwBestand;
  keuze.automatischHernoemen = glo.AutomatischHernoemen;
  keuze.viaPunten = glo.ViaPunten;
  keuze.taal = glo.Taal;
  if (!ZonderBlanks(keuze.locatieNieuwBestand).empty()) {
    keuze.oudeLocatie = keuze.locatieNieuwBestand;
  }
  if (keuze.afwijkendeDir == 0) {
    keuze.locatieNieuwBestand.clear();
  }
  return keuze;
}

std::optional<Melding> BewaarKeuze(InstellingenKeuze& keuze, Glo& glo) {
  // An empty text is not taken silently: the default is put back and the user told so, and a
  // second OK keeps it.
  const bool leeg = ZonderBlanks(keuze.standaardNieuweNaam).empty();
  if (leeg) {
    keuze.standaardNieuweNaam = kStandaardNieuweNaam;
  }
  if (ZonderBlanks(keuze.locatieNieuwBestand).empty()) {
    keuze.locatieNieuwBestand = ZonderBlanks(glo.LaatsteMap);
  }
  // The new name of a file chosen before was checked in the old folder: it is chosen anew.
  if (ZonderBlanks(keuze.locatieNieuwBestand) != ZonderBlanks(keuze.oudeLocatie)) {
    glo.Import.clear();
  }
  if (!Bevat(KleineLetters(keuze.standaardNieuweNaam), ".gpx")) {
    return teksten::kExtensieOnjuist;
  }
  if (!IsNaamTekst(keuze.standaardNieuweNaam)) {
    return teksten::kNaamTekstMetMap;
  }
  if (leeg) {
    return teksten::kNaamTekstLeeg;
  }
  glo.StandaardNieuweNaam = keuze.standaardNieuweNaam;
  glo.AutomatischHernoemen = keuze.automatischHernoemen;
  glo.ViaPunten = keuze.viaPunten;
  glo.AfwijkendeDir = keuze.afwijkendeDir;
  glo.LocatieNieuwBestand = keuze.locatieNieuwBestand;
  glo.Taal = keuze.taal;
  return std::nullopt;
}

}  // namespace rivamo
