#include <string_view>

#include "engine/Tekst.h"
#include "engine/stages/BepalenWayPoint.h"
#include "engine/stages/Fase.h"
#include "engine/stages/PlannerIndeling.h"
#include "engine/stages/RijenPass.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {

// The text after the first "<name>" up to the first "</name>" of the line, or to the end of the
// line when it holds none; cut to a name's width (kNaamBreedte).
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

// Drops the first character when it is white space (an indentation blank, or the line feed of
// an empty line before it) and keeps at most `breedte` more. A line that begins with its tag
// keeps it.
void Verkort(std::string_view& tekst, std::size_t breedte) {
  if (!tekst.empty() && tekst[0] != ' ' && tekst[0] != '\n' && tekst[0] != '\r') {
    tekst = tekst.substr(0, breedte);
    return;
  }
  tekst = tekst.size() > 1 ? tekst.substr(1, breedte) : std::string_view();
}

// The tags the filter looks for, one bit each.
enum Kenmerk : unsigned {
  kWpt = 1u << 0,               // "<wpt"
  kName = 1u << 1,              // "<name>"
  kExtensieEinde = 1u << 2,     // "</gpxx:RoutePointExtension>"
  kRpt = 1u << 3,               // "<gpxx:rpt"
  kRteEinde = 1u << 4,          // "</rte>"
  kMetadata = 1u << 5,          // "<metadata>"
  kRte = 1u << 6,               // "<rte>" or "<rte " and its attributes
  kCmt = 1u << 7,               // "<cmt>"
  kCmtEinde = 1u << 8,          // "</cmt>"
  kDesc = 1u << 9,              // "<desc>"
  kDescEinde = 1u << 10,        // "</desc>"
  kIsAutoNamedTrue = 1u << 11,  // "<gpxx:IsAutoNamed>true"
  kWptEinde = 1u << 12,         // "</wpt>"
  kRtept = 1u << 13,            // "<rtept"
  kWptTag = 1u << 14,           // "<wpt" as the whole tag name
  kTrk = 1u << 15,              // "<trk>" or "<trk " and its attributes
  kTrkEinde = 1u << 16,         // "</trk>"
  kGpxEinde = 1u << 17,         // "</gpx>"
  kLeeg = 1u << 18,             // "<rte/" or "<trk/": a route or track the stages would miss
  kViaPoint = 1u << 19,  // "<trp:ViaPoint": the planner marked the route point as a via point
};

bool BegintMet(std::string_view s, std::size_t positie, std::string_view deel) {
  return s.compare(positie, deel.size(), deel) == 0;
}

bool EindigtOp(std::string_view s, std::string_view deel) {
  return s.size() >= deel.size() && s.substr(s.size() - deel.size()) == deel;
}

// Which of the tags the line holds. Each starts with "<", so one walk over the line's "<"s
// answers what a search per tag would.
unsigned Kenmerken(std::string_view s) {
  unsigned k = 0;
  for (std::size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i + 1)) {
    if (i + 1 >= s.size()) {
      break;
    }
    switch (s[i + 1]) {
      case 'w':
        if (BegintMet(s, i, "<wpt")) {
          // Also whether it is the waypoint itself, not an element whose name begins with "wpt".
          const char na = i + 4 < s.size() ? s[i + 4] : ' ';
          k |= kWpt |
               (na == ' ' || na == '>' || na == '/' || na == '\n' || na == '\r' ? kWptTag : 0u);
        }
        break;
      case 'n':
        k |= BegintMet(s, i, "<name>") ? kName : 0u;
        break;
      case 'g':
        k |= BegintMet(s, i, "<gpxx:rpt") ? kRpt : 0u;
        k |= BegintMet(s, i, "<gpxx:IsAutoNamed>true") ? kIsAutoNamedTrue : 0u;
        break;
      case 'm':
        k |= BegintMet(s, i, "<metadata>") ? kMetadata : 0u;
        break;
      case 'r':
        k |= HeeftStartTag(s.substr(i, 5), "<rte") ? kRte : 0u;
        k |= BegintMet(s, i, "<rte/") ? kLeeg : 0u;
        k |= BegintMet(s, i, "<rtept") ? kRtept : 0u;
        break;
      case 'c':
        k |= BegintMet(s, i, "<cmt>") ? kCmt : 0u;
        break;
      case 't':
        k |= HeeftStartTag(s.substr(i, 5), "<trk") ? kTrk : 0u;
        k |= BegintMet(s, i, "<trk/") ? kLeeg : 0u;
        k |= HeeftElement(s.substr(i, 14), "<trp:ViaPoint") ? kViaPoint : 0u;
        break;
      case 'd':
        k |= BegintMet(s, i, "<desc>") ? kDesc : 0u;
        break;
      case '/':
        if (i + 2 >= s.size()) {
          break;
        }
        switch (s[i + 2]) {
          case 'g':
            k |= BegintMet(s, i, "</gpxx:RoutePointExtension>") ? kExtensieEinde : 0u;
            k |= BegintMet(s, i, "</gpx>") ? kGpxEinde : 0u;
            break;
          case 't':
            k |= BegintMet(s, i, "</trk>") ? kTrkEinde : 0u;
            break;
          case 'r':
            k |= BegintMet(s, i, "</rte>") ? kRteEinde : 0u;
            break;
          case 'w':
            k |= BegintMet(s, i, "</wpt>") ? kWptEinde : 0u;
            break;
          case 'c':
            k |= BegintMet(s, i, "</cmt>") ? kCmtEinde : 0u;
            break;
          case 'd':
            k |= BegintMet(s, i, "</desc>") ? kDescEinde : 0u;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return k;
}

// Answers "does the line hold this tag" from one walk over the line for as long as the line is
// as read, and by a search once a repair has changed it.
class Regel {
 public:
  explicit Regel(std::string_view& tekst) : tekst(tekst), kenmerken_(Kenmerken(tekst)) {}
  // The line holds a tag that a stage looks for.
  bool Telt() const { return kenmerken_ != 0; }
  bool Heeft(Kenmerk kenmerk, std::string_view deel) const {
    return gewijzigd_ ? Bevat(tekst, deel) : (kenmerken_ & kenmerk) != 0;
  }
  void Gewijzigd() { gewijzigd_ = true; }
  bool IsGewijzigd() const { return gewijzigd_; }

  std::string_view& tekst;

 private:
  unsigned kenmerken_;
  bool gewijzigd_ = false;
};

// A line still in the table's buffer (or a constant) is copied into `werk` before it grows.
void Sluit(Regel& regel, std::string& werk, Kenmerk open, std::string_view openTag, Kenmerk dicht,
           std::string_view dichtTag) {
  if (regel.Heeft(open, openTag) && !regel.Heeft(dicht, dichtTag)) {
    if (regel.tekst.data() != werk.data()) {
      werk.assign(regel.tekst);
    }
    werk.resize(kKortBreedte, ' ');
    werk.append(dichtTag);
    regel.tekst = werk;
    regel.Gewijzigd();
  }
}

}  // namespace

void WaypointFilter::operator()(GegevensRij& rij) {
  RijZicht zicht{rij.GegevensID, rij.Tekst, rij.Verwijderen};
  if ((*this)(zicht)) {
    rij.Tekst = std::string(zicht.Tekst);
    rij.Verwijderen = zicht.Verwijderen;
  }
}

bool WaypointFilter::operator()(RijZicht& rij) {
  std::string_view& tekst = rij.Tekst;
  Regel regel(tekst);
  // The lines the stages act on, and every line of a route, must be of the planner's layout;
  // checked here, where the walk over the line's tags is done anyway. The first lines up to the
  // root hold the namespaces.
  if (keuren_ && (regel.Telt() || inRoute_ || keuring_.Streng()) && !keuring_.Past(tekst)) {
    herindelen_ = true;
    return false;
  }
  // Asked while the line is as read, so the walk over its tags answers.
  const bool wpt = regel.Heeft(kWpt, "<wpt");
  const bool wptTag = regel.Heeft(kWptTag, "<wpt");
  if (wptTag) {
    inWaypoint_ = true;
  }
  if (inWaypoint_ && regel.Heeft(kName, "<name>")) {
    if (stores_.waypoint.Voegtoe(NaamOpRegel(tekst)) == Waypoint::Uitkomst::Dubbel) {
      // While the layout is checked, the report waits for the end of the pass: a file laid out
      // anew runs the filter again.
      if (keuren_) {
        ++dubbel_;
      } else {
        platform_.Toon(DubbeleKeyBericht(Waypoint::kKeyNaam));
      }
    }
    inWaypoint_ = false;
  }
  // A waypoint without a name gives none: the next name of the file is not its.
  if (regel.Heeft(kWptEinde, "</wpt>") || (wptTag && EindigtOp(ZonderBlanks(tekst), "/>"))) {
    inWaypoint_ = false;
  }
  if (regel.Heeft(kRte, "<rte")) {
    routeBegin_ = rij.GegevensID;
    inRoute_ = true;
  }
  if (regel.Heeft(kRtept, "<rtept")) {
    rteptExtensieEinde_ = extensieEinde_;
    // A point met while marking is off is kept; one met while marking is on is kept only when
    // its name is a waypoint's (below).
    puntBewaard_ = !markeren_;
    staart_ = false;
    eersteExtensieEinde_ = 0;
  }
  if (regel.Heeft(kExtensieEinde, "</gpxx:RoutePointExtension>")) {
    markeren_ = true;
    extensieEinde_ = rij.GegevensID;
    staart_ = puntBewaard_;
    if (eersteExtensieEinde_ == 0) {
      eersteExtensieEinde_ = rij.GegevensID;
    }
  }
  if (regel.Heeft(kRpt, "<gpxx:rpt")) {
    markeren_ = false;
  }
  if (markeren_ && regel.Heeft(kName, "<name>")) {
    routepuntNaam_.assign(NaamOpRegel(tekst));
    if (stores_.waypoint.Bestaat(routepuntNaam_)) {
      // The window keeps the lines from the extension end before the point up to its name,
      // however many elements come before the name.
      stores_.nietWeg.Voegtoe(extensieEinde_, rij.GegevensID - extensieEinde_ + 1);
      markeren_ = false;
      puntBewaard_ = true;
    }
  }
  // A point the planner marked as a via point stays, as one named like a waypoint does. Its mark
  // comes after its name: the window reaches back to the extension end before the point. Only a
  // mark before the point's own route-following points is read; after them its lines are no
  // longer marked.
  if (viaPunten_ && markeren_ && !puntBewaard_ && eersteExtensieEinde_ == 0 &&
      regel.Heeft(kViaPoint, "<trp:ViaPoint")) {
    stores_.nietWeg.Voegtoe(extensieEinde_, rij.GegevensID - extensieEinde_ + 1);
    markeren_ = false;
    puntBewaard_ = true;
  }
  if (regel.Heeft(kRteEinde, "</rte>")) {
    laatsteRouteEinde_ = rij.GegevensID;
    inRoute_ = false;
    staart_ = false;
  }
  if (markeren_ && regel.Heeft(kRteEinde, "</rte>")) {
    markeren_ = false;
    // The last point stays whole: the window runs from the extension end before it (or its own
    // first, when no point before it had one) up to the route's end, its own route-following
    // points and closing lines included.
    const std::uint32_t begin = rteptExtensieEinde_ > routeBegin_ ? rteptExtensieEinde_
                                : eersteExtensieEinde_ != 0       ? eersteExtensieEinde_
                                                                  : extensieEinde_;
    const std::uint32_t lengte = rij.GegevensID - begin;
    if (!stores_.nietWeg.Bijwerken(begin, lengte)) {
      stores_.nietWeg.Voegtoe(begin, lengte);
    }
  }
  if (regel.Heeft(kMetadata, "<metadata>")) {
    Verkort(tekst, herindeeld_ ? kRijBreedte : kKortBreedte);
    regel.Gewijzigd();
  }
  if (wpt) {
    Verkort(tekst, herindeeld_ ? kRijBreedte : kKortBreedte);
    regel.Gewijzigd();
  }
  if (regel.Heeft(kRte, "<rte")) {
    Verkort(tekst, herindeeld_ ? kRijBreedte : kKortBreedte);
    regel.Gewijzigd();
  }
  if (indeling_ == Indeling::Lf) {
    Sluit(regel, werk_, kCmt, "<cmt>", kCmtEinde, "</cmt>");
    Sluit(regel, werk_, kDesc, "<desc>", kDescEinde, "</desc>");
  }
  if (regel.Heeft(kIsAutoNamedTrue, "<gpxx:IsAutoNamed>true")) {
    tekst = "        <gpxx:IsAutoNamed>false</gpxx:IsAutoNamed>";
    regel.Gewijzigd();
  }
  if (markeren_ && rij.Verwijderen == 0) {
    rij.Verwijderen = staart_ ? kStaart : 1;
    return true;
  }
  return regel.IsGewijzigd();
}

Afloop BepalenWayPoint(Glo& glo, Stores& stores, Platform& platform) {
  Gegevens gegevens(stores.WerkBestand, &stores.opruimen);
  gegevens.Open(Gegevens::Modus::Bijwerken);
  WaypointFilter filter(glo.Indeling, stores, platform, glo.Herindeeld != 0, glo.ViaPunten != 0);
  if (glo.Herindeeld == 0) {
    filter.Keuren();
  }
  // A row the filter leaves alone goes into the new table as it was read; a line that asks for
  // the new layout ends the pass.
  RijenPass pass(gegevens, [&](RijZicht& rij) {
    if (filter(rij)) {
      gegevens.Bijwerken(rij);
    }
    return !filter.Herindelen() && gegevens.Fout() == 0;
  });
  const Afloop afloop = DraaiFase(platform, pass, glo, Fase::BepalenWayPoint);
  glo.LaatsteRouteEinde = filter.LaatsteRouteEinde();
  if (filter.Herindelen()) {
    glo.Herindelen = Glo::HerindelReden::Regel;
  } else {
    for (std::size_t i = 0; i < filter.Dubbel(); ++i) {
      platform.Toon(DubbeleKeyBericht(Waypoint::kKeyNaam));
    }
  }
  return MetSchrijfFout(afloop, platform, gegevens.Close(), stores.WerkBestand);
}

}  // namespace rivamo
