#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Rapport.h"
#include "shell/Verslag.h"

namespace rivamo {

// Which flags a picture of a route shows: those of the source (every route point) or those of
// the new file (the kept points, each folded point a dot).
enum class Weergave { Voor, Na };

// A place in the picture, in pixels from its top left corner.
struct Beeldpunt {
  double x = 0;
  double y = 0;
};

// A point the device announces: a flag on a pole, its foot on the point.
struct BeeldVlag {
  Beeldpunt plek;
  std::string naam;
  Beeldpunt naamPlek;  // the top left corner of the name
};

// How a flag is drawn, in pixels: its pole's height and its cloth's width.
inline constexpr double kVlagHoogte = 14;
inline constexpr double kVlagBreedte = 10;

// A route point folded into the route line.
struct BeeldStip {
  Beeldpunt plek;
  std::string naam;
  bool via = false;  // the planner marked it as a via point
};

// A round length of the ground and as many pixels.
struct Schaalstok {
  double meter = 0;
  double lengte = 0;
  std::string tekst;  // "500 m", "2 km"
};

// What a picture of a route shows, north up, the route fitted into the picture.
struct Routebeeld {
  std::vector<Beeldpunt> lijn;
  std::vector<BeeldVlag> vlaggen;
  std::vector<BeeldStip> stippen;
  Schaalstok schaal;
};

// Whether the route has a place to draw.
bool HeeftPlek(const RouteRapport& route);

// The room a name takes in the picture, in pixels.
struct NaamMaat {
  std::function<double(const std::string&)> breedte = [](const std::string&) { return 0.0; };
  double hoogte = 0;
};

// The picture of `route` in a picture `breedte` x `hoogte` pixels, the route at least `marge`
// from its edges, its shapes true at the route's latitude and its middle in the picture's middle.
// A route of one place is drawn at about a hundred metres across. The scale bar is a length of 1,
// 2 or 5 times a power of ten, at most a quarter of the width. Without the line the route points
// stand in for it. Each flag's name goes right of its cloth, else left of it, else below the
// point on either side: the first place in the picture that no name or flag drawn before covers.
Routebeeld TekenRoute(const RouteRapport& route, Weergave weergave, double breedte, double hoogte,
                      double marge, const NaamMaat& naamMaat = {});

// The dot nearest to `plek` within `straal` pixels, if any.
std::optional<std::size_t> StipBij(const Routebeeld& beeld, Beeldpunt plek, double straal);

// What the pointer on a dot tells: its name and what it was, in `taal`.
std::string StipTekst(const std::string& taal, const BeeldStip& stip);

// A route of a run that can be drawn, as the choice of routes shows it: "file — route".
struct BeeldRoute {
  std::string titel;
  std::string bron;
  const RouteRapport* route = nullptr;  // in the run it was taken from
};

// The routes of `run` with a place to draw, in order of files and routes.
std::vector<BeeldRoute> RoutesMetPlek(const std::string& taal, const std::vector<Gedaan>& run);

// The name a picture of the route is saved under at first: the route's name (the source's own
// name when it has none, a character no file name takes as "_") with ".png", in the source's
// folder.
std::string AfbeeldingNaam(const std::string& bron, const std::string& routeNaam);

// `pad` with ".png" after it unless it ends so already, in any letter case.
std::string MetPng(const std::string& pad);

}  // namespace rivamo
