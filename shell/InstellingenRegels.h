#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Glo.h"
#include "platform/Teksten.h"

namespace rivamo {

// The settings window's choices as it shows them; they go into the globals only at OK.
struct InstellingenKeuze {
  std::string standaardNieuweNaam;
  std::uint8_t afwijkendeDir = 0;
  std::string locatieNieuwBestand;
  std::uint8_t automatischHernoemen = 0;
  std::uint8_t viaPunten = 0;  // the planner's via points are kept as route points
  std::string taal;
  // The other folder as it was when the window opened; empty when there was none.
  std::string oudeLocatie;
};

// Whether a default text for new names stays a name: no folder separator, no "..". Otherwise the
// new file could land in any folder, another user's settings file choosing it.
bool IsNaamTekst(std::string_view tekst);

// The choices as the window opens with them: those of `glo`, the other folder only when it is
// chosen.
InstellingenKeuze KeuzeBijOpenen(const Glo& glo);

// OK in the settings window. An empty default text becomes the default one, which the window
// shows again with kNaamTekstLeeg so the user knows: a second OK keeps
// it. An empty folder becomes the last folder; a folder other than the one at opening empties the
// file chosen. The choices go into `glo` only when the default text holds ".gpx" (in any letter
// case) and was not empty; otherwise the message to show, with `keuze` as the window shows it
// again.
std::optional<Melding> BewaarKeuze(InstellingenKeuze& keuze, Glo& glo);

}  // namespace rivamo
