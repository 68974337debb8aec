#include "shell/Lijstconversie.h"

#include <algorithm>
#include <vector>

#include "engine/Tekst.h"
#include "engine/run/Converteren.h"
#include "platform/Teksten.h"
#include "shell/Naamgeving.h"

namespace rivamo {

std::string LaatsteMapVan(const std::string& pad) {
  const std::size_t scheiding = LaatsteScheiding(pad);
  return scheiding == std::string::npos ? std::string() : pad.substr(0, scheiding);
}

std::vector<Gedaan> ConverteerLijst(Glo& glo, Stores& stores, Platform& platform) {
  glo.BestandenTotaal = static_cast<std::uint32_t>(stores.extraBestanden.Aantal());
  glo.BestandNr = 1;
  if (glo.BestandenTotaal == 0) {
    Meld(platform, glo.Taal, teksten::kNietsTeDoen);
    return {};
  }
  std::vector<Gedaan> gedaan;
  // A copy: the list stays as it is while its files are converted.
  const std::vector<std::string> paden = stores.extraBestanden.Paden();
  const std::string laatsteMap = glo.LaatsteMap;
  for (const std::string& pad : paden) {
    glo.Import = pad;
    StandaardNaam(glo);
    // The run checks that the new file's folder exists through the last folder; in the same
    // folder as its source that is the entry's own folder, wherever the last file was chosen.
    if (glo.AfwijkendeDir == 0) {
      glo.LaatsteMap = LaatsteMapVan(pad);
    }
    // Two entries whose names differ after their first ".gpx" ("trip.gpx", "trip.gpx.v2.gpx")
    // get one new name: the later one is numbered, as an existing name is in the one-file form,
    // so neither conversion is lost.
    while (std::any_of(gedaan.begin(), gedaan.end(), [&glo](const Gedaan& eerder) {
      return eerder.uitkomst == Uitkomst::Geconverteerd && ZelfdeBestand(eerder.nieuw, glo.Export);
    })) {
      glo.Export = GenummerdeNaam(glo);
    }
    const std::string nieuw = glo.Export;
    gedaan.push_back({pad, nieuw, Converteren(glo, stores, platform, Vorm::Venster)});
    ++glo.BestandNr;
  }
  glo.LaatsteMap = laatsteMap;
  return gedaan;
}

}  // namespace rivamo
