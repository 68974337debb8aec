#include "shell/Opdrachtregel.h"

#include "engine/Tekst.h"
#include "engine/stores/Bestandssysteem.h"
#include "shell/Naamgeving.h"

namespace rivamo {

namespace {

bool IsNee(const std::string& waarde) {
  return waarde == "nee" || waarde == "no";
}
bool IsJa(const std::string& waarde) {
  return waarde == "ja" || waarde == "yes";
}

// Blanks, tabs, line ends and the other control characters; the bytes of a UTF-8 character are
// none of them.
bool OnderUitroepteken(char c) {
  return static_cast<unsigned char>(c) < '!';
}

// Reads one word from `i` on and leaves `i` where the word ended.
std::string Woord(std::string_view regel, std::size_t& i, bool eindigtBijSchuineStreep) {
  std::string woord;
  bool tussenAanhalingstekens = false;
  for (; i < regel.size(); ++i) {
    const char c = regel[i];
    if (c == '"') {
      if (tussenAanhalingstekens && i + 1 < regel.size() && regel[i + 1] == '"') {
        woord += '"';
        ++i;
      } else {
        tussenAanhalingstekens = !tussenAanhalingstekens;
      }
      continue;
    }
    if (!tussenAanhalingstekens && (OnderUitroepteken(c) || c == ',' ||
                                    (c == '/' && eindigtBijSchuineStreep && !woord.empty()))) {
      break;
    }
    woord += c;
  }
  return woord;
}

}  // namespace

std::vector<std::string> SplitsOpdrachtregel(std::string_view opdrachtregel) {
  std::size_t i = 0;
  // A control character ends a word and can begin none, so it is passed over like white space.
  const auto voorWoord = [&] {
    while (i < opdrachtregel.size() && OnderUitroepteken(opdrachtregel[i])) {
      ++i;
    }
  };
  const auto naWoord = [&] {
    while (i < opdrachtregel.size() && opdrachtregel[i] == ' ') {
      ++i;
    }
    if (i < opdrachtregel.size() && opdrachtregel[i] == ',') {
      ++i;
    }
  };
  voorWoord();
  Woord(opdrachtregel, i, false);
  naWoord();
  std::vector<std::string> woorden;
  for (voorWoord(); i < opdrachtregel.size(); voorWoord()) {
    woorden.push_back(Woord(opdrachtregel, i, true));
    naWoord();
  }
  return woorden;
}

std::string OptieWaarde(const std::vector<std::string>& woorden, std::string_view optie) {
  for (const std::string& woord : woorden) {
    if (GelijkZonderHoofdletters(std::string_view(woord).substr(0, optie.size()), optie)) {
      return woord.substr(optie.size());
    }
  }
  return {};
}

void LeesWoorden(Glo& glo, const std::vector<std::string>& woorden) {
  glo.Parameter1 = woorden.size() > 0 ? woorden[0] : std::string();
  glo.Parameter2 = woorden.size() > 1 ? woorden[1] : std::string();
  glo.TracksWaarde = KleineLetters(OptieWaarde(woorden, "Tracks="));
  KapAfTekens(glo.TracksWaarde, kTracksWaardeBreedte);
  glo.OrgRouteWaarde = KleineLetters(OptieWaarde(woorden, "OrgRoute="));
  KapAfTekens(glo.OrgRouteWaarde, kOrgRouteWaardeBreedte);
  glo.ViaPuntenWaarde = KleineLetters(OptieWaarde(woorden, "ViaPunten="));
  KapAfTekens(glo.ViaPuntenWaarde, kTracksWaardeBreedte);
  glo.VerslagWaarde = KleineLetters(OptieWaarde(woorden, "Verslag="));
}

bool VerslagGevraagd(const Glo& glo) {
  return IsJa(glo.VerslagWaarde);
}

bool IsOpenen(std::string_view woord) {
  return KleineLetters(std::string(woord)) == "/open";
}

bool PasWoordenToe(Glo& glo) {
  // The word is taken whole, however long, and looked at through the program's own file layer.
  // A path longer than the system takes cannot be looked at: the run tells why it fails.
  const bool bestaat =
      !glo.Parameter1.empty() && (SoortVan(glo.Parameter1) != Soort::Geen ||
                                  TeLangVoorSysteem(glo.Parameter1) != TeLang::Niets);
  if (bestaat) {
    glo.Import = glo.Parameter1;
  }
  const std::string doel = KleineLetters(glo.Parameter2);
  if (doel.empty() || Bevat(doel, "track") || Bevat(doel, "orgroute") ||
      doel.compare(0, 8, "verslag=") == 0 || doel.compare(0, 10, "viapunten=") == 0) {
    glo.Export = StandaardNaamOpdrachtregel(glo.Import, glo.StandaardNieuweNaam);
  } else {
    glo.Export = glo.Parameter2;
  }
  if (IsNee(glo.TracksWaarde)) {
    glo.TrackUit = 1;
  } else if (IsJa(glo.TracksWaarde)) {
    glo.TrackUit = 0;
  }
  if (IsNee(glo.OrgRouteWaarde)) {
    glo.BeideRoutes = 0;
  } else if (IsJa(glo.OrgRouteWaarde)) {
    glo.BeideRoutes = 1;
  }
  if (IsNee(glo.ViaPuntenWaarde)) {
    glo.ViaPunten = 0;
  } else if (IsJa(glo.ViaPuntenWaarde)) {
    glo.ViaPunten = 1;
  }
  return bestaat;
}

}  // namespace rivamo
