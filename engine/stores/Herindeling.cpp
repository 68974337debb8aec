#include "engine/stores/Herindeling.h"

#include <expat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Tekst.h"
#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/Buffer.h"
#include "engine/stores/LineFile.h"
#include "engine/stores/StoreFout.h"
#include "engine/stores/VeiligBestand.h"
#include "engine/stores/Xml.h"

namespace rivamo {

namespace {

constexpr std::size_t kLeesBlok = std::size_t{256} << 10;
constexpr std::size_t kSchrijfBuffer = std::size_t{256} << 10;

// Expat hands out a name in a namespace as the namespace, this character and the local name. A
// byte 0xFF is never part of UTF-8, so no namespace can hold it.
constexpr char kScheiding = '\xFF';

constexpr std::string_view kGpx11 = "http://www.topografix.com/GPX/1/1";
constexpr std::string_view kGpx10 = "http://www.topografix.com/GPX/1/0";
constexpr std::string_view kGarmin = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
constexpr std::string_view kXml = "http://www.w3.org/XML/1998/namespace";

constexpr std::string_view kKop = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
constexpr std::string_view kRegelEinde = "\r\n";

bool IsGpx(std::string_view ns) {
  return ns == kGpx11 || ns == kGpx10;
}

bool IsWit(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool HeeftInhoud(const std::string& tekst) {
  for (const char c : tekst) {
    if (!IsWit(c)) {
      return true;
    }
  }
  return false;
}

// Splits expat's name into namespace (empty when none) and local name.
// A name as the parser reports it: its namespace and its local part.
struct GesplitsteNaam {
  std::string_view ns;  // empty without a namespace
  std::string_view lokaal;
};

GesplitsteNaam Splits(const char* naam) {
  const std::string_view geheel(naam);
  const std::size_t scheiding = geheel.find(kScheiding);
  if (scheiding == std::string_view::npos) {
    return {{}, geheel};
  }
  return {geheel.substr(0, scheiding), geheel.substr(scheiding + 1)};
}

// Text and attribute values each stay on one line and keep every character: line ends and tabs
// go as character references.
template <typename Uit>
void Ontsnap(std::string_view tekst, bool attribuut, Uit&& uit) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    std::string_view vervanging;
    switch (tekst[i]) {
      case '&':
        vervanging = "&amp;";
        break;
      case '<':
        vervanging = "&lt;";
        break;
      case '>':
        vervanging = "&gt;";
        break;
      case '\r':
        vervanging = "&#13;";
        break;
      case '\n':
        vervanging = "&#10;";
        break;
      case '\t':
        vervanging = "&#9;";
        break;
      case '"':
        if (!attribuut) {
          continue;
        }
        vervanging = "&quot;";
        break;
      default:
        continue;
    }
    uit(tekst.substr(begin, i - begin));
    uit(vervanging);
    begin = i + 1;
  }
  uit(tekst.substr(begin));
}

}  // namespace

struct Herindeling::Staat {
  // An open element of the output.
  struct Element {
    std::string naam;                   // as written, with the output's prefix
    std::vector<std::string> prefixen;  // declared on it
    bool standaardGezet = false;        // it declares the default namespace ...
    std::string vorigeStandaard;        // ... over this one
  };

  XML_Parser parser = nullptr;
  std::FILE* bron = nullptr;
  int doel = -1;
  bool eigenDoel = false;  // made here, so closed here
  Buffer uit;
  std::size_t uitLengte = 0;
  int schrijfFout = 0;

  std::uint64_t grootte = 0;
  std::uint64_t positie = 0;
  bool klaar = false;
  Utf16Controle utf16;  // in UTF-16 a byte 26 is no Ctrl-Z, and surrogates must pair
  bool goed = false;
  XmlFout parseerfout;      // where and why the source is not well-formed
  bool afgebroken = false;  // ... or nested too deep, or no GPX file
  std::string geenGpx;      // the root's name when it is not "gpx"

  // Kept for reuse, so that an element costs no allocation once the depth has been seen.
  std::vector<Element> open;
  std::size_t diepte = 0;
  // The innermost element's start tag without its ">": it is written when its first child or
  // its end comes, as then it is known whether it holds children, text or nothing.
  std::string kop;
  bool kopWacht = false;
  std::string attributen;
  std::string tekst;  // character data since the last tag

  // The output's prefixes. Each is bound to one namespace throughout, so a prefix in scope is
  // bound rightly; only the default namespace (a GPX one, or none) changes.
  std::unordered_map<std::string, std::string> prefix;           // namespace -> prefix
  std::unordered_map<std::string, std::string> attribuutPrefix;  // for a GPX attribute
  std::unordered_set<std::string> genomen;
  unsigned volgnummer = 0;
  std::unordered_set<std::string> inScope;
  std::string standaard;
  std::string sleutel;  // look-ups without a new string each time

  // The source's declarations on the root, in its order: the root repeats them.
  std::vector<std::pair<std::string, std::string>> wortelDeclaraties;
  bool wortelGezien = false;

  ~Staat() { Sluit(); }

  int Sluit() {
    if (doel >= 0) {
      Leeg();
      const int fout = eigenDoel ? rivamo::Sluit(doel) : 0;
      if (fout != 0 && schrijfFout == 0) {
        schrijfFout = fout;
      }
      doel = -1;
    }
    if (bron != nullptr) {
      std::fclose(bron);
      bron = nullptr;
    }
    if (parser != nullptr) {
      XML_ParserFree(parser);
      parser = nullptr;
    }
    return schrijfFout;
  }

  // --- writing

  void SchrijfDirect(const char* data, std::size_t over) {
    const int fout = SchrijfAlles(doel, data, over);
    if (schrijfFout == 0) {
      schrijfFout = fout;
    }
  }

  void Leeg() {
    SchrijfDirect(uit.data(), uitLengte);
    uitLengte = 0;
  }

  void Schrijf(std::string_view tekst) {
    if (tekst.empty() || doel < 0) {
      return;
    }
    if (uitLengte + tekst.size() > uit.size()) {
      Leeg();
      if (tekst.size() >= uit.size()) {
        SchrijfDirect(tekst.data(), tekst.size());
        return;
      }
    }
    std::memcpy(uit.data() + uitLengte, tekst.data(), tekst.size());
    uitLengte += tekst.size();
  }

  void Inspringen(std::size_t niveau) {
    static constexpr std::string_view kBlanks = "                                ";
    for (std::size_t n = 2 * niveau; n > 0;) {
      const std::size_t stuk = n < kBlanks.size() ? n : kBlanks.size();
      Schrijf(kBlanks.substr(0, stuk));
      n -= stuk;
    }
  }

  void SchrijfOntsnapt(std::string_view tekst) {
    Ontsnap(tekst, false, [this](std::string_view stuk) { Schrijf(stuk); });
  }

  // Text between children, on its own line; white space alone is dropped.
  void SchrijfTekstTussen(std::size_t niveau) {
    if (HeeftInhoud(tekst)) {
      Inspringen(niveau);
      SchrijfOntsnapt(tekst);
      Schrijf(kRegelEinde);
    }
    tekst.clear();
  }

  // --- prefixes

  std::string NieuwPrefix() {
    std::string p;
    do {
      p = "ns" + std::to_string(++volgnummer);
    } while (genomen.count(p) != 0);
    genomen.insert(p);
    return p;
  }

  // The GPX namespaces are the default one, Garmin's is always "gpxx", any other keeps the
  // source's first prefix for it when that is free.
  void Toewijzen(std::string_view ns, std::string_view bronPrefix) {
    sleutel.assign(ns.data(), ns.size());
    if (prefix.count(sleutel) != 0) {
      return;
    }
    std::string p;
    if (IsGpx(ns)) {
      p.clear();
    } else if (ns == kGarmin) {
      p = "gpxx";
    } else if (!bronPrefix.empty() && genomen.count(std::string(bronPrefix)) == 0) {
      p.assign(bronPrefix.data(), bronPrefix.size());
      genomen.insert(p);
    } else {
      p = NieuwPrefix();
    }
    prefix.emplace(std::string(ns), std::move(p));
  }

  const std::string& Prefix(std::string_view ns) {
    sleutel.assign(ns.data(), ns.size());
    auto gevonden = prefix.find(sleutel);
    if (gevonden == prefix.end()) {
      Toewijzen(ns, {});
      gevonden = prefix.find(std::string(ns));
    }
    return gevonden->second;
  }

  // An attribute in a namespace needs a prefix, also in a GPX one.
  const std::string& AttribuutPrefix(std::string_view ns) {
    const std::string& p = Prefix(ns);
    if (!p.empty()) {
      return p;
    }
    sleutel.assign(ns.data(), ns.size());
    auto gevonden = attribuutPrefix.find(sleutel);
    if (gevonden == attribuutPrefix.end()) {
      gevonden = attribuutPrefix.emplace(std::string(ns), NieuwPrefix()).first;
    }
    return gevonden->second;
  }

  void Verklaar(Element& e, const std::string& p, std::string_view ns) {
    kop += p.empty() ? " xmlns=\"" : " xmlns:";
    if (!p.empty()) {
      kop += p;
      kop += "=\"";
    }
    Ontsnap(ns, true, [this](std::string_view stuk) { kop += stuk; });
    kop += '"';
    if (p.empty()) {
      if (!e.standaardGezet) {
        e.standaardGezet = true;
        e.vorigeStandaard.swap(standaard);
      }
      standaard.assign(ns.data(), ns.size());
    } else {
      inScope.insert(p);
      e.prefixen.push_back(p);
    }
  }

  // --- the parser's events

  void VoegAttribuutToe(Element& e, const char* naam, const char* waarde) {
    const GesplitsteNaam delen = Splits(naam);
    attributen += ' ';
    if (delen.ns == kXml) {
      attributen += "xml:";
    } else if (!delen.ns.empty()) {
      const std::string& p = AttribuutPrefix(delen.ns);
      if (inScope.count(p) == 0) {
        Verklaar(e, p, delen.ns);
      }
      attributen += p;
      attributen += ':';
    }
    attributen += delen.lokaal;
    attributen += "=\"";
    Ontsnap(waarde, true, [this](std::string_view stuk) { attributen += stuk; });
    attributen += '"';
  }

  void Begin(const char* naam, const char** atts) {
    if (diepte > 0) {
      if (kopWacht) {
        Inspringen(diepte - 1);
        Schrijf(kop);
        Schrijf(">");
        Schrijf(kRegelEinde);
        kopWacht = false;
      }
      SchrijfTekstTussen(diepte);
    }
    if (diepte == open.size()) {
      open.emplace_back();
    }
    Element& e = open[diepte];
    e.prefixen.clear();
    e.standaardGezet = false;

    const GesplitsteNaam delen = Splits(naam);
    const std::string_view ns = delen.ns;
    const std::string_view lokaal = delen.lokaal;
    const std::string* p = ns.empty() ? nullptr : &Prefix(ns);
    e.naam.clear();
    if (p != nullptr && !p->empty()) {
      e.naam += *p;
      e.naam += ':';
    }
    e.naam += lokaal;
    kop.clear();
    kop += '<';
    kop += e.naam;

    if (!wortelGezien) {
      wortelGezien = true;
      // The default namespace the root's own name needs comes first.
      const bool naamInStandaard = p == nullptr || p->empty();
      for (const auto& [bronPrefix, bronNs] : wortelDeclaraties) {
        const std::string& q = Prefix(bronNs);
        if (q == "xml") {
          continue;
        }
        if (q.empty() ? (e.standaardGezet || (naamInStandaard && bronNs != ns))
                      : inScope.count(q) != 0) {
          continue;
        }
        Verklaar(e, q, bronNs);
      }
      wortelDeclaraties.clear();
    }
    if (p == nullptr) {
      if (!standaard.empty()) {
        Verklaar(e, std::string(), {});
      }
    } else if (p->empty()) {
      if (standaard != ns) {
        Verklaar(e, *p, ns);
      }
    } else if (inScope.count(*p) == 0) {
      Verklaar(e, *p, ns);
    }

    attributen.clear();
    if (lokaal == "rtept" && (ns.empty() || IsGpx(ns))) {
      // The stages take a route point's position from "lat" on.
      const char** lat = nullptr;
      const char** lon = nullptr;
      for (const char** a = atts; *a != nullptr; a += 2) {
        if (lat == nullptr && std::strcmp(*a, "lat") == 0) {
          lat = a;
        } else if (lon == nullptr && std::strcmp(*a, "lon") == 0) {
          lon = a;
        }
      }
      for (const char** a : {lat, lon}) {
        if (a != nullptr) {
          VoegAttribuutToe(e, a[0], a[1]);
        }
      }
      for (const char** a = atts; *a != nullptr; a += 2) {
        if (a != lat && a != lon) {
          VoegAttribuutToe(e, a[0], a[1]);
        }
      }
    } else {
      for (const char** a = atts; *a != nullptr; a += 2) {
        VoegAttribuutToe(e, a[0], a[1]);
      }
    }
    kop += attributen;
    ++diepte;
    kopWacht = true;
    tekst.clear();
  }

  void Einde() {
    Element& e = open[diepte - 1];
    // A route and a track always get a start and an end line: the stages find them by those.
    if (kopWacht && (e.naam == "rte" || e.naam == "trk")) {
      Inspringen(diepte - 1);
      Schrijf(kop);
      Schrijf(">");
      Schrijf(kRegelEinde);
      kopWacht = false;
    }
    if (kopWacht) {
      Inspringen(diepte - 1);
      Schrijf(kop);
      if (HeeftInhoud(tekst)) {
        Schrijf(">");
        SchrijfOntsnapt(tekst);
        Schrijf("</");
        Schrijf(e.naam);
        Schrijf(">");
      } else {
        Schrijf("/>");
      }
      kopWacht = false;
      tekst.clear();
    } else {
      SchrijfTekstTussen(diepte);
      Inspringen(diepte - 1);
      Schrijf("</");
      Schrijf(e.naam);
      Schrijf(">");
    }
    Schrijf(kRegelEinde);
    for (const std::string& p : e.prefixen) {
      inScope.erase(p);
    }
    if (e.standaardGezet) {
      standaard.swap(e.vorigeStandaard);
    }
    --diepte;
  }

  static void OpBegin(void* data, const XML_Char* naam, const XML_Char** atts) {
    Staat* staat = static_cast<Staat*>(data);
    // Each level would cost every line below it its indentation.
    if (staat->diepte >= kDiepsteNesting) {
      staat->parseerfout = Afbreken(staat->parser, kTeDiepReden);
      staat->afgebroken = true;
      return;
    }
    // Another root is no GPX file, however well-formed: nothing in it is to be converted.
    if (!staat->wortelGezien && Splits(naam).lokaal != "gpx") {
      staat->geenGpx.assign(Splits(naam).lokaal);
      staat->parseerfout = Afbreken(staat->parser, "root element is not gpx");
      staat->afgebroken = true;
      return;
    }
    staat->Begin(naam, atts);
  }
  static void OpEinde(void* data, const XML_Char* /*naam*/) { static_cast<Staat*>(data)->Einde(); }
  static void OpTekst(void* data, const XML_Char* s, int lengte) {
    Staat* staat = static_cast<Staat*>(data);
    if (staat->diepte > 0) {
      staat->tekst.append(s, static_cast<std::size_t>(lengte));
    }
  }
  static void OpDeclaratie(void* data, const XML_Char* bronPrefix, const XML_Char* ns) {
    Staat* staat = static_cast<Staat*>(data);
    if (ns == nullptr || *ns == '\0') {
      return;  // xmlns="": no namespace is nothing to declare
    }
    staat->Toewijzen(ns, bronPrefix != nullptr ? bronPrefix : "");
    if (!staat->wortelGezien) {
      staat->wortelDeclaraties.emplace_back(bronPrefix != nullptr ? bronPrefix : "", ns);
    }
  }
};

Herindeling::Herindeling(bool viaPunten) : viaPunten_(viaPunten) {}

Herindeling::~Herindeling() = default;

void Herindeling::Open(const std::string& bron, const std::string& doel, Opruimen* opruimen) {
  // The source first: one that cannot be opened leaves no file behind.
  Begin(bron);
  VerwijderEigen(doel);
  staat_->doel = MaakWerkBestand(doel, opruimen);
  staat_->eigenDoel = true;
  staat_->Schrijf(kKop);
  staat_->Schrijf(kRegelEinde);
}

void Herindeling::Open(const std::string& bron, int doel) {
  Begin(bron);
  staat_->doel = doel;
  staat_->Schrijf(kKop);
  staat_->Schrijf(kRegelEinde);
}

void Herindeling::Begin(const std::string& bron) {
  staat_.reset();
  auto staat = std::make_unique<Staat>();
  staat->bron = OpenVoorLezen(bron);
  if (staat->bron == nullptr) {
    throw OpenFout(bron, errno);
  }
  GrootteVan(fileno(staat->bron), staat->grootte);
  staat->uit.resize(kSchrijfBuffer);

  staat->parser = XML_ParserCreateNS(nullptr, kScheiding);
  if (staat->parser == nullptr) {
    throw std::bad_alloc();
  }
  XML_SetUserData(staat->parser, staat.get());
  XML_SetElementHandler(staat->parser, &Staat::OpBegin, &Staat::OpEinde);
  XML_SetCharacterDataHandler(staat->parser, &Staat::OpTekst);
  XML_SetStartNamespaceDeclHandler(staat->parser, &Staat::OpDeclaratie);
  XML_SetUnknownEncodingHandler(staat->parser, &OnbekendeCodering, nullptr);
  // External entities and the external DTD are never read: no handler is set for them.
  XML_SetParamEntityParsing(staat->parser, XML_PARAM_ENTITY_PARSING_NEVER);
  staat->genomen = {"xml", "xmlns", "gpxx"};
  staat->prefix.emplace(std::string(kXml), "xml");
  if (viaPunten_) {
    staat->genomen.emplace(kTripPrefix);
    staat->prefix.emplace(std::string(kTripNaamruimte), std::string(kTripPrefix));
  }
  staat_ = std::move(staat);
}

bool Herindeling::Volgende() {
  Staat* s = staat_.get();
  if (s == nullptr || s->klaar || s->parser == nullptr) {
    return false;
  }
  void* blok = XML_GetBuffer(s->parser, static_cast<int>(kLeesBlok));
  if (blok == nullptr) {
    s->klaar = true;
    s->parseerfout = FoutVan(s->parser);
    return false;
  }
  // A read error ends the source like its end: what was read is judged as it stands.
  std::size_t n = std::fread(blok, 1, kLeesBlok, s->bron);
  const bool eersteBlok = s->positie == 0;
  s->positie += n;
  bool laatste = n < kLeesBlok;
  // A Ctrl-Z ends the file, as it ends it for the line files; in UTF-16 the byte is part of a
  // character.
  if (eersteBlok) {
    s->utf16.Begin(blok, n);
  }
  if (!s->utf16.Aan() && TotCtrlZ(blok, n)) {
    laatste = true;
  }
  if (XML_ParseBuffer(s->parser, static_cast<int>(n), laatste) == XML_STATUS_ERROR) {
    s->klaar = true;
    if (!s->afgebroken) {
      s->parseerfout = FoutVan(s->parser);
    }
    return false;
  }
  if (!s->utf16.Controleer(blok, n, s->parseerfout) ||
      (laatste && !s->utf16.Einde(s->parseerfout))) {
    s->klaar = true;
    return false;
  }
  if (laatste) {
    s->klaar = true;
    s->goed = true;
    return false;
  }
  // Memory stays flat: expat holds an unfinished token whole (and scans it again with every
  // block), and a text is held until its end tag, so neither may grow without end. No GPX file
  // has a tag or text near these sizes; a line that long could not be converted anyway.
  // Where expat counts in 32 bits (Windows, unless built for large files) its place wraps past
  // 2 GiB; only the distance to the bytes read counts, and that it keeps.
  using Plaats = std::make_unsigned_t<XML_Index>;
  const std::uint64_t achter = static_cast<Plaats>(
      static_cast<Plaats>(s->positie) - static_cast<Plaats>(XML_GetCurrentByteIndex(s->parser)));
  const char* reden = nullptr;
  if (achter > kLangsteXmlStuk) {
    reden = kTeLangStuk;
  } else if (s->tekst.size() > kRijBreedte) {
    reden = "a text longer than 65535 bytes";
  }
  if (reden != nullptr) {
    s->klaar = true;
    s->parseerfout = FoutVan(s->parser);
    s->parseerfout.Reden = reden;
    return false;
  }
  return true;
}

std::uint64_t Herindeling::Grootte() const {
  return staat_ ? staat_->grootte : 0;
}

std::uint64_t Herindeling::Positie() const {
  return staat_ ? staat_->positie : 0;
}

bool Herindeling::Goed() const {
  return staat_ && staat_->goed;
}

const std::string& Herindeling::GeenGpx() const {
  static const std::string kGeen;
  return staat_ ? staat_->geenGpx : kGeen;
}

const XmlFout& Herindeling::Parseerfout() const {
  static const XmlFout kGeen;
  return staat_ ? staat_->parseerfout : kGeen;
}

int Herindeling::Fout() const {
  return staat_ ? staat_->schrijfFout : 0;
}

int Herindeling::Close() {
  return staat_ ? staat_->Sluit() : 0;
}

}  // namespace rivamo
