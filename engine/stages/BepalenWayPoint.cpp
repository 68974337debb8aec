#include <string_view>

#include "engine/Tekst.h"
#include "engine/stages/RijenPass.h"
#include "engine/stages/Stages.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {

constexpr std::size_t kNaamBreedte = 50;
constexpr std::size_t kKortBreedte = 990;

// The text after the first "<name>" up to the first "</name>" of the line, or to the end of the
// line when it holds none; cut to 50 characters.
std::string_view NaamOpRegel(std::string_view regel) {
  const std::size_t begin = regel.find("<name>") + 6;
  const std::size_t einde = regel.find("</name>");
  std::string_view naam;
  if (einde == std::string_view::npos) {
    naam = regel.substr(begin);
  } else if (einde > begin) {
    naam = regel.substr(begin, einde - begin);
  }
  return naam.substr(0, kNaamBreedte);
}

// Drops the first character (an indentation blank) and keeps at most 990 more.
void Verkort(std::string& tekst) {
  tekst = tekst.size() > 1 ? tekst.substr(1, kKortBreedte) : std::string();
}

void Sluit(std::string& tekst, std::string_view open, std::string_view dicht) {
  if (Bevat(tekst, open) && !Bevat(tekst, dicht)) {
    tekst.resize(kKortBreedte, ' ');
    tekst.append(dicht);
  }
}

}  // namespace

void WaypointFilter::operator()(GegevensRij& rij) {
  std::string& tekst = rij.Tekst;
  if (Bevat(tekst, "<wpt")) {
    inWaypoint_ = true;
  }
  if (inWaypoint_ && Bevat(tekst, "<name>")) {
    if (stores_.waypoint.Voegtoe(NaamOpRegel(tekst)) == Waypoint::Uitkomst::Dubbel) {
      platform_.Toon(DubbeleKeyBericht(Waypoint::kKeyNaam));
    }
    inWaypoint_ = false;
  }
  if (Bevat(tekst, "</gpxx:RoutePointExtension>")) {
    markeren_ = true;
    extensieEinde_ = rij.GegevensID;
  }
  if (Bevat(tekst, "<gpxx:rpt")) {
    markeren_ = false;
  }
  if (markeren_ && Bevat(tekst, "<name>")) {
    routepuntNaam_.assign(NaamOpRegel(tekst));
    vorigeExtensieEinde_ = extensieEinde_;
    if (stores_.waypoint.Bestaat(routepuntNaam_)) {
      stores_.nietWeg.Voegtoe(extensieEinde_, 5);
      markeren_ = false;
    }
  }
  if (markeren_ && Bevat(tekst, "</rte>")) {
    markeren_ = false;
    if (stores_.nietWeg.Aantal(vorigeExtensieEinde_) > 0) {
      stores_.nietWeg.Bijwerken(vorigeExtensieEinde_, 25);
    } else {
      stores_.nietWeg.Voegtoe(
          extensieEinde_ - vorigeExtensieEinde_ > 25 ? extensieEinde_ : vorigeExtensieEinde_, 25);
    }
  }
  if (Bevat(tekst, "<metadata>")) {
    Verkort(tekst);
  }
  if (Bevat(tekst, "<wpt")) {
    Verkort(tekst);
  }
  if (Bevat(tekst, "<rte>")) {
    Verkort(tekst);
  }
  if (indeling_ == 1) {
    Sluit(tekst, "<cmt>", "</cmt>");
    Sluit(tekst, "<desc>", "</desc>");
  }
  if (Bevat(tekst, "<gpxx:IsAutoNamed>true")) {
    tekst = "        <gpxx:IsAutoNamed>false</gpxx:IsAutoNamed>";
  }
  if (markeren_) {
    rij.Verwijderen = 1;
  }
}

void BepalenWayPoint(Glo& glo, Stores& stores, Platform& platform) {
  Gegevens gegevens(stores.WerkBestand);
  gegevens.Open(Gegevens::Modus::Bijwerken);
  WaypointFilter filter(IndelingGetal(glo.Indeling), stores, platform);
  RijenPass pass(gegevens, [&](GegevensRij& rij) {
    filter(rij);
    gegevens.Bijwerken(rij);
  });
  platform.DraaiPass(pass, TekstenVoor(glo, Fase::BepalenWayPoint));
  MeldSchrijfFout(glo, platform, gegevens.Close());
}

}  // namespace rivamo
