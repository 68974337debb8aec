/*
 * Judges whether a new GPX file is a sound conversion of a source. Controleer parses both files,
 * gives no verdict if the source is not GPX, and otherwise lets Keurder check the top-level
 * elements. Without the origineel choice, the kept top-level elements must pair up one to one, and
 * each route is checked as a conversion. With it, the new file must hold them unchanged and in
 * order, with a conversion of each route somewhere after that route. Conversie checks the _RV
 * name, the other children and the full point path, then checks that dropped route points were
 * folded into the kept point before them. VergelijkInhoud compares any two XML documents with the
 * same tree comparison.
 */
#include "Gezond.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "Boom.h"

namespace rivamo::gezond {

namespace {

constexpr std::size_t kRuimte = 20;          // reasons per judgement
constexpr std::size_t kNaamBreedte = 50;     // the program compares names on this many bytes
constexpr std::size_t kGeenPlek = SIZE_MAX;  // a RoutePointExtension directly in its point

// How a point's name is matched with a waypoint's: its first 50 bytes without trailing blanks, A-Z
// folded. Empty: never matches.
std::string Sleutel(std::string_view naam) {
  // For example, "Start Point  " and "sTART pOINT" both give "start point"; bytes outside A-Z,
  // non-ASCII ones included, are left as they are.
  naam = naam.substr(0, kNaamBreedte);
  while (!naam.empty() && naam.back() == ' ') {
    naam.remove_suffix(1);
  }
  std::string sleutel(naam);
  for (char& c : sleutel) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return sleutel;
}

// A point on the path of a route: a route point or a route-following point.
struct Punt {
  const std::string* lat;
  const std::string* lon;
  bool operator==(const Punt& p) const {
    // Two absent coordinates count as equal, while an absent and a present one never do. Present
    // ones compare as normalised text, so 52.0 and 52 differ.
    const auto zelfde = [](const std::string* a, const std::string* b) {
      return a == nullptr ? b == nullptr : b != nullptr && *a == *b;
    };
    return zelfde(lat, p.lat) && zelfde(lon, p.lon);
  }
};

std::string ToonPunt(const Punt& p) {
  return "(" + (p.lat != nullptr ? *p.lat : std::string("no lat")) + ", " +
         (p.lon != nullptr ? *p.lon : std::string("no lon")) + ")";
}

// Where a point's RoutePointExtension sits: its child `kind`, or child `binnen` of that child (the
// point's extensions).
struct RpePlek {
  bool gevonden = false;
  std::size_t kind = 0;
  // Stays kGeenPlek when the extension is a direct child of the point.
  std::size_t binnen = kGeenPlek;
};

// What a kept point's RoutePointExtension holds in the new file, child by child.
struct Verwacht {
  const Knoop* gelijk;  // this element unchanged; null: a route-following point at `punt`
  Punt punt;
  std::string wat;  // for a reason: where it comes from
};

class Keurder {
 public:
  // Reads the source root, so the source must be well-formed. The position lookup and the waypoint
  // map are built once over the source's top-level elements.
  Keurder(const Document& s, const Document& o, Keuzes keuzes)
      : s_(s),
        o_(o),
        v_(s, o, "the source", "the new file"),
        keuzes_(keuzes),
        gpxUri_(s.Wortel().uri),
        labels_(v_.Labels(s.Wortel())) {
    const Knoop& wortel = s_.Wortel();
    for (std::size_t i = 0; i < wortel.kinderen.size(); ++i) {
      posities_.emplace(wortel.kinderen[i], i);
      const Knoop& kind = s_[wortel.kinderen[i]];
      if (IsGpx(kind, "wpt")) {
        // Waypoints without a name element are not indexed.
        if (const Knoop* naam = Kind(s_, kind, "name")) {
          waypoints_.emplace(Sleutel(naam->tekst), i);  // the first of a name counts
        }
      }
    }
  }

  void Keur(Fouten& fouten) const {
    const Knoop& sWortel = s_.Wortel();
    // The root's name and attributes are compared here; its children are judged by the two modes
    // below instead of by Verschillen.
    v_.AttribuutVerschillen(sWortel, o_.Wortel(), "gpx", fouten);
    std::vector<std::size_t> f;  // positions among the source's top-level elements
    for (std::size_t i = 0; i < sWortel.kinderen.size(); ++i) {
      // Tracks are left out of the expected list unless keuzes_.tracks is set. f holds top-level
      // positions, not node indexes, which is what labels_ and STop expect.
      if (keuzes_.tracks || !IsGpx(s_[sWortel.kinderen[i]], "trk")) {
        f.push_back(i);
      }
    }
    if (keuzes_.origineel) {
      MetOrigineel(f, fouten);
    } else {
      ZonderOrigineel(f, fouten);
    }
  }

 private:
  bool IsGpx(const Knoop& k, std::string_view naam) const {
    // gpxUri_ is the source root's namespace, possibly empty, so a GPX name matches only in the
    // namespace the source uses.
    return k.uri == gpxUri_ && k.naam == naam;
  }
  static bool IsGarmin(const Knoop& k, std::string_view naam) {
    return k.uri == kGarmin && k.naam == naam;
  }
  // The first child of `ouder` with this GPX name.
  const Knoop* Kind(const Document& d, const Knoop& ouder, std::string_view naam) const {
    for (const std::uint32_t k : ouder.kinderen) {
      if (IsGpx(d[k], naam)) {
        return &d[k];
      }
    }
    return nullptr;
  }
  // The planner marked the point as a via point before its route-following points: a trip
  // ViaPoint element, in document order, before any Garmin route-following point and before the
  // end of any Garmin route-point extension.
  enum class Merk { Via, Geen, Verder };
  // Searches the children in order and recurses into each. A ViaPoint gives Via; a route-following
  // rpt found first gives Geen; leaving a RoutePointExtension with nothing found also gives Geen.
  // Verder means the search goes on in later siblings, so an RoutePointExtension holding rpt and
  // then ViaPoint yields Geen.
  Merk ViaMerk(const Knoop& knoop) const {
    for (const std::uint32_t k : knoop.kinderen) {
      const Knoop& kind = s_[k];
      if (kind.uri == kTrip && kind.naam == "ViaPoint") {
        return Merk::Via;
      }
      if (kind.uri == kGarmin && kind.naam == "rpt") {
        return Merk::Geen;
      }
      const Merk binnen = ViaMerk(kind);
      if (binnen != Merk::Verder) {
        return binnen;
      }
      if (kind.uri == kGarmin && kind.naam == "RoutePointExtension") {
        return Merk::Geen;
      }
    }
    return Merk::Verder;
  }
  bool IsViaPunt(const Knoop& punt) const { return ViaMerk(punt) == Merk::Via; }
  // Maps a position among the source's top-level elements to its node.
  const Knoop& STop(std::size_t positie) const { return s_[s_.Wortel().kinderen[positie]]; }

  void ZonderOrigineel(const std::vector<std::size_t>& f, Fouten& fouten) const {
    const std::vector<std::uint32_t>& o = o_.Wortel().kinderen;
    const std::size_t samen = std::min(f.size(), o.size());
    // Pairs the k-th expected element with the k-th element of the new file. When the counts
    // differ, the first pair that adds a reason stops the loop, since later pairs would be
    // shifted.
    for (std::size_t k = 0; k < samen && !fouten.Vol(); ++k) {
      const Knoop& bron = STop(f[k]);
      const Knoop& uit = o_[o[k]];
      const std::string& label = labels_[f[k]];
      const std::size_t voor = fouten.Aantal();
      // A non-route must be unchanged. A route must face a route in the new file and is then
      // checked as its conversion.
      if (!IsGpx(bron, "rte")) {
        if (!v_.Gelijk(bron, uit)) {
          v_.Verschillen(bron, uit, label, fouten);
        }
      } else if (!IsGpx(uit, "rte")) {
        fouten.Voeg(label + ": the new file has " + ToonNaam(uit) + " in its place (top-level " +
                    "element " + std::to_string(k + 1) + ")");
      } else {
        Conversie(bron, uit, label, fouten);
      }
      if (fouten.Aantal() != voor && f.size() != o.size()) {
        break;  // the rest is out of step
      }
    }
    // For example, with 5 expected and 6 new elements and tracks left out, this gives "gpx: 5
    // top-level elements expected (tracks left out), the new file has 6".
    if (f.size() != o.size()) {
      fouten.Voeg("gpx: " + std::to_string(f.size()) + " top-level elements expected" +
                  (keuzes_.tracks ? "" : " (tracks left out)") + ", the new file has " +
                  std::to_string(o.size()));
    }
  }

  // The new file holds the kept elements unchanged and in order, each converted route somewhere
  // after its original and the converted routes in the routes' order.
  void MetOrigineel(const std::vector<std::size_t>& f, Fouten& fouten) const {
    const std::vector<std::uint32_t>& o = o_.Wortel().kinderen;
    std::size_t j = 0;
    std::deque<std::size_t> wachtend;  // routes whose conversion is still to come
    // A greedy scan over the new file: each element either matches the next expected source
    // element unchanged, or converts the oldest pending route. Anything else ends the judgement
    // with one reason plus short explanations.
    for (std::size_t k = 0; k < o.size(); ++k) {
      const Knoop& uit = o_[o[k]];
      // The unchanged match is tried first, so an element is taken as a conversion only when it is
      // not the next expected element.
      if (j < f.size() && v_.Gelijk(STop(f[j]), uit)) {
        if (IsGpx(STop(f[j]), "rte")) {
          wachtend.push_back(f[j]);
        }
        ++j;
        continue;
      }
      if (IsGpx(uit, "rte") && !wachtend.empty()) {
        // A trial with room for one reason: the route counts as converted only if Conversie finds
        // nothing. Only the oldest pending route is tried, which keeps conversions in the routes'
        // order.
        Fouten proef(1);
        Conversie(STop(wachtend.front()), uit, "", proef);
        if (proef.Leeg()) {
          wachtend.pop_front();
          continue;
        }
      }
      std::string reden =
          "new file, top-level element " + std::to_string(k + 1) + " (" + ToonNaam(uit) + "): not ";
      reden += j < f.size() ? labels_[f[j]] + " unchanged" : "expected, the source is used up";
      if (!wachtend.empty()) {
        reden += ", nor a conversion of " + labels_[wachtend.front()];
      }
      fouten.Voeg(reden);
      // Why not, in short.
      if (j < f.size()) {
        // At most three reasons, plus a count line, explain why each candidate failed; they are
        // indented under the main reason.
        Fouten waarom(3);
        v_.Verschillen(STop(f[j]), uit, labels_[f[j]], waarom);
        for (const std::string& r : waarom.Lijst()) {
          fouten.Voeg("  " + r);
        }
      }
      if (IsGpx(uit, "rte") && !wachtend.empty()) {
        Fouten waarom(3);
        Conversie(STop(wachtend.front()), uit, labels_[wachtend.front()] + " converted", waarom);
        for (const std::string& r : waarom.Lijst()) {
          fouten.Voeg("  " + r);
        }
      }
      // After the first unexplained element the rest of the file is out of step, so judging stops
      // here.
      return;
    }
    // Once the new file is used up, leftover expected elements and pending routes are reported.
    if (j < f.size()) {
      fouten.Voeg(labels_[f[j]] + ": missing from the new file" +
                  (j + 1 < f.size() ? ", and " + std::to_string(f.size() - j - 1) +
                                          " top-level elements after it"
                                    : std::string()));
    }
    for (const std::size_t w : wachtend) {
      fouten.Voeg(labels_[w] + ": no conversion of it in the new file");
    }
  }

  // Whether `c` in the new file is a valid conversion of the source's route `r`.
  void Conversie(const Knoop& r, const Knoop& c, const std::string& plaats, Fouten& fouten) const {
    const std::vector<std::string> labels = v_.Labels(r);
    // The name, with "_RV" behind its text as it was.
    const Knoop* rNaam = Kind(s_, r, "name");
    const Knoop* cNaam = Kind(o_, c, "name");
    if (rNaam != nullptr) {
      // The suffix is appended to the raw text before normalising. For example, a name "Trip\n"
      // expects "Trip _RV", while "Trip" expects "Trip_RV".
      const std::string verwacht = Normaliseer(rNaam->tekst + "_RV");
      if (cNaam == nullptr) {
        fouten.Voeg(Waar(plaats) + "the conversion has no name, expected " + Toon(verwacht));
      } else if (cNaam->genormaliseerd != verwacht) {
        fouten.Voeg(Plaats(plaats, "name") + ": " + Toon(cNaam->genormaliseerd) +
                    " in the conversion, expected " + Toon(verwacht));
      }
    } else if (cNaam != nullptr) {
      fouten.Voeg(Waar(plaats) + "the conversion has a name " + Toon(cNaam->genormaliseerd) +
                  ", the route has none");
    }
    // Each step returns early once fouten is full, since later checks could add nothing.
    if (fouten.Vol()) {
      return;
    }
    OverigeKinderen(r, c, labels, plaats, fouten);
    if (fouten.Vol()) {
      return;
    }
    Pad(r, c, plaats, fouten);
    if (fouten.Vol()) {
      return;
    }

    std::vector<std::size_t> punten;  // the route points, as positions among r's children
    for (std::size_t i = 0; i < r.kinderen.size(); ++i) {
      if (IsGpx(s_[r.kinderen[i]], "rtept")) {
        punten.push_back(i);
      }
    }
    std::vector<RpePlek> rpe;
    // Counts the route points that carry a RoutePointExtension.
    std::size_t met = 0;
    for (const std::size_t p : punten) {
      rpe.push_back(ZoekRpe(s_[r.kinderen[p]]));
      met += rpe.back().gevonden ? 1 : 0;
    }
    // With no extensions at all, the route must be unchanged except for its name. If every point
    // but possibly the last has one, the folding is checked. An empty punten gives met 0, so the
    // all_of test never sees an empty rpe.
    if (met == 0) {
      OngewijzigdOpNaamNa(r, c, rNaam, cNaam, labels, plaats, fouten);
    } else if (std::all_of(rpe.begin(), rpe.end() - 1,
                           [](const RpePlek& p) { return p.gevonden; })) {
      Gevouwen(r, c, punten, rpe, labels, plaats, fouten);
    }
    // Otherwise only the name, the other children and the path are fixed.
  }

  // Every child but the route points and the names is kept in order.
  void OverigeKinderen(const Knoop& r, const Knoop& c, const std::vector<std::string>& labels,
                       const std::string& plaats, Fouten& fouten) const {
    // Positions, in order, of the children that are neither rtept nor name, for either document.
    const auto overig = [this](const Document& d, const Knoop& k) {
      std::vector<std::size_t> lijst;
      for (std::size_t i = 0; i < k.kinderen.size(); ++i) {
        const Knoop& kind = d[k.kinderen[i]];
        if (!IsGpx(kind, "rtept") && !IsGpx(kind, "name")) {
          lijst.push_back(i);
        }
      }
      return lijst;
    };
    const std::vector<std::size_t> ro = overig(s_, r);
    const std::vector<std::size_t> co = overig(o_, c);
    // Stops at the first differing pair only when the counts differ, because later pairs would
    // then be shifted.
    for (std::size_t i = 0; i < std::min(ro.size(), co.size()); ++i) {
      const Knoop& a = s_[r.kinderen[ro[i]]];
      const Knoop& b = o_[c.kinderen[co[i]]];
      if (!v_.Gelijk(a, b)) {
        v_.Verschillen(a, b, Plaats(plaats, labels[ro[i]]), fouten);
        if (ro.size() != co.size()) {
          break;
        }
      }
    }
    if (ro.size() != co.size()) {
      fouten.Voeg(Waar(plaats) + std::to_string(ro.size()) +
                  " children besides route points and name, the conversion has " +
                  std::to_string(co.size()));
    }
  }

  // The route points and every route-following point inside the route, in document order.
  std::vector<Punt> Pad(const Document& d, const Knoop& route) const {
    std::vector<Punt> pad;
    // An explicit stack with children pushed in reverse, so pops follow document order. An rtept
    // counts only as a direct child, while a kGarmin rpt counts at any depth.
    std::vector<std::pair<const Knoop*, bool>> werk;  // element, directly in the route
    for (auto it = route.kinderen.rbegin(); it != route.kinderen.rend(); ++it) {
      werk.emplace_back(&d[*it], true);
    }
    while (!werk.empty()) {
      const auto [k, direct] = werk.back();
      werk.pop_back();
      if ((direct && IsGpx(*k, "rtept")) || IsGarmin(*k, "rpt")) {
        // A missing lat or lon is kept as null and compared as such.
        pad.push_back({k->Attribuut("lat"), k->Attribuut("lon")});
      }
      for (auto it = k->kinderen.rbegin(); it != k->kinderen.rend(); ++it) {
        werk.emplace_back(&d[*it], false);
      }
    }
    return pad;
  }

  void Pad(const Knoop& r, const Knoop& c, const std::string& plaats, Fouten& fouten) const {
    const std::vector<Punt> a = Pad(s_, r);
    const std::vector<Punt> b = Pad(o_, c);
    const std::size_t samen = std::min(a.size(), b.size());
    std::size_t i = 0;
    // Finds the first differing point. For example, a 5-point source and a 4-point conversion
    // whose four points all match give only the count part of the reason.
    while (i < samen && a[i] == b[i]) {
      ++i;
    }
    if (i == samen && a.size() == b.size()) {
      return;
    }
    std::string reden = Waar(plaats);
    if (i < samen) {
      reden += "path point " + std::to_string(i + 1) + " is " + ToonPunt(a[i]) +
               " in the source, " + ToonPunt(b[i]) + " in the conversion";
    }
    if (a.size() != b.size()) {
      reden += std::string(i < samen ? "; " : "") + "the path has " + std::to_string(a.size()) +
               " points in the source, " + std::to_string(b.size()) + " in the conversion";
    }
    fouten.Voeg(reden);
  }

  // Looks for a direct RoutePointExtension child, or one among the children of an extensions
  // child; the first child that yields one wins.
  RpePlek ZoekRpe(const Knoop& punt) const {
    for (std::size_t i = 0; i < punt.kinderen.size(); ++i) {
      const Knoop& kind = s_[punt.kinderen[i]];
      if (IsGarmin(kind, "RoutePointExtension")) {
        return {true, i, kGeenPlek};
      }
      if (IsGpx(kind, "extensions")) {
        for (std::size_t j = 0; j < kind.kinderen.size(); ++j) {
          if (IsGarmin(s_[kind.kinderen[j]], "RoutePointExtension")) {
            return {true, i, j};
          }
        }
      }
    }
    return {};
  }
  // plek must come from ZoekRpe on this same point and have gevonden set.
  const Knoop& Rpe(const Knoop& punt, const RpePlek& plek) const {
    const Knoop& kind = s_[punt.kinderen[plek.kind]];
    return plek.binnen == kGeenPlek ? kind : s_[kind.kinderen[plek.binnen]];
  }

  // A route without route-following data is only renamed.
  void OngewijzigdOpNaamNa(const Knoop& r, const Knoop& c, const Knoop* rNaam, const Knoop* cNaam,
                           const std::vector<std::string>& labels, const std::string& plaats,
                           Fouten& fouten) const {
    v_.KnoopVerschillen(r, c, plaats, fouten);
    const std::size_t samen = std::min(r.kinderen.size(), c.kinderen.size());
    for (std::size_t i = 0; i < samen && !fouten.Vol(); ++i) {
      const Knoop& a = s_[r.kinderen[i]];
      const Knoop& b = o_[c.kinderen[i]];
      const std::size_t voor = fouten.Aantal();
      if (&a == rNaam) {
        if (&b != cNaam) {
          fouten.Voeg(Plaats(plaats, labels[i]) + ": the conversion has " + ToonNaam(b) +
                      " where the route has its name");
        }
      } else if (!v_.Gelijk(a, b)) {
        v_.Verschillen(a, b, Plaats(plaats, labels[i]), fouten);
      }
      if (fouten.Aantal() != voor && r.kinderen.size() != c.kinderen.size()) {
        break;
      }
    }
    if (r.kinderen.size() != c.kinderen.size()) {
      fouten.Voeg(Waar(plaats) + std::to_string(r.kinderen.size()) +
                  " child elements in the source, " + std::to_string(c.kinderen.size()) +
                  " in the conversion");
    }
  }

  // The start, the finish and the points named like a waypoint before the route stay; each other
  // point goes, its position and route-following points appended to the kept point before it.
  void Gevouwen(const Knoop& r, const Knoop& c, const std::vector<std::size_t>& punten,
                const std::vector<RpePlek>& rpe, const std::vector<std::string>& labels,
                const std::string& plaats, Fouten& fouten) const {
    // at throws unless r is a top-level element of the source; both callers of Conversie only pass
    // those.
    const std::size_t routePositie = posities_.at(s_.Index(r));
    std::vector<std::size_t> bewaard;  // indexes into `punten`
    for (std::size_t i = 0; i < punten.size(); ++i) {
      // The first and last route points always stay. A middle point stays if its name key matches
      // a waypoint placed before the route or, with viaPunten, if it is marked as via.
      bool houden = i == 0 || i + 1 == punten.size();
      if (!houden) {
        if (const Knoop* naam = Kind(s_, s_[r.kinderen[punten[i]]], "name")) {
          const std::string sleutel = Sleutel(naam->tekst);
          const auto wp = waypoints_.find(sleutel);
          // For example, a route at position 3 keeps a point whose key matches a waypoint at
          // position 1, but not one matching a waypoint at position 5.
          houden = !sleutel.empty() && wp != waypoints_.end() && wp->second < routePositie;
        }
      }
      if (!houden && keuzes_.viaPunten) {
        houden = IsViaPunt(s_[r.kinderen[punten[i]]]);
      }
      if (houden) {
        bewaard.push_back(i);
      }
    }
    std::vector<const Knoop*> cPunten;
    for (const std::uint32_t k : c.kinderen) {
      if (IsGpx(o_[k], "rtept")) {
        cPunten.push_back(&o_[k]);
      }
    }
    const std::size_t samen = std::min(bewaard.size(), cPunten.size());
    for (std::size_t m = 0; m < samen && !fouten.Vol(); ++m) {
      const std::size_t i = bewaard[m];
      // The dropped points are those between this kept point and the next one, or up to the
      // route's end after the last kept point.
      const std::size_t volgende = m + 1 < bewaard.size() ? bewaard[m + 1] : punten.size();
      std::vector<const Knoop*> weg;
      for (std::size_t d = i + 1; d < volgende; ++d) {
        weg.push_back(&s_[r.kinderen[punten[d]]]);
      }
      const std::size_t voor = fouten.Aantal();
      BewaardPunt(s_[r.kinderen[punten[i]]], *cPunten[m], rpe[i], weg, i,
                  Plaats(plaats, labels[punten[i]]), fouten);
      if (fouten.Aantal() != voor && bewaard.size() != cPunten.size()) {
        break;
      }
    }
    if (bewaard.size() != cPunten.size()) {
      std::string welke;
      // Lists at most 10 kept point numbers, counted from 1 among the route points.
      for (std::size_t m = 0; m < bewaard.size() && m < 10; ++m) {
        welke += (m == 0 ? "" : ", ") + std::to_string(bewaard[m] + 1);
      }
      welke += bewaard.size() > 10 ? ", ..." : "";
      fouten.Voeg(Waar(plaats) + std::to_string(bewaard.size()) + " route points kept (rtept " +
                  welke + "), the conversion has " + std::to_string(cPunten.size()));
    }
  }

  // A kept point: unchanged but for what its RoutePointExtension gains from the dropped points.
  void BewaardPunt(const Knoop& k, const Knoop& k2, const RpePlek& plek,
                   const std::vector<const Knoop*>& weg, std::size_t nummer,
                   const std::string& plaats, Fouten& fouten) const {
    // Children are compared in pairs. The child holding the RoutePointExtension, directly or
    // inside extensions, goes to Uitgebreid; every other child must be unchanged.
    v_.AttribuutVerschillen(k, k2, plaats, fouten);
    const std::vector<std::string> labels = v_.Labels(k);
    const std::size_t samen = std::min(k.kinderen.size(), k2.kinderen.size());
    for (std::size_t i = 0; i < samen && !fouten.Vol(); ++i) {
      const Knoop& a = s_[k.kinderen[i]];
      const Knoop& b = o_[k2.kinderen[i]];
      const std::string waar = Plaats(plaats, labels[i]);
      if (plek.gevonden && i == plek.kind && plek.binnen == kGeenPlek) {
        Uitgebreid(a, b, weg, nummer, waar, fouten);
      } else if (plek.gevonden && i == plek.kind) {
        // The point's extensions: unchanged but for the RoutePointExtension in it.
        v_.KnoopVerschillen(a, b, waar, fouten);
        if (a.naam != b.naam || a.uri != b.uri) {
          continue;
        }
        const std::vector<std::string> binnen = v_.Labels(a);
        for (std::size_t j = 0; j < std::min(a.kinderen.size(), b.kinderen.size()); ++j) {
          const Knoop& x = s_[a.kinderen[j]];
          const Knoop& y = o_[b.kinderen[j]];
          if (j == plek.binnen) {
            Uitgebreid(x, y, weg, nummer, Plaats(waar, binnen[j]), fouten);
          } else if (!v_.Gelijk(x, y)) {
            v_.Verschillen(x, y, Plaats(waar, binnen[j]), fouten);
          }
        }
        if (a.kinderen.size() != b.kinderen.size()) {
          fouten.Voeg(waar + ": " + std::to_string(a.kinderen.size()) +
                      " child elements in the source, " + std::to_string(b.kinderen.size()) +
                      " in the new file");
        }
      } else if (!v_.Gelijk(a, b)) {
        v_.Verschillen(a, b, waar, fouten);
      }
    }
    if (k.kinderen.size() != k2.kinderen.size()) {
      fouten.Voeg(plaats + ": " + std::to_string(k.kinderen.size()) +
                  " child elements in the source, " + std::to_string(k2.kinderen.size()) +
                  " in the new file");
    }
  }

  // A kept point's RoutePointExtension: its own children, then for each dropped point a
  // route-following point at its position and its own route-following points onwards.
  void Uitgebreid(const Knoop& rpe, const Knoop& rpe2, const std::vector<const Knoop*>& weg,
                  std::size_t nummer, const std::string& plaats, Fouten& fouten) const {
    v_.KnoopVerschillen(rpe, rpe2, plaats, fouten);
    if (rpe.naam != rpe2.naam || rpe.uri != rpe2.uri) {
      return;
    }
    std::vector<Verwacht> verwacht;
    const std::vector<std::string> labels = v_.Labels(rpe);
    // The expected content: the extension's own children unchanged, then for each dropped point
    // one rpt at its lat and lon, followed by that point's own children from its first rpt onward.
    for (std::size_t i = 0; i < rpe.kinderen.size(); ++i) {
      verwacht.push_back({&s_[rpe.kinderen[i]], {}, labels[i]});
    }
    for (std::size_t d = 0; d < weg.size(); ++d) {
      const Knoop& punt = *weg[d];
      // nummer counts from 0, so the first point dropped after rtept nummer+1 is rtept nummer+2.
      // For example, a kept point at index 2 (rtept 3) is followed by rtept 4.
      const std::string welk = "rtept " + std::to_string(nummer + d + 2);
      verwacht.push_back(
          {nullptr, {punt.Attribuut("lat"), punt.Attribuut("lon")}, "gpxx:rpt for " + welk});
      // Every dropped point has a RoutePointExtension: Gevouwen runs only when all points but the
      // last have one, and the last point is always kept.
      const Knoop& hare = Rpe(punt, ZoekRpe(punt));
      const std::vector<std::string> hareLabels = v_.Labels(hare);
      bool vanaf = false;
      for (std::size_t i = 0; i < hare.kinderen.size(); ++i) {
        const Knoop& kind = s_[hare.kinderen[i]];
        // Children before the dropped point's first rpt are not carried over.
        vanaf = vanaf || IsGarmin(kind, "rpt");
        if (vanaf) {
          verwacht.push_back({&kind, {}, welk + "'s " + hareLabels[i]});
        }
      }
    }
    const std::vector<std::uint32_t>& echt = rpe2.kinderen;
    for (std::size_t i = 0; i < std::min(verwacht.size(), echt.size()) && !fouten.Vol(); ++i) {
      const Verwacht& v = verwacht[i];
      const Knoop& b = o_[echt[i]];
      const std::string waar =
          Plaats(plaats, "child " + std::to_string(i + 1) + " (" + v.wat + ")");
      const std::size_t voor = fouten.Aantal();
      if (v.gelijk != nullptr) {
        if (!v_.Gelijk(*v.gelijk, b)) {
          v_.Verschillen(*v.gelijk, b, waar, fouten);
        }
      } else if (!IsGarmin(b, "rpt")) {
        fouten.Voeg(waar + ": the new file has " + ToonNaam(b));
      } else if (!(Punt{b.Attribuut("lat"), b.Attribuut("lon")} == v.punt)) {
        fouten.Voeg(waar + ": at " + ToonPunt({b.Attribuut("lat"), b.Attribuut("lon")}) +
                    ", expected " + ToonPunt(v.punt));
      }
      if (fouten.Aantal() != voor && verwacht.size() != echt.size()) {
        break;
      }
    }
    if (verwacht.size() != echt.size()) {
      fouten.Voeg(plaats + ": " + std::to_string(verwacht.size()) + " child elements expected (" +
                  std::to_string(rpe.kinderen.size()) + " own, " + std::to_string(weg.size()) +
                  " dropped points), the new file has " + std::to_string(echt.size()));
    }
  }

  // s_ is the source and o_ is the new file; v_ compares them in that order.
  const Document& s_;
  const Document& o_;
  Vergelijker v_;
  Keuzes keuzes_;
  std::string_view gpxUri_;
  std::vector<std::string> labels_;  // of the source's top-level elements
  // Waypoint name (as Sleutel) -> position of its first waypoint among the top-level elements.
  std::unordered_map<std::string, std::size_t> waypoints_;
  std::unordered_map<std::uint32_t, std::size_t> posities_;  // top-level element -> position
};

// A source counts as GPX when its root is gpx in no namespace or in one of the two GPX namespaces.
bool IsGpxBron(const Document& s) {
  const Knoop& wortel = s.Wortel();
  return wortel.naam == "gpx" &&
         (wortel.uri.empty() || wortel.uri == "http://www.topografix.com/GPX/1/1" ||
          wortel.uri == "http://www.topografix.com/GPX/1/0");
}

}  // namespace

Oordeel Controleer(std::string_view bron, std::string_view uit, Keuzes keuzes) {
  Oordeel oordeel;
  const Document s = Document::Lees(bron);
  // A source that is not well-formed GPX yields an empty judgement with bronGpx false, rather than
  // a reason.
  if (!s.Welgevormd() || !IsGpxBron(s)) {
    return oordeel;
  }
  oordeel.bronGpx = true;
  const Document o = Document::Lees(uit);
  if (!o.Welgevormd()) {
    oordeel.fouten.push_back("the new file is not well-formed XML: " + o.Fout());
    return oordeel;
  }
  Fouten fouten(kRuimte);
  // Runs only after both documents are known to be well-formed, because Keurder reads both roots.
  Keurder(s, o, keuzes).Keur(fouten);
  oordeel.fouten = fouten.Lijst();
  return oordeel;
}

std::vector<std::string> VergelijkInhoud(std::string_view a, std::string_view b) {
  const Document da = Document::Lees(a);
  const Document db = Document::Lees(b);
  // When both documents fail to parse, both parse errors are reported.
  if (!da.Welgevormd() || !db.Welgevormd()) {
    std::vector<std::string> fouten;
    if (!da.Welgevormd()) {
      fouten.push_back("the first document is not well-formed XML: " + da.Fout());
    }
    if (!db.Welgevormd()) {
      fouten.push_back("the second document is not well-formed XML: " + db.Fout());
    }
    return fouten;
  }
  Fouten fouten(kRuimte);
  const Vergelijker v(da, db, "the first", "the second");
  if (!v.Gelijk(da.Wortel(), db.Wortel())) {
    // The root's local name starts every place.
    v.Verschillen(da.Wortel(), db.Wortel(), std::string(da.Wortel().naam), fouten);
  }
  return fouten.Lijst();
}

}  // namespace rivamo::gezond
