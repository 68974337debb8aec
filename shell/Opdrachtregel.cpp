#include "shell/Opdrachtregel.h"

#include <filesystem>

#include "engine/Tekst.h"
#include "shell/Naamgeving.h"

namespace rivamo {

namespace {

bool IsNee(const std::string& waarde) {
  return waarde == "nee" || waarde == "no";
}
bool IsJa(const std::string& waarde) {
  return waarde == "ja" || waarde == "yes";
}
}  // namespace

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
  KapAf(glo.TracksWaarde, kTracksWaardeBreedte);
  glo.OrgRouteWaarde = KleineLetters(OptieWaarde(woorden, "OrgRoute="));
  KapAf(glo.OrgRouteWaarde, kOrgRouteWaardeBreedte);
}

bool PasWoordenToe(Glo& glo) {
  std::error_code fout;
  // A longer word would have been cut into another path: it names no file of ours.
  const bool bestaat = !glo.Parameter1.empty() && glo.Parameter1.size() <= kWoordBreedte &&
                       std::filesystem::exists(glo.Parameter1, fout);
  if (bestaat) {
    glo.Import = glo.Parameter1;
  }
  const std::string doel = KleineLetters(glo.Parameter2);
  if (doel.empty() || Bevat(doel, "track") || Bevat(doel, "orgroute")) {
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
  return bestaat;
}

}  // namespace rivamo
