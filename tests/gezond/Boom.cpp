/*
 * Parses XML with expat in namespace mode into a flat vector of nodes and compares two such trees.
 * Each node holds interned name views, sorted and normalised attributes, its text and the indexes
 * of its children. Lezer receives expat's start, end and character callbacks and keeps a stack of
 * open elements; each open element's pending text is flushed into it when a child starts or when
 * it ends. Vergelijker walks paired nodes with explicit stacks instead of recursion. Gelijk only
 * answers yes or no, while Verschillen records located reasons in a Fouten, which keeps a bounded
 * list and only counts the overflow.
 */
#include "Boom.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace rivamo::gezond {

namespace {

// Separator passed to XML_ParserCreateNS; expat puts it between a namespace URI and a local name,
// and a name without it has no namespace.
constexpr char kScheiding = '\x01';

bool IsWit(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool AlleenWit(std::string_view tekst) {
  return std::all_of(tekst.begin(), tekst.end(), IsWit);
}

// Readers count these, so they are always numbered; other names only when they repeat.
bool AltijdGenummerd(std::string_view naam) {
  // Matches on the local name alone, whatever the namespace.
  return naam == "rte" || naam == "rtept" || naam == "wpt" || naam == "trk";
}

bool IsGpxUri(std::string_view uri) {
  return uri == "http://www.topografix.com/GPX/1/1" || uri == "http://www.topografix.com/GPX/1/0";
}

// "uri\x01local" as "{uri}local", "gpxx:local" for Garmin's names.
std::string ToonExpatNaam(std::string_view naam) {
  // Attribute keys keep expat's joined form, so the URI is split off here only for display. For
  // example, a key with the kGarmin URI and local part x shows as gpxx:x, and any other URI is
  // shown in braces.
  const std::size_t scheiding = naam.find(kScheiding);
  if (scheiding == std::string_view::npos) {
    return std::string(naam);
  }
  const std::string_view uri = naam.substr(0, scheiding);
  const std::string_view lokaal = naam.substr(scheiding + 1);
  if (uri == kGarmin) {
    return "gpxx:" + std::string(lokaal);
  }
  return "{" + std::string(uri) + "}" + std::string(lokaal);
}

// Tolerates exactly one difference: an IsAutoNamed element in the kGarmin namespace whose
// normalised text is true in the reference and false in the other. Only b's name and URI are
// checked here; callers compare a's name and URI separately.
bool IsAutoNamedTolerantie(const Knoop& a, const Knoop& b) {
  return b.uri == kGarmin && b.naam == "IsAutoNamed" && a.genormaliseerd == "true" &&
         b.genormaliseerd == "false";
}

}  // namespace

std::string Normaliseer(std::string_view tekst) {
  std::string uit;
  uit.reserve(tekst.size());
  // A single blank is written only when a non-white character follows a white run and something is
  // already output, which trims both ends. For example, "  a \n b  " gives "a b".
  bool wit = false;
  for (const char c : tekst) {
    if (IsWit(c)) {
      wit = true;
      continue;
    }
    if (wit && !uit.empty()) {
      uit += ' ';
    }
    wit = false;
    uit += c;
  }
  return uit;
}

const std::string* Knoop::Attribuut(std::string_view sleutel) const {
  // Binary search that relies on attributen being sorted by key, which Lezer::Begin does after
  // collecting them.
  const auto plek = std::lower_bound(attributen.begin(), attributen.end(), sleutel,
                                     [](const std::pair<std::string_view, std::string>& a,
                                        std::string_view s) { return a.first < s; });
  return plek != attributen.end() && plek->first == sleutel ? &plek->second : nullptr;
}

std::string_view Document::Intern(std::string_view tekst) {
  // Returns a view into the set's own copy, so repeated names share one string. Nodes of an
  // unordered_set do not move on rehash, so earlier views stay valid.
  return *namen_.emplace(tekst).first;
}

// Builds the tree from expat's callbacks.
class Lezer {
 public:
  explicit Lezer(Document& doc) : doc_(doc) {}

  static void XMLCALL Begin(void* data, const XML_Char* naam, const XML_Char** attributen) {
    static_cast<Lezer*>(data)->Begin(naam, attributen);
  }
  static void XMLCALL Einde(void* data, const XML_Char* /*naam*/) {
    static_cast<Lezer*>(data)->Einde();
  }
  static void XMLCALL Tekst(void* data, const XML_Char* tekst, int lengte) {
    // Text outside any open element is dropped. expat may deliver one run over several calls, so
    // each piece is appended to the innermost element's pending run.
    auto& open = static_cast<Lezer*>(data)->open_;
    if (!open.empty()) {
      open.back().loop.append(tekst, static_cast<std::size_t>(lengte));
    }
  }

 private:
  struct Open {
    std::uint32_t index;
    std::string loop;  // character data since the last tag
  };

  void Begin(const XML_Char* naam, const XML_Char** attributen) {
    // The new node's index is the current node count, because nodes are appended in start-tag
    // order; this keeps knopen_ in document order with the root at 0.
    const auto index = static_cast<std::uint32_t>(doc_.knopen_.size());
    if (!open_.empty()) {
      // The parent's pending text is flushed before the child is linked, with heeftKinderen true,
      // so a white-space-only run between tags is dropped as layout.
      Spoel(open_.back(), true);
      // The parent is reached by index, not by a held reference, because the push_back below may
      // reallocate knopen_.
      doc_.knopen_[open_.back().index].kinderen.push_back(index);
    }
    Knoop knoop;
    const std::string_view volledig(naam);
    const std::size_t scheiding = volledig.find(kScheiding);
    if (scheiding == std::string_view::npos) {
      knoop.naam = doc_.Intern(volledig);
    } else {
      knoop.uri = doc_.Intern(volledig.substr(0, scheiding));
      knoop.naam = doc_.Intern(volledig.substr(scheiding + 1));
    }
    // expat passes attributes as a null-terminated array of name and value pairs, hence the step
    // of two.
    for (const XML_Char** a = attributen; *a != nullptr; a += 2) {
      knoop.attributen.emplace_back(doc_.Intern(a[0]), Normaliseer(a[1]));
    }
    // Sorting makes source attribute order irrelevant in comparisons and enables Attribuut's
    // binary search; pairs sort by key text, then by value.
    std::sort(knoop.attributen.begin(), knoop.attributen.end());
    doc_.knopen_.push_back(std::move(knoop));
    open_.push_back({index, {}});
  }

  void Einde() {
    Open& open = open_.back();
    Knoop& knoop = doc_.knopen_[open.index];
    // Flushes the last run. An element with children then has its text cleared, so only leaf
    // elements keep character data.
    Spoel(open, !knoop.kinderen.empty());
    // Text beside child elements (mixed content, which GPX does not have) is not judged: the
    // stages keep or drop a line of it with the lines around it.
    if (!knoop.kinderen.empty()) {
      knoop.tekst.clear();
    }
    knoop.genormaliseerd = Normaliseer(knoop.tekst);
    open_.pop_back();
  }

  // Moves the text run into its element; beside child elements a run of white space is layout.
  void Spoel(Open& open, bool heeftKinderen) {
    // Keeps the run unless the element has children and the run is only white space. A leaf keeps
    // its white space, which Normaliseer trims later.
    if (!(heeftKinderen && AlleenWit(open.loop))) {
      doc_.knopen_[open.index].tekst += open.loop;
    }
    open.loop.clear();
  }

  Document& doc_;
  std::vector<Open> open_;
};

Document Document::Lees(std::string_view xml) {
  Document doc;
  XML_Parser parser = XML_ParserCreateNS(nullptr, kScheiding);
  Lezer lezer(doc);
  XML_SetUserData(parser, &lezer);
  XML_SetElementHandler(parser, &Lezer::Begin, &Lezer::Einde);
  XML_SetCharacterDataHandler(parser, &Lezer::Tekst);
  // XML_Parse takes an int length, so input is fed in pieces of 2^30 bytes and only the last piece
  // is marked final; a 3 GiB input goes in as three calls. The do-while makes an empty input still
  // get one final call, so expat reports its error.
  constexpr std::size_t kStuk = std::size_t{1} << 30;
  bool goed = true;
  do {
    const std::size_t lengte = std::min(xml.size(), kStuk);
    const bool laatste = lengte == xml.size();
    goed = XML_Parse(parser, xml.data(), static_cast<int>(lengte), laatste) == XML_STATUS_OK;
    xml.remove_prefix(lengte);
  } while (goed && !xml.empty());
  if (!goed) {
    // Columns counted from 1, as an editor shows them.
    doc.fout_ = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
                std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " +
                XML_ErrorString(XML_GetErrorCode(parser));
    // A failed document keeps no nodes, so Wortel may only be called when Welgevormd is true.
    doc.knopen_.clear();
  }
  XML_ParserFree(parser);
  return doc;
}

void Fouten::Voeg(std::string reden) {
  // Once ruimte_ reasons are held, further ones are only counted in meer_. Aantal keeps growing
  // while the list stays bounded, which callers use to detect that a step added a reason.
  if (Vol()) {
    ++meer_;
  } else {
    redenen_.push_back(std::move(reden));
  }
}

std::vector<std::string> Fouten::Lijst() const {
  std::vector<std::string> lijst = redenen_;
  if (meer_ > 0) {
    // For example, a limit of 20 and 23 reasons give 20 lines plus "... and 3 more".
    lijst.push_back("... and " + std::to_string(meer_) + " more");
  }
  return lijst;
}

std::string Waar(const std::string& plaats) {
  // An empty place stays empty, so a reason without a place starts directly with its text.
  return plaats.empty() ? plaats : plaats + ": ";
}

std::string Plaats(const std::string& plaats, const std::string& deel) {
  return plaats.empty() ? deel : plaats + ", " + deel;
}

std::string ToonNaam(const Knoop& knoop) {
  // Names in either GPX namespace, or in none, are shown bare.
  if (knoop.uri.empty() || IsGpxUri(knoop.uri)) {
    return std::string(knoop.naam);
  }
  if (knoop.uri == kGarmin) {
    return "gpxx:" + std::string(knoop.naam);
  }
  return "{" + std::string(knoop.uri) + "}" + std::string(knoop.naam);
}

std::string Toon(std::string_view tekst) {
  constexpr std::size_t kLang = 60;
  // For example, a 75-byte text shows its first 60 bytes followed by ...' (75 bytes).
  if (tekst.size() <= kLang) {
    return "'" + std::string(tekst) + "'";
  }
  return "'" + std::string(tekst.substr(0, kLang)) + "...' (" + std::to_string(tekst.size()) +
         " bytes)";
}

bool Vergelijker::GelijkeKnoop(const Knoop& a, const Knoop& b) const {
  // Attribute vectors are compared whole; both are sorted, so the same attributes written in any
  // order still match.
  return a.naam == b.naam && a.uri == b.uri && a.attributen == b.attributen &&
         (a.genormaliseerd == b.genormaliseerd || IsAutoNamedTolerantie(a, b));
}

bool Vergelijker::Gelijk(const Knoop& a, const Knoop& b) const {
  // Without recursion: a fuzzed file may nest thousands deep.
  std::vector<std::pair<const Knoop*, const Knoop*>> werk{{&a, &b}};
  while (!werk.empty()) {
    const auto [x, y] = werk.back();
    werk.pop_back();
    if (!GelijkeKnoop(*x, *y) || x->kinderen.size() != y->kinderen.size()) {
      return false;
    }
    for (std::size_t i = 0; i < x->kinderen.size(); ++i) {
      werk.emplace_back(&a_[x->kinderen[i]], &b_[y->kinderen[i]]);
    }
  }
  return true;
}

std::vector<std::string> Vergelijker::Labels(const Knoop& ouder) const {
  // The first pass counts each (URI, local name) among the children, and the second numbers each
  // occurrence from 1. Children are looked up in a_, so ouder must belong to the reference
  // document. For example, children wpt, name, rtept, rtept give "wpt 1", "name", "rtept 1",
  // "rtept 2".
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> aantal;
  for (const std::uint32_t kind : ouder.kinderen) {
    ++aantal[{a_[kind].uri, a_[kind].naam}];
  }
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> nummer;
  std::vector<std::string> labels;
  labels.reserve(ouder.kinderen.size());
  for (const std::uint32_t kind : ouder.kinderen) {
    const Knoop& k = a_[kind];
    const std::size_t n = ++nummer[{k.uri, k.naam}];
    // Places stay short: the namespace shows only for Garmin's names.
    const std::string naam = (k.uri == kGarmin ? "gpxx:" : "") + std::string(k.naam);
    labels.push_back(aantal[{k.uri, k.naam}] > 1 || AltijdGenummerd(k.naam)
                         ? naam + " " + std::to_string(n)
                         : naam);
  }
  return labels;
}

void Vergelijker::AttribuutVerschillen(const Knoop& a, const Knoop& b, const std::string& plaats,
                                       Fouten& fouten) const {
  const std::string waar = plaats.empty() ? std::string() : plaats + ": ";
  if (a.naam != b.naam || a.uri != b.uri) {
    // When only the namespace differs, the shared local name is left out and both URIs are shown
    // in braces. After a name mismatch the attributes are not compared, because they belong to
    // different elements.
    const bool zelfdeLokaal = a.naam == b.naam;
    fouten.Voeg(waar + "element " + (zelfdeLokaal ? "{" + std::string(a.uri) + "}" : ToonNaam(a)) +
                " in " + naamA_ + ", " +
                (zelfdeLokaal ? "{" + std::string(b.uri) + "}" : ToonNaam(b)) + " in " + naamB_);
    return;
  }
  std::size_t i = 0;
  std::size_t j = 0;
  // Merge walk over both sorted attribute lists. A smaller key on one side is missing from the
  // other, and equal keys have their normalised values compared. For example, a with (id=x) and b
  // with (id=y) gives one value reason, while b's extra key z gives "only in".
  while (i < a.attributen.size() || j < b.attributen.size()) {
    if (j == b.attributen.size() ||
        (i < a.attributen.size() && a.attributen[i].first < b.attributen[j].first)) {
      fouten.Voeg(waar + "attribute " + ToonExpatNaam(a.attributen[i].first) + " missing in " +
                  naamB_);
      ++i;
    } else if (i == a.attributen.size() || b.attributen[j].first < a.attributen[i].first) {
      fouten.Voeg(waar + "attribute " + ToonExpatNaam(b.attributen[j].first) + " only in " +
                  naamB_);
      ++j;
    } else {
      if (a.attributen[i].second != b.attributen[j].second) {
        fouten.Voeg(waar + "attribute " + ToonExpatNaam(a.attributen[i].first) + " " +
                    Toon(a.attributen[i].second) + " in " + naamA_ + ", " +
                    Toon(b.attributen[j].second) + " in " + naamB_);
      }
      ++i;
      ++j;
    }
  }
}

void Vergelijker::KnoopVerschillen(const Knoop& a, const Knoop& b, const std::string& plaats,
                                   Fouten& fouten) const {
  AttribuutVerschillen(a, b, plaats, fouten);
  // Text is reported only for elements of the same name, since AttribuutVerschillen has already
  // reported a name mismatch.
  if (a.naam == b.naam && a.uri == b.uri && a.genormaliseerd != b.genormaliseerd &&
      !IsAutoNamedTolerantie(a, b)) {
    fouten.Voeg((plaats.empty() ? std::string() : plaats + ": ") + "text " +
                Toon(a.genormaliseerd) + " in " + naamA_ + ", " + Toon(b.genormaliseerd) + " in " +
                naamB_);
  }
}

void Vergelijker::Verschillen(const Knoop& a, const Knoop& b, const std::string& plaats,
                              Fouten& fouten) const {
  // Depth first without recursion, since a fuzzed file may nest thousands deep. A place is put
  // together only for a reason, from the chain of pairs above it.
  struct Stap {
    const Knoop* a;
    const Knoop* b;
    std::size_t ouder;  // index into `bezocht`
    std::string label;
  };
  constexpr std::size_t kGeen = SIZE_MAX;
  std::vector<Stap> bezocht;
  const auto plaatsVan = [&bezocht, &plaats](std::size_t stap) {
    std::vector<const std::string*> delen;  // innermost first; the outermost has no label
    // Walks from the pair up to the root pair, collecting labels innermost first; the root's own
    // name arrives as plaats.
    for (std::size_t s = stap; bezocht[s].ouder != kGeen; s = bezocht[s].ouder) {
      delen.push_back(&bezocht[s].label);
    }
    // A deep place keeps its outer and inner ends.
    constexpr std::size_t kBuiten = 4;
    constexpr std::size_t kBinnen = 8;
    std::string uit = plaats;
    for (std::size_t i = delen.size(); i-- > 0;) {
      const std::size_t diepte = delen.size() - i;
      if (diepte <= kBuiten || i < kBinnen) {
        uit += (uit.empty() ? "" : ", ") + *delen[i];
      } else if (diepte == kBuiten + 1) {
        uit += ", ... (" + std::to_string(delen.size() - kBuiten - kBinnen) + " levels)";
      }
    }
    return uit;
  };
  std::vector<Stap> werk{{&a, &b, kGeen, {}}};
  // Stops as soon as fouten is full, so a badly differing pair does not keep walking.
  while (!werk.empty() && !fouten.Vol()) {
    bezocht.push_back(std::move(werk.back()));
    werk.pop_back();
    const std::size_t hier = bezocht.size() - 1;
    const Knoop& x = *bezocht[hier].a;
    const Knoop& y = *bezocht[hier].b;
    const std::vector<std::uint32_t>& kx = x.kinderen;
    const std::vector<std::uint32_t>& ky = y.kinderen;
    if (!GelijkeKnoop(x, y)) {
      KnoopVerschillen(x, y, plaatsVan(hier), fouten);
    }
    // Children of differently named elements are not compared.
    if (x.naam != y.naam || x.uri != y.uri) {
      continue;
    }
    if (kx.size() != ky.size()) {
      fouten.Voeg(Waar(plaatsVan(hier)) + std::to_string(kx.size()) + " child elements in " +
                  naamA_ + ", " + std::to_string(ky.size()) + " in " + naamB_);
    }
    const std::vector<std::string> labels = Labels(x);
    if (kx.size() != ky.size()) {
      // Out of step after the first difference: only that pair is entered.
      for (std::size_t i = 0; i < std::min(kx.size(), ky.size()); ++i) {
        if (!Gelijk(a_[kx[i]], b_[ky[i]])) {
          werk.push_back({&a_[kx[i]], &b_[ky[i]], hier, labels[i]});
          break;
        }
      }
      continue;
    }
    // Pushed in reverse so the first child pops first, which keeps reasons in document order.
    for (std::size_t i = kx.size(); i-- > 0;) {
      werk.push_back({&a_[kx[i]], &b_[ky[i]], hier, labels[i]});
    }
  }
}

}  // namespace rivamo::gezond
