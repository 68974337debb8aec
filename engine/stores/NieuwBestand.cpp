#include "engine/stores/NieuwBestand.h"

#include <algorithm>
#include <cerrno>

#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"
#include "engine/stores/VeiligBestand.h"

namespace rivamo {

namespace {
// The disk is set to work on the new file a part of this size at a time.
constexpr std::uint64_t kNaarSchijfStap = std::uint64_t{8} << 20;
}  // namespace

NieuwBestand::~NieuwBestand() {
  Verwijder();
}

void NieuwBestand::Begin(const std::string& doel) {
  Verwijder();
  doel_ = doel;
  declaraties_.clear();
}

std::string_view NieuwBestand::Regel(std::string_view regel, std::uint64_t positie,
                                     std::string& ruimte) {
  if (wortelEinde_ == 0) {
    const std::size_t eind = EindVanStartTag(regel, "<gpx");
    if (eind != std::string_view::npos) {
      if (!declaraties_.empty()) {
        ruimte.assign(regel.substr(0, eind)).append(declaraties_).append(regel.substr(eind));
        declaraties_.clear();
        regel = ruimte;
      }
      wortelEinde_ = positie + regel.size() + 2;  // and the line end
    }
    return regel;
  }
  // The part after the split is checked from the line after a top-level element's end tag, as
  // the lines say. Whether the parser agrees, each part's check tells.
  if (naTopEinde_ && !gesplitst_ && !tijdelijk_.empty() && verwacht_ >= kSplitsVanaf &&
      positie >= verwacht_ / 2) {
    gesplitst_ = true;
    controle_.EindigBij(positie);
    tweede_.Start(fd_, wortelEinde_, positie);
    tweede_.Geschreven(lengte_);
  }
  const std::string_view kaal = regel.substr(std::min(regel.find_first_not_of(' '), regel.size()));
  naTopEinde_ = kaal == "</trk>" || kaal == "</rte>" || kaal == "</wpt>";
  return regel;
}

int NieuwBestand::Open() {
  if (fd_ >= 0) {
    return fd_;
  }
  lengte_ = 0;
  naarSchijf_ = 0;
  wortelEinde_ = 0;
  naTopEinde_ = false;
  gesplitst_ = false;
  if (SoortVan(doel_) == Soort::Apparaat) {
    fd_ = OpenVoorSchrijven(doel_);
    if (fd_ < 0) {
      throw OpenFout(doel_, errno);
    }
    return fd_;
  }
  fd_ = opruimen_.Maak(
      [this](std::string& pad) {
        const int fd = MaakTijdelijk(MapVan(doel_), tijdelijk_);
        pad = fd >= 0 ? tijdelijk_ : std::string();
        return fd;
      },
      doel_);
  if (fd_ < 0) {
    const int fout = errno;
    tijdelijk_.clear();
    throw AanmaakFout(doel_, fout);
  }
  controle_.Start(fd_);
  return fd_;
}

void NieuwBestand::Geschreven(std::size_t lengte) {
  lengte_ += lengte;
  if (!tijdelijk_.empty()) {
    controle_.Geschreven(lengte_);
    if (gesplitst_) {
      tweede_.Geschreven(lengte_);
    }
    // The disk writes what is done while the run goes on: the sync before the new file takes
    // its place then waits for the last part only.
    if (lengte_ - naarSchijf_ >= kNaarSchijfStap) {
      BeginNaarSchijf(fd_, naarSchijf_, lengte_ - naarSchijf_);
      naarSchijf_ = lengte_;
    }
  }
}

bool NieuwBestand::Welgevormd(XmlFout& fout) {
  const bool goed = controle_.Einde(fout);
  if (!gesplitst_) {
    return goed;
  }
  XmlFout foutNa;
  const bool goedNa = tweede_.Einde(foutNa);
  if (!goed && controle_.SplitsGoed()) {
    return false;  // a fault before the split
  }
  if (controle_.SplitsGoed() && tweede_.SplitsGoed()) {
    if (!goedNa) {
      // Its lines counted as in the file: the part between the root's start tag and the split
      // was left out.
      fout = foutNa;
      fout.Regel += controle_.RegelBijSplits() - tweede_.RegelBijSplits();
    }
    return goedNa;
  }
  // The split fell elsewhere (in a CDATA section, say): the parts say nothing, the whole does.
  controle_.Start(fd_);
  controle_.Geschreven(lengte_);
  return controle_.Einde(fout);
}

NieuwBestand::Afloop NieuwBestand::Plaats(XmlFout& fout, int& systeemFout) {
  if (!Controleer(fout)) {
    return Afloop::NietWelgevormd;
  }
  return Zet(systeemFout) ? Afloop::Geplaatst : Afloop::NietGeplaatst;
}

bool NieuwBestand::Controleer(XmlFout& fout) {
  if (fd_ < 0 || tijdelijk_.empty() || Welgevormd(fout)) {
    return true;
  }
  Verwijder();
  return false;
}

std::uint64_t NieuwBestand::Gecontroleerd() const {
  // The part after the split also reads the prolog again.
  const std::uint64_t gelezen =
      controle_.Gelezen() +
      (gesplitst_ ? tweede_.Gelezen() - std::min(tweede_.Gelezen(), wortelEinde_) : 0);
  return std::min(gelezen, lengte_);
}

bool NieuwBestand::Bereid(int& systeemFout) {
  if (fd_ < 0) {
    systeemFout = EBADF;
    return false;
  }
  if (tijdelijk_.empty() || bereid_) {
    return true;
  }
  // The other names of a file with several would keep the old content; the run refused it at
  // its start, and another may have made a name since.
  systeemFout = AantalNamen(doel_) > 1 ? EMLINK : VoorbereidVervangen(fd_, doel_);
  if (systeemFout != 0) {
    Verwijder();
    return false;
  }
  bereid_ = true;
  return true;
}

bool NieuwBestand::Zet(int& systeemFout) {
  if (!Bereid(systeemFout)) {
    return false;
  }
  if (tijdelijk_.empty()) {
    Sluit(fd_);
    fd_ = -1;
    return true;
  }
  systeemFout = opruimen_.Hernoem(tijdelijk_, doel_);
  if (systeemFout != 0) {
    Verwijder();
    return false;
  }
  tijdelijk_.clear();
  HaalMerkWeg(fd_);
  Sluit(fd_);
  fd_ = -1;
  // In place, but maybe not on the disk: a crash or an unplugged device may bring back the file
  // it replaced.
  systeemFout = SynchroniseerMap(MapVan(doel_));
  nietVastgelegd_ = systeemFout != 0;
  return !nietVastgelegd_;
}

void NieuwBestand::Verwijder() {
  bereid_ = false;
  nietVastgelegd_ = false;
  controle_.Stop();
  tweede_.Stop();
  if (!tijdelijk_.empty()) {
    if (fd_ >= 0) {
      VerwijderOpen(tijdelijk_, fd_);
    } else {
      rivamo::Verwijder(tijdelijk_);
    }
    opruimen_.Haal(tijdelijk_);
    tijdelijk_.clear();
  }
  if (fd_ >= 0) {
    Sluit(fd_);
    fd_ = -1;
  }
}

}  // namespace rivamo
