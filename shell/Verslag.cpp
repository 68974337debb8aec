/*
 * Words the results of conversion runs for the shell. Each file's `Gedaan` yields a result word,
 * per-route lines, a reason text, or plain lines for the command line; VerslagVan folds a whole
 * run into the heading, line, details and folder the main window shows. Every text comes from
 * VensterTekst in the given language, with Ingevuld filling in its placeholders, and a route or
 * point without a name goes through NaamOfZonder.
 */
#include "shell/Verslag.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Tekst.h"
#include "engine/stores/VeiligBestand.h"
#include "platform/Teksten.h"

namespace rivamo {

namespace {

namespace fs = std::filesystem;

// The whole path, as a file manager would show it: a name relative to the current folder gets
// that folder.
std::string VolledigPad(const std::string& pad) {
  // The error_code overload does not throw; on failure the path is returned as given.
  std::error_code fout;
  const fs::path volledig = fs::absolute(fs::u8path(pad), fout);
  return fout ? pad : volledig.lexically_normal().u8string();
}

// What was folded into the route lines of `routes`: the via points the planner marked, by name, and
// the other points, counted as shaping points.
std::string Opgenomen(const std::string& taal, const std::vector<const RouteRapport*>& routes) {
  // Sums the counts over all given routes, so RedenTekst can speak for a whole file.
  std::size_t opgenomen = 0;
  std::size_t via = 0;
  std::string namen;
  for (const RouteRapport* route : routes) {
    opgenomen += route->opgenomen;
    for (const RoutePunt& punt : route->punten) {
      if (!punt.behouden && punt.soort == PuntSoort::Via) {
        ++via;
        namen += (namen.empty() ? "" : ", ") + NaamOfZonder(taal, punt.naam);
      }
    }
  }
  // Counted on what the new file holds; the marks only tell which of them were via points.
  via = std::min(via, opgenomen);
  // Example: 5 folded with 2 marked via points gives "2 via points (A, B)" and 3 shaping points;
  // the clamp above keeps this subtraction from wrapping around.
  const std::string vorm = Aantal(taal, opgenomen - via, teksten::kVormpunten);
  if (via == 0) {
    return vorm;
  }
  const std::string viaTekst = Aantal(taal, via, teksten::kViapunten) + " (" + namen + ")";
  if (opgenomen == via) {
    return viaTekst;
  }
  return Ingevuld(VensterTekst(taal, teksten::kOpgenomenViaEnVorm), {viaTekst, vorm});
}

}  // namespace

std::string NaamOfZonder(const std::string& taal, const std::string& naam) {
  return naam.empty() ? VensterTekst(taal, teksten::kRouteZonderNaam) : naam;
}

std::string ResultaatTekst(const std::string& taal, const Gedaan& gedaan) {
  // The order of the checks matters: no route comes before no extensions, which comes before
  // nothing changed.
  switch (gedaan.uitkomst) {
    case Uitkomst::Geconverteerd:
      if (gedaan.rapport.routes.empty()) {
        return VensterTekst(taal, teksten::kResultaatGeenRoute);
      }
      if (gedaan.rapport.ZonderExtensies()) {
        return VensterTekst(taal, teksten::kResultaatGeenExtensies);
      }
      if (!gedaan.rapport.Veranderd()) {
        return VensterTekst(taal, teksten::kResultaatAllesBehouden);
      }
      return VensterTekst(taal, teksten::kResultaatGeconverteerd);
    case Uitkomst::Overgeslagen:
      return VensterTekst(taal, teksten::kResultaatOvergeslagen);
    case Uitkomst::Geannuleerd:
      return VensterTekst(taal, teksten::kResultaatGeannuleerd);
    // Any other outcome, GeenBestand included, reads as failed.
    default:
      return VensterTekst(taal, teksten::kResultaatMislukt);
  }
}

std::vector<std::string> RouteRegels(const std::string& taal, const Gedaan& gedaan) {
  if (gedaan.uitkomst != Uitkomst::Geconverteerd) {
    return {};
  }
  if (gedaan.rapport.routes.empty()) {
    return {VensterTekst(taal, teksten::kGeenRoute)};
  }
  std::vector<std::string> regels;
  for (const RouteRapport& route : gedaan.rapport.routes) {
    // A route without extensions gets the short line, with no kept or folded counts.
    if (route.extensies == 0) {
      regels.push_back(Ingevuld(VensterTekst(taal, teksten::kRouteZonderExtensies),
                                {NaamOfZonder(taal, route.naam),
                                 Aantal(taal, route.routepunten, teksten::kRoutepunten)}));
      continue;
    }
    std::string namen;
    for (const std::string& naam : route.behouden) {
      namen += (namen.empty() ? "" : ", ") + NaamOfZonder(taal, naam);
    }
    regels.push_back(Ingevuld(
        VensterTekst(taal, teksten::kRouteRegel),
        {NaamOfZonder(taal, route.naam), Aantal(taal, route.routepunten, teksten::kRoutepunten),
         std::to_string(route.behouden.size()), namen, Opgenomen(taal, {&route}),
         Aantal(taal, route.volgpunten, teksten::kRoutevolgpunten)}));
  }
  const std::size_t via = gedaan.rapport.ViaOpgenomen();
  // The tip is added only when the report's `viaPunten` is false.
  if (via > 0 && !gedaan.rapport.viaPunten) {
    regels.push_back(Ingevuld(VensterTekst(taal, via == 1 ? teksten::kViaOpgenomenTip.een
                                                          : teksten::kViaOpgenomenTip.meer),
                              {std::to_string(via)}));
  }
  return regels;
}

std::string RedenTekst(const std::string& taal, const Gedaan& gedaan) {
  // Failures and conversions that changed nothing keep their own reason as given.
  if (gedaan.uitkomst != Uitkomst::Geconverteerd || !gedaan.rapport.Veranderd()) {
    return gedaan.reden;
  }
  std::vector<const RouteRapport*> routes;
  for (const RouteRapport& route : gedaan.rapport.routes) {
    routes.push_back(&route);
  }
  return Ingevuld(VensterTekst(taal, teksten::kOpgenomenInBestand), {Opgenomen(taal, routes)});
}

Verslag VerslagVan(const std::string& taal, const std::vector<Gedaan>& runs, bool lijst) {
  Verslag verslag;
  std::size_t gelukt = 0;
  std::string mislukt;
  std::set<std::string> mappen;
  for (const Gedaan& run : runs) {
    // A run with no file is left out entirely, with no separator either.
    if (run.uitkomst == Uitkomst::GeenBestand) {
      continue;
    }
    if (!verslag.details.empty()) {
      verslag.details += '\n';
    }
    if (run.uitkomst == Uitkomst::Geconverteerd) {
      ++gelukt;
      const std::string nieuw = VolledigPad(run.nieuw);
      // Ends as the folder of the last converted file; it stays empty when none converted, so
      // there is no folder button.
      verslag.map = MapVan(nieuw);
      mappen.insert(verslag.map);
      verslag.details += nieuw;
      if (!lijst) {
        // A new file in which nothing changed is no conversion to the user.
        verslag.kop = VensterTekst(taal, run.rapport.Veranderd() ? teksten::kGeconverteerdNaar
                                                                 : teksten::kNietsTeConverteren);
        verslag.regel = nieuw;
      }
    } else {
      const std::string bron = VolledigPad(run.bron);
      mislukt += (mislukt.empty() ? "" : ", ") + NaamVan(bron);
      verslag.details += run.uitkomst == Uitkomst::Overgeslagen
                             ? ResultaatTekst(taal, run) + ": " + bron
                             : Ingevuld(VensterTekst(taal, teksten::kMislukt), {bron});
      if (!lijst) {
        verslag.kop = VensterTekst(taal, teksten::kNietGeconverteerd);
        verslag.regel = bron;
      }
    }
  }
  if (lijst && !runs.empty()) {
    // Counts against every run, those without a file included: "2 of 3", for example.
    verslag.kop = Ingevuld(VensterTekst(taal, teksten::kAantalGeconverteerd),
                           {std::to_string(gelukt), std::to_string(runs.size())});
    if (!mislukt.empty()) {
      verslag.regel = Ingevuld(VensterTekst(taal, teksten::kMislukt), {mislukt});
    } else if (mappen.size() == 1) {
      verslag.regel = *mappen.begin();
    }
  }
  return verslag;
}

std::vector<std::string> VerslagRegels(const std::string& taal, const std::vector<Gedaan>& run) {
  std::vector<std::string> regels;
  for (const Gedaan& gedaan : run) {
    if (gedaan.uitkomst == Uitkomst::GeenBestand) {
      continue;
    }
    if (!regels.empty()) {
      // An empty line separates one file's lines from the next.
      regels.emplace_back();
    }
    regels.push_back(gedaan.bron);
    const std::string resultaat = ResultaatTekst(taal, gedaan);
    if (gedaan.uitkomst == Uitkomst::Geconverteerd) {
      regels.push_back(resultaat + " -> " + gedaan.nieuw);
    } else {
      regels.push_back(gedaan.reden.empty() ? resultaat : resultaat + ": " + gedaan.reden);
    }
    for (const std::string& regel : RouteRegels(taal, gedaan)) {
      regels.push_back(regel);
    }
  }
  return regels;
}

}  // namespace rivamo
