#include "engine/stages/ExportRivamo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>

#include "engine/Routelijn.h"
#include "engine/Tekst.h"
#include "engine/stages/Fase.h"
#include "engine/stages/RijenPass.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/LineFile.h"

namespace rivamo {

namespace {
constexpr std::string_view kRptBegin = "          <gpxx:rpt ";

// The text of the line's first "<name>" element, its five predefined entities read.
std::string NaamOp(std::string_view regel) {
  const std::size_t begin = regel.find("<name>");
  if (begin == std::string_view::npos) {
    return {};
  }
  std::string_view naam = regel.substr(begin + 6);
  naam = naam.substr(0, naam.find("</name>"));
  std::string uit;
  for (std::size_t i = 0; i < naam.size(); ++i) {
    static constexpr std::pair<std::string_view, char> kEntiteiten[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    bool gelezen = false;
    for (const auto& [entiteit, teken] : kEntiteiten) {
      if (naam.compare(i, entiteit.size(), entiteit) == 0) {
        uit += teken;
        i += entiteit.size() - 1;
        gelezen = true;
        break;
      }
    }
    if (!gelezen) {
      uit += naam[i];
    }
  }
  return uit;
}

// The value of the attribute `naam` in the line's first tag that holds it, in degrees; NaN when
// there is none.
double Graden(std::string_view regel, std::string_view naam) {
  for (std::size_t i = regel.find(naam); i != std::string_view::npos; i = regel.find(naam, i + 1)) {
    const std::size_t waarde = i + naam.size() + 1;
    if (i == 0 || (regel[i - 1] != ' ' && regel[i - 1] != '\n' && regel[i - 1] != '\r') ||
        waarde >= regel.size() || regel[waarde - 1] != '=' ||
        (regel[waarde] != '"' && regel[waarde] != '\'')) {
      continue;
    }
    std::string_view getal = regel.substr(waarde + 1);
    getal = getal.substr(0, getal.find(regel[waarde]));
    while (!getal.empty() && getal.front() == ' ') {
      getal.remove_prefix(1);
    }
    if (!getal.empty() && getal.front() == '+') {
      getal.remove_prefix(1);
    }
    double graden = 0;
    const auto [einde, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), graden);
    return fout == std::errc() ? graden : std::nan("");
  }
  return std::nan("");
}

Plek PlekOp(std::string_view regel) {
  return {Graden(regel, "lat"), Graden(regel, "lon")};
}

// The planner's mark on a route point, from one of its lines; under another prefix than "trp"
// only when the file was laid out anew with the via points read.
PuntSoort SoortOp(std::string_view regel) {
  if (HeeftElement(regel, "<trp:ViaPoint")) {
    return PuntSoort::Via;
  }
  if (HeeftElement(regel, "<trp:ShapingPoint")) {
    return PuntSoort::Vorm;
  }
  return PuntSoort::Geen;
}

// Counts, per route, the source's route points and what the writer made of them, from the rows
// as read and the lines as written; keeps each route point and the route's line, thinned, for a
// picture.
class RouteTeller {
 public:
  explicit RouteTeller(BestandsRapport* rapport) : rapport_(rapport) {}

  // A row as read, before the writer changes it.
  void Rij(std::string_view bron) {
    if (rapport_ == nullptr) {
      return;
    }
    if (HeeftStartTag(bron, "<rte")) {
      rapport_->routes.emplace_back();
      inRoute_ = true;
      routeNaamWacht_ = true;
      inPunt_ = false;
    }
    if (!inRoute_) {
      return;
    }
    bronRtept_ = Bevat(bron, "<rtept");
    if (bronRtept_) {
      ++Route().routepunten;
      routeNaamWacht_ = false;
      SluitPunt();
      punt_ = RoutePunt();
      punt_.plek = PlekOp(bron);
      inPunt_ = true;
      bronNaamWacht_ = true;
      lijn_.Voegtoe(punt_.plek, true);
    } else if (routeNaamWacht_ && Bevat(bron, "<name>")) {
      Route().naam = NaamOp(bron);
      routeNaamWacht_ = false;
    } else if (Bevat(bron, "<gpxx:rpt")) {
      lijn_.Voegtoe(PlekOp(bron), false);
      bronNaamWacht_ = false;
    } else if (inPunt_) {
      if (bronNaamWacht_ && Bevat(bron, "<name>")) {
        punt_.naam = NaamOp(bron);
        bronNaamWacht_ = false;
      } else if (Bevat(bron, "<extensions")) {
        bronNaamWacht_ = false;
      } else if (Bevat(bron, "</gpxx:RoutePointExtension>")) {
        ++Route().extensies;
      }
      const PuntSoort soort = SoortOp(bron);
      if (soort != PuntSoort::Geen) {
        punt_.soort = soort;
      }
    }
  }

  // A line as written, in the row's place or before it.
  void Regel(std::string_view regel, bool vanRij) {
    if (rapport_ == nullptr || !inRoute_) {
      return;
    }
    if (Bevat(regel, "<gpxx:rpt")) {
      ++Route().volgpunten;
      puntNaamWacht_ = false;
      if (vanRij && bronRtept_) {
        ++Route().opgenomen;
      }
    } else if (Bevat(regel, "<rtept")) {
      Route().behouden.emplace_back();
      puntNaamWacht_ = true;
      if (vanRij && bronRtept_) {
        punt_.behouden = true;
      }
    } else if (puntNaamWacht_ && Bevat(regel, "<name>")) {
      Route().behouden.back() = NaamOp(regel);
      puntNaamWacht_ = false;
    } else if (Bevat(regel, "<extensions") || Bevat(regel, "</rtept>")) {
      puntNaamWacht_ = false;
    }
  }

  // After the row's lines.
  void NaRij(std::string_view bron) {
    if (rapport_ != nullptr && inRoute_ && Bevat(bron, "</rte>")) {
      SluitPunt();
      Route().lijn = lijn_.Neem();
      Route().punten.shrink_to_fit();
      Routelijn::Beperk(rapport_->routes);
      inRoute_ = false;
      puntNaamWacht_ = false;
    }
  }

 private:
  RouteRapport& Route() { return rapport_->routes.back(); }

  void SluitPunt() {
    if (inPunt_) {
      Route().punten.push_back(std::move(punt_));
      inPunt_ = false;
    }
  }

  BestandsRapport* rapport_;
  bool inRoute_ = false;
  bool routeNaamWacht_ = false;
  bool puntNaamWacht_ = false;
  bool bronRtept_ = false;
  bool inPunt_ = false;         // a route point of the source is open
  bool bronNaamWacht_ = false;  // its name may still come
  RoutePunt punt_;
  Routelijn lijn_;
};

}  // namespace

bool RivamoSchrijver::operator()(GegevensRij& rij) {
  RijZicht zicht{rij.GegevensID, rij.Tekst, rij.Verwijderen};
  const bool schrijven = (*this)(zicht);
  if (zicht.Tekst.data() != rij.Tekst.data() || zicht.Tekst.size() != rij.Tekst.size()) {
    rij.Tekst = std::string(zicht.Tekst);
  }
  rij.Verwijderen = zicht.Verwijderen;
  return schrijven;
}

bool RivamoSchrijver::operator()(RijZicht& rij) {
  std::string_view& tekst = rij.Tekst;
  ervoor_.clear();
  if (!beideRoutes_) {
    gestart_ = true;
  }
  // Asked again below only when the line has changed in between.
  const bool rte = HeeftStartTag(tekst, "<rte");
  bool gewijzigd = false;
  if (rte) {
    gestart_ = true;
  } else if (!gestart_) {
    return false;
  }
  // With the original route kept, what lies between the routes is in the copy already; a
  // blank line there is written as it always was.
  if (beideRoutes_ && rij.GegevensID <= laatsteRouteEinde_) {
    inRoute_ = (inRoute_ || rte) && !Bevat(tekst, "</rte>");
    if (!inRoute_ && !rte && rij.GegevensID < laatsteRouteEinde_ && !Blank(tekst) &&
        !Bevat(tekst, "</rte>")) {
      return false;
    }
  }
  bool schrijven = true;
  const bool gemarkeerd = rij.Verwijderen != 0;
  if (rij.Verwijderen != 0 && bewaren_ == 0) {
    bewaren_ = nietWeg_.Aantal(rij.GegevensID);
  }
  // A window keeps exactly the lines the filter counted for it.
  const bool inVenster = bewaren_ > 0;
  if (bewaren_ > 0) {
    --bewaren_;
    rij.Verwijderen = 0;
  } else if (rij.Verwijderen == kStaart) {
    // The closing lines of a kept point wait for the route-following points of the points
    // dropped after it, so that what the point holds after its extension stays with it.
    staartOpen_ = staartOpen_ || staart_.empty();
    staart_.emplace_back(tekst);
    return false;
  } else if (rij.Verwijderen != 0) {
    schrijven = false;
  }
  if (!staart_.empty() && (inVenster || Bevat(tekst, "</rte>"))) {
    if (Bevat(tekst, "<rtept") || Bevat(tekst, "</rte>")) {
      ervoor_.swap(staart_);
      staart_.clear();
    } else {
      return false;  // the closing lines of the last dropped point, in place of which they come
    }
  } else if (!staart_.empty() && staartOpen_ && !gemarkeerd) {
    // A line of the kept point's own after them, before any dropped point (a second extension's
    // route-following point): they were no closing lines after all, and go first, in place.
    ervoor_.swap(staart_);
    staart_.clear();
  }
  const bool rtept = (rij.Verwijderen != 0 || naamWijzigen_) && Bevat(tekst, "<rtept");
  if (rij.Verwijderen != 0 && rtept) {
    // The shaping point becomes a route-following point of the kept point before it, with the
    // attributes from its first one ("lat" in the planner's layout) on.
    const std::size_t naNaam = tekst.find("<rtept") + 6;
    std::size_t positie = naNaam;
    while (positie < tekst.size() && (tekst[positie] == ' ' || tekst[positie] == '\n')) {
      ++positie;
    }
    if (positie == naNaam || positie >= tekst.size() || tekst[positie] == '>' ||
        tekst[positie] == '/') {
      positie = tekst.find("lat");
      if (positie == std::string_view::npos) {
        positie = 0;
      }
    }
    werk_.assign(kRptBegin);
    werk_.append(ZonderBlanks(tekst.substr(positie)));
    KapAf(werk_, kRijBreedte);
    werk_.resize(ZonderBlanks(werk_).size() - 1);
    // A point without elements of its own was closed already.
    if (!werk_.empty() && werk_.back() == '/') {
      werk_.pop_back();
    }
    werk_.append("/>");
    KapAf(werk_, kRijBreedte);
    tekst = werk_;
    gewijzigd = true;
    rij.Verwijderen = 0;
    schrijven = true;
    staartOpen_ = false;
  }
  if (gewijzigd ? HeeftStartTag(tekst, "<rte") : rte) {
    naamWijzigen_ = true;
  }
  // Only the route's own name is renamed: a route without one keeps its points' names.
  if (rtept || (naamWijzigen_ && Bevat(tekst, "</rte>"))) {
    naamWijzigen_ = false;
  }
  if (naamWijzigen_ && Bevat(tekst, "<name>")) {
    const std::size_t positie = tekst.find("</");
    if (positie != std::string_view::npos) {
      if (tekst.data() == werk_.data()) {
        werk_.resize(positie);
      } else {
        werk_.assign(tekst.substr(0, positie));
      }
      werk_.append("_RV</name>");
      KapAf(werk_, kRijBreedte);
      tekst = werk_;
    }
    naamWijzigen_ = false;
  } else if (naamWijzigen_ && Bevat(tekst, "<name/>")) {
    const std::size_t positie = tekst.find("<name/>");
    werk_.assign(tekst.substr(0, positie));
    werk_.append("<name>_RV</name>");
    werk_.append(tekst.substr(positie + 7));
    tekst = werk_;
    naamWijzigen_ = false;
  }
  return schrijven;
}

namespace {

// The writer's pass over the rows, then its end: the rows after the copy, the file closed, and
// the polled end work while it lasts. Of the pass's progress the end work takes a share.
class SchrijfPass : public Pass {
 public:
  SchrijfPass(Pass& rijen, std::function<bool()> naRijen, Afronding* afronding)
      : rijen_(rijen), naRijen_(std::move(naRijen)), afronding_(afronding) {}

  Stap Volgende() override {
    if (!rijenKlaar_) {
      const Stap stap = rijen_.Volgende();
      // Without any row the display says so, as for any pass; the run ends the file after it.
      if (stap == Stap::Verder || afronding_ == nullptr || (stap == Stap::Einde && !begonnen_)) {
        begonnen_ = true;
        return stap;
      }
      rijenKlaar_ = true;
      if (stap == Stap::Stop || !naRijen_()) {
        return Stap::Stop;
      }
      afronding_->Begin();
      return Stap::Verder;
    }
    if (afgerond_ || afronding_->Klaar()) {
      afgerond_ = true;
      return Stap::Einde;
    }
    return Stap::Verder;
  }
  std::uint64_t Totaal() const override { return rijen_.Totaal() + Slotdeel(); }
  std::uint64_t Gedaan() const override {
    if (!rijenKlaar_) {
      return rijen_.Gedaan();
    }
    if (afgerond_) {
      return Totaal();
    }
    // Never all of it before the end work is done.
    const double deel = std::min(std::max(afronding_->Deel(), 0.0), 1.0);
    return rijen_.Totaal() + static_cast<std::uint64_t>(deel * static_cast<double>(Slotdeel() - 1));
  }

 private:
  std::uint64_t Slotdeel() const {
    return afronding_ == nullptr ? 0 : rijen_.Totaal() / kSlotdeelVan + 1;
  }
  static constexpr std::uint64_t kSlotdeelVan = 10;

  Pass& rijen_;
  std::function<bool()> naRijen_;
  Afronding* afronding_;
  bool begonnen_ = false;
  bool rijenKlaar_ = false;
  bool afgerond_ = false;
};

}  // namespace

Afloop ExportRivamo(Glo& glo, Stores& stores, Platform& platform, BestandsRapport* rapport,
                    Afronding* afronding) {
  if (rapport != nullptr) {
    *rapport = {};
    rapport->viaPunten = glo.ViaPunten != 0;
  }
  RouteTeller teller(rapport);
  LineWriter exportFile;
  exportFile.Open(stores.nieuwBestand);
  Gegevens gegevens(stores.WerkBestand, &stores.opruimen);
  gegevens.Open(Gegevens::Modus::Lezen);
  RivamoSchrijver schrijver(glo.BeideRoutes != 0, stores.nietWeg, glo.LaatsteRouteEinde);
  // With the original route kept, the copy before this stage ended at the first track or
  // "</gpx>"; a file without any route would then lack its end, so it is written from there.
  std::uint32_t eersteNietGekopieerd = 0;
  bool opEinde = false;
  RijenPass rijen(gegevens, [&](RijZicht& rij) {
    if (eersteNietGekopieerd == 0 && !schrijver.Gestart() &&
        (HeeftStartTag(rij.Tekst, "<trk") || Bevat(rij.Tekst, "</gpx>"))) {
      eersteNietGekopieerd = rij.GegevensID;
    }
    const std::string_view bron = rij.Tekst;
    teller.Rij(bron);
    if (schrijver(rij)) {
      for (const std::string& regel : schrijver.Ervoor()) {
        teller.Regel(regel, false);
        exportFile.Voegtoe(regel);
      }
      teller.Regel(rij.Tekst, true);
      exportFile.Voegtoe(rij.Tekst);
    }
    teller.NaRij(bron);
    opEinde = rij.GegevensID == gegevens.Aantal();
    return exportFile.Fout() == 0;
  });
  // The errors of the end, told after the pass: a message never interrupts its display.
  int gegevensFout = 0;
  int naFout = 0;
  int exportFout = 0;
  bool gesloten = false;
  const auto naRijen = [&] {
    gesloten = true;
    gegevensFout = gegevens.Close();
    if (opEinde && !schrijver.Gestart() && eersteNietGekopieerd != 0) {
      gegevens.Open(Gegevens::Modus::Lezen);
      schrijver.Start();
      RijZicht rij;
      while (gegevens.Volgende(rij)) {
        if (rij.GegevensID >= eersteNietGekopieerd && schrijver(rij)) {
          exportFile.Voegtoe(rij.Tekst);
        }
      }
      naFout = gegevens.Close();
    }
    exportFout = exportFile.Close();
    return gegevensFout == 0 && naFout == 0 && exportFout == 0;
  };
  SchrijfPass pass(rijen, naRijen, afronding);
  Afloop afloop = DraaiFase(platform, pass, glo, Fase::ExportRivamo);
  if (!gesloten) {
    naRijen();
  }
  afloop = MetSchrijfFout(afloop, platform, gegevensFout, stores.WerkBestand);
  afloop = MetSchrijfFout(afloop, platform, naFout, stores.WerkBestand);
  afloop = MetSchrijfFout(afloop, platform, exportFout, glo.Export);
  if (rapport != nullptr) {
    rapport->geschreven = afloop == Afloop::Klaar;
  }
  return afloop;
}

}  // namespace rivamo
