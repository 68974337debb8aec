/*
 * Turns a route report into what a picture of it shows. The route's extent sets up a projection
 * from degrees to pixels. The line (or, without one, the route points in order) and every route
 * point are projected through it; each point becomes a flag or a dot depending on the view and
 * whether it was kept. Flag names are then placed so they overlap as little as possible, and a
 * scale bar is derived from the projection's metres per pixel. Smaller helpers hit-test dots, word
 * a dot's tooltip, list the drawable routes of a run and name the saved picture.
 */
#include "shell/Routebeeld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Tekst.h"
#include "engine/stores/VeiligBestand.h"
#include "platform/Teksten.h"
#include "shell/Naamgeving_eigen.h"

namespace rivamo {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A degree of latitude on a sphere of the earth's mean radius (6371 km).
constexpr double kMeterPerGraad = 2 * kPi * 6371000.0 / 360;
// The least extent drawn, in degrees of latitude: a route of one place is not blown up to a
// picture of a metre.
constexpr double kKleinsteSpan = 0.001;

// The route's bounding box in degrees: latitudes south and north, longitudes west and east.
struct Omvang {
  double zuid = 0;
  double noord = 0;
  double west = 0;
  double oost = 0;
};

Omvang OmvangVan(const RouteRapport& route) {
  // Starts inverted, so the first place sets all four sides; with no place it stays inverted,
  // which is why TekenRoute checks HeeftPlek first.
  Omvang o{1e9, -1e9, 1e9, -1e9};
  const auto neem = [&o](const Plek& p) {
    o.zuid = std::min(o.zuid, p.lat);
    o.noord = std::max(o.noord, p.lat);
    o.west = std::min(o.west, p.lon);
    o.oost = std::max(o.oost, p.lon);
  };
  for (const Plek& p : route.lijn) {
    neem(p);
  }
  // Points count as well as the line, so every flag's foot lies inside the fitted extent.
  for (const RoutePunt& punt : route.punten) {
    neem(punt.plek);
  }
  return o;
}

// Equirectangular at the route's middle latitude: east-west shortened by its cosine, so shapes
// keep true there; north up.
class Projectie {
 public:
  // One scale for both axes, chosen so the larger span, in cos-shortened degrees, fills the room
  // inside the margins.
  Projectie(const Omvang& o, double breedte, double hoogte, double marge)
      : breedte_(breedte),
        hoogte_(hoogte),
        krimp_(std::cos((o.zuid + o.noord) / 2 * kPi / 180)),
        midX_((o.west + o.oost) / 2 * krimp_),
        midY_((o.zuid + o.noord) / 2) {
    // A span of zero (one place, or a purely north-south or east-west route) is raised to
    // kKleinsteSpan so the division below stays finite.
    const double spanX = std::max((o.oost - o.west) * krimp_, kKleinsteSpan);
    const double spanY = std::max(o.noord - o.zuid, kKleinsteSpan);
    // A margin of half the picture or more would leave no room; at least one pixel keeps the scale
    // positive.
    const double ruimX = std::max(breedte - 2 * marge, 1.0);
    const double ruimY = std::max(hoogte - 2 * marge, 1.0);
    // The tighter axis decides. Example: 400 x 300 with margin 20 leaves 360 x 260; spans of 0.1 x
    // 0.05 degrees give 3600 and 5200, so 3600 pixels per degree, and the route is centred
    // vertically.
    pixelsPerGraad_ = std::min(ruimX / spanX, ruimY / spanY);
  }
  Beeldpunt operator()(const Plek& p) const {
    // Latitude is subtracted because pixel y grows downwards, keeping north up.
    return {breedte_ / 2 + (p.lon * krimp_ - midX_) * pixelsPerGraad_,
            hoogte_ / 2 - (p.lat - midY_) * pixelsPerGraad_};
  }
  // At 3600 pixels per degree this is about 30.9 m per pixel.
  double MeterPerPixel() const { return kMeterPerGraad / pixelsPerGraad_; }

 private:
  double breedte_;
  double hoogte_;
  double krimp_;
  double midX_;
  double midY_;
  double pixelsPerGraad_ = 1;
};

// "%g" gives the short form: 2 as "2", 0.5 as "0.5", 500 as "500".
std::string Getal(double waarde) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%g", waarde);
  return tekst;
}

// Example: width 400 at 30.9 m per pixel allows at most 3089 m; the power of ten is 1000, 5000 is
// too long, 2000 fits, so 2000 m, about 64.7 pixels, "2 km".
Schaalstok SchaalstokVan(double meterPerPixel, double breedte) {
  Schaalstok stok;
  const double hoogstens = breedte / 4 * meterPerPixel;
  // Also catches NaN; the bar then stays empty with a length of 0.
  if (!(hoogstens > 0)) {
    return stok;
  }
  const double macht = std::pow(10.0, std::floor(std::log10(hoogstens)));
  stok.meter = macht;
  // Tries 5 then 2 times the power; if neither fits, the power itself always does, since it is at
  // most `hoogstens`.
  for (const double stap : {5.0, 2.0}) {
    if (stap * macht <= hoogstens) {
      stok.meter = stap * macht;
      break;
    }
  }
  stok.lengte = stok.meter / meterPerPixel;
  stok.tekst = stok.meter >= 1000 ? Getal(stok.meter / 1000) + " km" : Getal(stok.meter) + " m";
  return stok;
}

struct Vak {
  double links, boven, breedte, hoogte;
  // Strict comparisons: boxes that only share an edge do not meet.
  bool Raakt(const Vak& ander) const {
    return links < ander.links + ander.breedte && ander.links < links + breedte &&
           boven < ander.boven + ander.hoogte && ander.boven < boven + hoogte;
  }
};

// Where each flag's name goes: the first of its places that lies in the picture and meets no
// flag and no name placed before it; none free: the one in the picture that meets the fewest.
void PlaatsNamen(std::vector<BeeldVlag>& vlaggen, double breedte, double hoogte,
                 const NaamMaat& maat) {
  // Every flag's box goes in before any name is placed, so early names also keep clear of flags
  // later in the list.
  std::vector<Vak> bezet;
  for (const BeeldVlag& vlag : vlaggen) {
    bezet.push_back(
        {vlag.plek.x - 3, vlag.plek.y - kVlagHoogte, kVlagBreedte + 4, kVlagHoogte + 3});
  }
  const Vak beeld{0, 0, breedte, hoogte};
  for (BeeldVlag& vlag : vlaggen) {
    const double b = maat.breedte(vlag.naam);
    const double h = maat.hoogte;
    const double x = vlag.plek.x;
    const double midden = vlag.plek.y - kVlagHoogte + 3.5 - h / 2;  // beside the cloth
    // In order of preference: right of the cloth, left of the pole, below right, below left.
    const Vak plaatsen[] = {{x + kVlagBreedte + 2, midden, b, h},
                            {x - 4 - b, midden, b, h},
                            {x + 5, vlag.plek.y + 3, b, h},
                            {x - 5 - b, vlag.plek.y + 3, b, h}};
    const auto inBeeld = [&beeld](const Vak& v) {
      return v.links >= beeld.links && v.boven >= beeld.boven &&
             v.links + v.breedte <= beeld.breedte && v.boven + v.hoogte <= beeld.hoogte;
    };
    // The place in the picture that meets the fewest, the first of those.
    const Vak* gekozen = &plaatsen[0];
    // Starts above every possible count. A place outside the picture is penalised by more than all
    // boxes together, so any place inside beats any outside; the strict `<` keeps the earliest of
    // equals.
    std::size_t minst = bezet.size() + 2;
    for (const Vak& plaats : plaatsen) {
      const std::size_t geraakt =
          static_cast<std::size_t>(std::count_if(
              bezet.begin(), bezet.end(), [&plaats](const Vak& v) { return v.Raakt(plaats); })) +
          (inBeeld(plaats) ? 0 : bezet.size() + 1);
      if (geraakt < minst) {
        minst = geraakt;
        gekozen = &plaats;
      }
    }
    vlag.naamPlek = {gekozen->links, gekozen->boven};
    // The chosen name is itself occupied room for the names after it.
    bezet.push_back(*gekozen);
  }
}

}  // namespace

bool HeeftPlek(const RouteRapport& route) {
  return !route.lijn.empty() || !route.punten.empty();
}

Routebeeld TekenRoute(const RouteRapport& route, Weergave weergave, double breedte, double hoogte,
                      double marge, const NaamMaat& naamMaat) {
  Routebeeld beeld;
  if (!HeeftPlek(route)) {
    return beeld;
  }
  const Projectie projectie(OmvangVan(route), breedte, hoogte, marge);
  if (route.lijn.empty()) {
    for (const RoutePunt& punt : route.punten) {
      beeld.lijn.push_back(projectie(punt.plek));
    }
  } else {
    for (const Plek& p : route.lijn) {
      beeld.lijn.push_back(projectie(p));
    }
  }
  for (const RoutePunt& punt : route.punten) {
    const Beeldpunt plek = projectie(punt.plek);
    // The Voor view flags every point; the Na view flags only kept points and makes the folded
    // ones dots.
    if (weergave == Weergave::Voor || punt.behouden) {
      beeld.vlaggen.push_back({plek, punt.naam, {}});
    } else {
      beeld.stippen.push_back({plek, punt.naam, punt.soort == PuntSoort::Via});
    }
  }
  PlaatsNamen(beeld.vlaggen, breedte, hoogte, naamMaat);
  beeld.schaal = SchaalstokVan(projectie.MeterPerPixel(), breedte);
  return beeld;
}

std::optional<std::size_t> StipBij(const Routebeeld& beeld, Beeldpunt plek, double straal) {
  std::optional<std::size_t> dichtst;
  // Starts at the radius squared, so only dots within `straal` qualify; with `<=` a later dot at
  // an equal distance wins.
  double beste = straal * straal;
  for (std::size_t i = 0; i < beeld.stippen.size(); ++i) {
    const double dx = beeld.stippen[i].plek.x - plek.x;
    const double dy = beeld.stippen[i].plek.y - plek.y;
    if (dx * dx + dy * dy <= beste) {
      beste = dx * dx + dy * dy;
      dichtst = i;
    }
  }
  return dichtst;
}

std::string StipTekst(const std::string& taal, const BeeldStip& stip) {
  return Ingevuld(VensterTekst(taal, stip.via ? teksten::kStipVia : teksten::kStipVorm),
                  {NaamOfZonder(taal, stip.naam)});
}

std::vector<BeeldRoute> RoutesMetPlek(const std::string& taal, const std::vector<Gedaan>& run) {
  std::vector<BeeldRoute> routes;
  for (const Gedaan& gedaan : run) {
    const std::string bestand = NaamVan(gedaan.bron);
    for (const RouteRapport& route : gedaan.rapport.routes) {
      if (!HeeftPlek(route)) {
        continue;
      }
      // The UTF-8 bytes of an em dash. The stored pointer points into `run`, so the list holds
      // only while `run` lives unchanged.
      routes.push_back(
          {bestand + " \xE2\x80\x94 " + NaamOfZonder(taal, route.naam), gedaan.bron, &route});
    }
  }
  return routes;
}

std::string AfbeeldingNaam(const std::string& bron, const std::string& routeNaam) {
  const std::string bestand = NaamVan(bron);
  std::string naam = routeNaam;
  if (ZonderBlanks(naam).empty()) {
    naam = bestand;
    // A name of blanks only falls back to the file name without its last extension; `punt > 0`
    // keeps a name such as ".gpx" whole.
    if (const std::size_t punt = naam.rfind('.'); punt != std::string::npos && punt > 0) {
      naam.erase(punt);
    }
  }
  for (char& teken : naam) {
    const bool stuurteken = static_cast<unsigned char>(teken) < 0x20 || teken == 0x7F;
    if (stuurteken || VerbodenInNaam().find(teken) != std::string_view::npos) {
      teken = '_';
    }
  }
  // The folder is whatever precedes the file name in `bron`, so the picture lands beside the
  // source.
  return bron.substr(0, bron.size() - bestand.size()) + naam + ".png";
}

std::string MetPng(const std::string& pad) {
  // Only the last four characters are compared, lowercased, so "ROUTE.PNG" is kept as it is.
  const bool png = pad.size() >= 4 && KleineLetters(pad.substr(pad.size() - 4)) == ".png";
  return png ? pad : pad + ".png";
}

}  // namespace rivamo
