#include "engine/stores/XmlControle.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Breedtes.h"
#include "engine/stores/Bestandssysteem.h"

namespace rivamo {

namespace {
// Expat keeps a block in a buffer with the tag cut off at the end of the block before and a
// kilobyte of context: a block of a full 256 KiB would double that buffer to 512 KiB in each of
// the checks that may run at once. A tag of up to 7 KiB fits in the room left.
constexpr std::size_t kBlok = (std::size_t{256} << 10) - (std::size_t{8} << 10);
// Expat's separator of namespace and local name in the new file's check; never in a name.
constexpr XML_Char kScheiding = '\x1F';
}  // namespace

XmlControle::~XmlControle() {
  Stop();
}

void XmlControle::Start(int fd, std::uint64_t sprongVan, std::uint64_t sprongNaar) {
  Stop();
  fd_ = fd;
  bron_ = false;
  sprongVan_ = sprongVan;
  sprongNaar_ = sprongNaar;
  eindeBij_ = kGeen;
  splitsGoed_ = true;
  regelBijSplits_ = 0;
  lezer_ = TweedeLezer(fd);
  const int fout = lezer_ < 0 ? errno : 0;
  geschreven_ = 0;
  gelezen_ = 0;
  compleet_ = stop_ = goed_ = false;
  fout_ = {};
  draad_ = std::thread(&XmlControle::Lus, this, fout);
}

bool XmlControle::StartBron(const std::string& pad) {
  Stop();
  const int fd = OpenLezen(pad);
  if (fd < 0) {
    return false;
  }
  fd_ = lezer_ = fd;
  bron_ = true;
  sprongVan_ = sprongNaar_ = eindeBij_ = kGeen;
  splitsGoed_ = true;
  // A source is complete: it is read to its end, however long it is.
  geschreven_ = ~std::uint64_t{0};
  gelezen_ = 0;
  compleet_ = true;
  stop_ = goed_ = false;
  fout_ = {};
  draad_ = std::thread(&XmlControle::Lus, this, 0);
  return true;
}

void XmlControle::Geschreven(std::uint64_t tot) {
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    geschreven_ = tot;
  }
  wacht_.notify_one();
}

void XmlControle::EindigBij(std::uint64_t tot) {
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    eindeBij_ = tot;
  }
  wacht_.notify_one();
}

bool XmlControle::Einde(XmlFout& fout) {
  if (!draad_.joinable()) {
    fout = {0, 0, "not checked"};
    return false;
  }
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    compleet_ = true;
  }
  wacht_.notify_one();
  draad_.join();
  fout = fout_;
  return goed_;
}

void XmlControle::Stop() {
  if (!draad_.joinable()) {
    return;
  }
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    stop_ = true;
  }
  wacht_.notify_one();
  draad_.join();
}

void XmlControle::Lus(int lezerFout) {
  if (lezer_ < 0) {
    fout_ = {0, 0, std::strerror(lezerFout)};
  } else {
    Controleer();
  }
  if (bron_) {
    Sluit(lezer_);
  } else {
    LaatLezerGaan(lezer_, fd_);
  }
  lezer_ = -1;
}

// A prefix is bound by the innermost declaration of it, on this element or one around it.
bool XmlControle::Gebonden(const std::string& prefix) const {
  return std::any_of(gebonden_.rbegin(), gebonden_.rend(),
                     [&](const auto& g) { return g.first == prefix; });
}

// The prefix of a name is bound, or one of the well-known ones (noted). False when the parse
// was stopped.
bool XmlControle::Prefix(const char* naam, bool attribuut) {
  const char* dubbelepunt = std::strchr(naam, ':');
  if (dubbelepunt == nullptr) {
    return true;
  }
  prefix_.assign(naam, static_cast<std::size_t>(dubbelepunt - naam));
  if (prefix_ == "xml" || (attribuut && prefix_ == "xmlns") || Gebonden(prefix_)) {
    return true;
  }
  for (const BekendePrefix& bekend : kBekendePrefixen) {
    if (prefix_ == bekend.prefix) {
      if (std::find(ongebonden_.begin(), ongebonden_.end(), prefix_) == ongebonden_.end()) {
        ongebonden_.push_back(prefix_);
      }
      return true;
    }
  }
  fout_ = Afbreken(parser_, XML_ErrorString(XML_ERROR_UNBOUND_PREFIX));
  afgebroken_ = true;
  return false;
}

void XmlControle::Begin(const char* naam, const char** atts) {
  if (diepte_ >= kDiepsteNesting) {
    fout_ = Afbreken(parser_, kTeDiepReden);
    afgebroken_ = true;
    return;
  }
  ++diepte_;
  if (!bron_) {
    return;  // expat itself binds the new file's prefixes
  }
  for (const char** a = atts; *a != nullptr; a += 2) {
    if (std::strncmp(*a, "xmlns:", 6) == 0) {
      gebonden_.emplace_back(*a + 6, diepte_);
    }
  }
  if (!Prefix(naam, false)) {
    return;
  }
  for (const char** a = atts; *a != nullptr; a += 2) {
    if (!Prefix(*a, true)) {
      return;
    }
  }
}

void XmlControle::Einde() {
  while (!gebonden_.empty() && gebonden_.back().second == diepte_) {
    gebonden_.pop_back();
  }
  --diepte_;
}

// Back in the root's content, out of any CDATA section, with every byte given to the parser used:
// what follows is read as it would be in the whole file.
bool XmlControle::InWortel(std::uint64_t gevoed) const {
  return diepte_ == 1 && !cdata_ &&
         XML_GetCurrentByteIndex(parser_) == static_cast<XML_Index>(gevoed);
}

void XmlControle::Controleer() {
  // The new file's prefixes are checked by expat; a source's here, so Garmin's may pass.
  parser_ = bron_ ? XML_ParserCreate(nullptr) : XML_ParserCreateNS(nullptr, kScheiding);
  if (parser_ == nullptr) {
    fout_ = {0, 0, std::strerror(ENOMEM)};
    return;
  }
  diepte_ = 0;
  cdata_ = false;
  afgebroken_ = false;
  gebonden_.clear();
  ongebonden_.clear();
  declaraties_.clear();
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(
      parser_,
      [](void* data, const XML_Char* naam, const XML_Char** atts) {
        static_cast<XmlControle*>(data)->Begin(naam, atts);
      },
      [](void* data, const XML_Char* /*naam*/) { static_cast<XmlControle*>(data)->Einde(); });
  XML_SetCdataSectionHandler(
      parser_, [](void* data) { static_cast<XmlControle*>(data)->cdata_ = true; },
      [](void* data) { static_cast<XmlControle*>(data)->cdata_ = false; });
  XML_SetUnknownEncodingHandler(parser_, &OnbekendeCodering, this);
  // External entities and the external DTD are never read: no handler is set for them.
  XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  std::uint64_t gelezen = 0;  // where in the file the check reads on
  std::uint64_t gevoed = 0;   // bytes given to the parser
  Utf16Controle utf16;
  for (;;) {
    if (gelezen == sprongVan_) {
      splitsGoed_ = InWortel(gevoed);
      regelBijSplits_ = XML_GetCurrentLineNumber(parser_);
      if (!splitsGoed_) {
        break;
      }
      gelezen = sprongNaar_;
      sprongVan_ = kGeen;
    }
    bool laatste = false;
    bool compleet = false;
    std::uint64_t tot = 0;
    {
      std::unique_lock<std::mutex> slot(mutex_);
      wacht_.wait(slot, [&] {
        return stop_ || compleet_ || geschreven_ > gelezen || eindeBij_ <= gelezen;
      });
      if (stop_) {
        break;
      }
      tot = std::max(gelezen, std::min({geschreven_, eindeBij_, sprongVan_}));
      compleet = compleet_ && eindeBij_ == kGeen && sprongVan_ == kGeen;
      if (gelezen >= eindeBij_) {
        // This part ends here; the other goes on from here.
        splitsGoed_ = InWortel(gevoed);
        regelBijSplits_ = XML_GetCurrentLineNumber(parser_);
        goed_ = splitsGoed_;
        break;
      }
    }
    std::size_t lengte = static_cast<std::size_t>(std::min<std::uint64_t>(tot - gelezen, kBlok));
    std::int64_t n = 0;
    const void* gelezenBlok = nullptr;
    if (lengte > 0) {
      void* blok = XML_GetBuffer(parser_, static_cast<int>(lengte));
      gelezenBlok = blok;
      if (blok == nullptr) {
        fout_ = FoutVan(parser_);
        break;
      }
      n = LeesOp(lezer_, blok, lengte, gelezen);
      if (n < 0 || (n == 0 && !bron_)) {
        fout_ = {0, 0, std::strerror(n < 0 ? errno : EIO)};
        break;
      }
      lengte = static_cast<std::size_t>(n);
      if (bron_) {
        // A source ends at its end, or at a Ctrl-Z as the line files end it.
        if (gelezen == 0) {
          utf16.Begin(blok, lengte);
        }
        laatste = n == 0 || (!utf16.Aan() && TotCtrlZ(blok, lengte));
      }
    }
    gelezen += static_cast<std::uint64_t>(n);
    gevoed += static_cast<std::uint64_t>(n);
    gelezen_.store(gevoed, std::memory_order_relaxed);
    if (!bron_) {
      laatste = compleet && gelezen == tot;
    }
    // Nothing more to read (only the end to tell): expat wants no buffer for that.
    const XML_Status status = lengte > 0
                                  ? XML_ParseBuffer(parser_, static_cast<int>(lengte), laatste)
                                  : XML_Parse(parser_, nullptr, 0, laatste);
    if (status == XML_STATUS_ERROR) {
      if (!afgebroken_) {
        fout_ = FoutVan(parser_);
      }
      break;
    }
    if (!utf16.Controleer(gelezenBlok, lengte, fout_) || (laatste && !utf16.Einde(fout_))) {
      break;
    }
    if (static_cast<std::int64_t>(gevoed) - XML_GetCurrentByteIndex(parser_) >
        static_cast<std::int64_t>(kLangsteXmlStuk)) {
      fout_ = FoutVan(parser_);
      fout_.Reden = kTeLangStuk;
      break;
    }
    if (laatste) {
      goed_ = true;
      break;
    }
  }
  for (const std::string& prefix : ongebonden_) {
    for (const BekendePrefix& bekend : kBekendePrefixen) {
      if (prefix == bekend.prefix) {
        declaraties_.append(" xmlns:").append(prefix).append("=\"").append(bekend.naamruimte);
        declaraties_ += '"';
      }
    }
  }
  XML_ParserFree(parser_);
  parser_ = nullptr;
}

}  // namespace rivamo
