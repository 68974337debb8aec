#include "shell/Lijstconversie.h"

#include <algorithm>
#include <vector>

#include "engine/Tekst.h"
#include "engine/run/Converteren.h"
#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/VeiligBestand.h"
#include "platform/Doorgeefplatform.h"
#include "platform/Teksten.h"
#include "shell/Naamgeving.h"

namespace rivamo {

std::string LaatsteMapVan(const std::string& pad) {
  const std::size_t scheiding = LaatsteScheiding(pad);
  return scheiding == std::string::npos ? std::string() : pad.substr(0, scheiding);
}

namespace {

// A list run shows no message of its own files while it runs: it keeps them, and the windows
// that ask nothing go on as they are.
class Verzamelaar : public Doorgeefplatform {
 public:
  using Doorgeefplatform::Doorgeefplatform;
  int Toon(const Bericht& bericht) override {
    std::string tekst = bericht.Tekst;
    std::replace(tekst.begin(), tekst.end(), '|', ' ');
    meldingen.push_back(tekst);
    return bericht.StandaardKnop;
  }
  std::vector<std::string> meldingen;
};

enum class Keuze { Overschrijven = 1, Nummeren = 2, Overslaan = 3 };

// Asks once what becomes of the new files that exist; the safe answer, numbering or skipping as
// the setting for the one-file form says, is the default.
Keuze VraagOverschrijven(const Glo& glo, Platform& platform,
                         const std::vector<std::string>& bestaand) {
  constexpr std::size_t kGetoond = 5;
  std::string namen;
  for (std::size_t i = 0; i < bestaand.size() && i < kGetoond; ++i) {
    namen += (namen.empty() ? "" : "|") + NaamVan(bestaand[i]);
  }
  if (bestaand.size() > kGetoond) {
    namen += "|" + Ingevuld(VensterTekst(glo.Taal, teksten::kEnMeer),
                            {std::to_string(bestaand.size() - kGetoond)});
  }
  const Keuze standaard = glo.AutomatischHernoemen == 1 ? Keuze::Nummeren : Keuze::Overslaan;
  Melding vraag = teksten::kBestandenBestaanAl;
  vraag.standaardKnop = static_cast<int>(standaard);
  std::optional<Bericht> bericht = BerichtIn(glo.Taal, vraag, std::to_string(bestaand.size()));
  if (!bericht) {
    return standaard;
  }
  bericht->Tekst = Ingevuld(bericht->Tekst, {std::to_string(bestaand.size()), namen});
  const int antwoord = platform.Toon(*bericht);
  return antwoord >= 1 && antwoord <= 3 ? static_cast<Keuze>(antwoord) : standaard;
}

// What did not convert, and what the converted files had to say, in one message at the end.
void MeldSamenvatting(const Glo& glo, Platform& platform, const std::vector<Gedaan>& gedaan,
                      const std::vector<std::vector<std::string>>& meldingen) {
  std::string regels;
  std::size_t geconverteerd = 0;
  for (std::size_t i = 0; i < gedaan.size(); ++i) {
    const Gedaan& run = gedaan[i];
    if (run.uitkomst == Uitkomst::Geconverteerd) {
      ++geconverteerd;
      for (const std::string& melding : meldingen[i]) {
        regels += "|" + NaamVan(run.bron) + ": " + melding;
      }
      continue;
    }
    regels += "|" + NaamVan(run.bron) + ": " + ResultaatTekst(glo.Taal, run) +
              (run.reden.empty() ? "" : ": " + run.reden);
  }
  if (regels.empty()) {
    return;
  }
  const std::string kop = Ingevuld(VensterTekst(glo.Taal, teksten::kAantalGeconverteerd),
                                   {std::to_string(geconverteerd), std::to_string(gedaan.size())});
  Meld(platform, glo.Taal, teksten::kLijstNietGeconverteerd, kop + "." + "|" + regels);
}

}  // namespace

std::vector<Gedaan> ConverteerLijst(Glo& glo, Stores& stores, Platform& platform) {
  glo.BestandenTotaal = static_cast<std::uint32_t>(stores.extraBestanden.Aantal());
  glo.BestandNr = 1;
  if (glo.BestandenTotaal == 0) {
    Meld(platform, glo.Taal, teksten::kNietsTeDoen);
    return {};
  }
  // A copy: the list stays as it is while its files are converted.
  const std::vector<std::string> paden = stores.extraBestanden.Paden();
  const std::string laatsteMap = glo.LaatsteMap;
  // The new names first: those that exist are asked about once, for the whole run.
  std::vector<std::string> namen;
  std::vector<std::string> bestaand;
  for (const std::string& pad : paden) {
    glo.Import = pad;
    StandaardNaam(glo);
    namen.push_back(glo.Export);
    if (Bestaat(glo.Export)) {
      bestaand.push_back(glo.Export);
    }
  }
  const Keuze keuze =
      bestaand.empty() ? Keuze::Overschrijven : VraagOverschrijven(glo, platform, bestaand);
  std::vector<Gedaan> gedaan;
  std::vector<std::vector<std::string>> meldingen;
  for (std::size_t i = 0; i < paden.size(); ++i) {
    const std::string& pad = paden[i];
    glo.Import = pad;
    glo.Export = namen[i];
    // The run checks that the new file's folder exists through the last folder; in the same
    // folder as its source that is the entry's own folder, wherever the last file was chosen.
    if (glo.AfwijkendeDir == 0) {
      glo.LaatsteMap = LaatsteMapVan(pad);
    }
    // Two entries whose names differ after their first ".gpx" ("trip.gpx", "trip.gpx.v2.gpx")
    // get one new name: the later one is numbered, as an existing name is in the one-file form,
    // so neither conversion is lost. So is one that exists, when the user chose numbering.
    const auto bezet = [&] {
      return (keuze == Keuze::Nummeren && Bestaat(glo.Export)) ||
             std::any_of(gedaan.begin(), gedaan.end(), [&glo](const Gedaan& eerder) {
               return eerder.uitkomst == Uitkomst::Geconverteerd &&
                      ZelfdeBestand(eerder.nieuw, glo.Export);
             });
    };
    while (bezet()) {
      glo.Export = GenummerdeNaam(glo);
    }
    Verzamelaar verzamelaar(platform);
    // An entry an earlier one has just overwritten with its new file: its own content is gone,
    // and converting the new file would pass it off as this entry's.
    const auto overschreven =
        std::find_if(gedaan.begin(), gedaan.end(), [&pad](const Gedaan& eerder) {
          return eerder.uitkomst == Uitkomst::Geconverteerd && ZelfdeBestand(eerder.nieuw, pad);
        });
    if (overschreven != gedaan.end()) {
      gedaan.push_back({pad,
                        glo.Export,
                        Uitkomst::Geweigerd,
                        Ingevuld(VensterTekst(glo.Taal, teksten::kIsNieuwBestand),
                                 {NaamVan(overschreven->bron)}),
                        {}});
    } else if (keuze == Keuze::Overslaan &&
               std::find(bestaand.begin(), bestaand.end(), glo.Export) != bestaand.end()) {
      gedaan.push_back({pad,
                        glo.Export,
                        Uitkomst::Overgeslagen,
                        VensterTekst(glo.Taal, teksten::kOvergeslagenReden),
                        {}});
    } else {
      const std::string nieuw = glo.Export;
      ConversieVerslag verslag;
      const Uitkomst uitkomst = Converteren(glo, stores, verzamelaar, Vorm::Venster, &verslag);
      gedaan.push_back({pad, nieuw, uitkomst, verslag.reden, verslag.rapport});
    }
    meldingen.push_back(verzamelaar.meldingen);
    ++glo.BestandNr;
  }
  glo.LaatsteMap = laatsteMap;
  MeldSamenvatting(glo, platform, gedaan, meldingen);
  return gedaan;
}

Gedaan ConverteerEen(Glo& glo, Stores& stores, Platform& platform) {
  Gedaan gedaan{glo.Import, glo.Export, Uitkomst::Mislukt, {}, {}};
  ConversieVerslag verslag;
  gedaan.uitkomst = Converteren(glo, stores, platform, Vorm::Venster, &verslag);
  gedaan.reden = verslag.reden;
  gedaan.rapport = verslag.rapport;
  return gedaan;
}

}  // namespace rivamo
