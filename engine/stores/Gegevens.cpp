#include "engine/stores/Gegevens.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"
#include "engine/stores/VeiligBestand.h"

namespace rivamo {

namespace {
constexpr char kMerk[4] = {'R', 'V', 'G', '2'};
// What every version of the table begins with: the last character is its version.
constexpr std::size_t kFamilie = 3;
constexpr std::size_t kKopGrootte = 8;
constexpr std::size_t kBuffer = std::size_t{256} << 10;  // as the line files' buffers
// A row is its mark (1 byte) and length (2) before its text; its number is its place.
constexpr std::size_t kRijKop = 3;
constexpr std::size_t kGrootsteRij = kRijKop + kRijBreedte;
constexpr std::size_t kHaalBuffer = std::size_t{64} << 10;
// Rows left alone from this many bytes on go to the file straight from the read buffer.
constexpr std::size_t kRechtstreeks = std::size_t{64} << 10;

bool LeesKop(int fd, std::uint32_t& aantal) {
  char kop[kKopGrootte];
  if (LeesOp(fd, kop, sizeof kop, 0) != static_cast<std::int64_t>(sizeof kop) ||
      std::memcmp(kop, kMerk, 4) != 0) {
    return false;
  }
  std::memcpy(&aantal, kop + 4, 4);
  return true;
}

// A row of its own, out of the row looked at in the buffer.
void Kopieer(const RijZicht& zicht, GegevensRij& rij) {
  rij.GegevensID = zicht.GegevensID;
  rij.Tekst.assign(zicht.Tekst);
  rij.Verwijderen = zicht.Verwijderen;
}

void SluitFd(int& fd, int& fout) {
  if (fd >= 0) {
    const int sluitFout = Sluit(fd);
    if (sluitFout != 0 && fout == 0) {
      fout = sluitFout;
    }
    fd = -1;
  }
}
}  // namespace

void Gegevens::RijLezer::Start(int bestand, std::uint64_t vanaf, std::size_t grootte) {
  fd = bestand;
  positie = vanaf;
  buffer.resize(grootte);
  begin = eind = 0;
  rij = nullptr;
  rijLengte = 0;
  nummer = 0;
}

// Makes at least `nodig` bytes available from `begin`; false when the file ends first. The
// unread rest moves to the buffer's front, so the row last read is gone after this.
bool Gegevens::RijLezer::LeesTot(std::size_t nodig) {
  if (eind - begin >= nodig) {
    return true;
  }
  if (begin > 0) {
    std::memmove(buffer.data(), buffer.data() + begin, eind - begin);
    eind -= begin;
    begin = 0;
  }
  while (eind < nodig) {
    const std::int64_t n = LeesOp(fd, buffer.data() + eind, buffer.size() - eind, positie);
    if (n <= 0) {
      return false;
    }
    eind += static_cast<std::size_t>(n);
    positie += static_cast<std::uint64_t>(n);
  }
  return true;
}

bool Gegevens::RijLezer::VolgendeInBuffer() const {
  if (eind - begin < kRijKop) {
    return false;
  }
  std::uint16_t lengte = 0;
  std::memcpy(&lengte, buffer.data() + begin + 1, 2);
  return eind - begin >= kRijKop + lengte;
}

bool Gegevens::RijLezer::Lees(RijZicht& uit) {
  // Most rows lie in the buffer whole; only the rest of a buffer needs the refill.
  if (eind - begin < kRijKop && !LeesTot(kRijKop)) {
    return false;
  }
  std::uint16_t lengte = 0;
  std::memcpy(&lengte, buffer.data() + begin + 1, 2);
  if (eind - begin < kRijKop + lengte && !LeesTot(kRijKop + lengte)) {
    return false;
  }
  rij = buffer.data() + begin;
  rijLengte = kRijKop + lengte;
  uit.GegevensID = ++nummer;
  uit.Verwijderen = static_cast<std::uint8_t>(rij[0]);
  uit.Tekst = std::string_view(rij + kRijKop, lengte);
  begin += rijLengte;
  return true;
}

Gegevens::Gegevens(std::string bestand, Opruimen* opruimen)
    : bestand_(std::move(bestand)), opruimen_(opruimen) {}

Gegevens::~Gegevens() {
  Close();
}

void Gegevens::Verwijder(const std::string& bestand) {
  const int fd = OpenEigen(bestand, false);
  if (fd < 0) {
    return;
  }
  // The mark at its start says it is a table of ours, of this version or an earlier one; a file
  // cut short before the mark was written holds what there is of it.
  char kop[kFamilie] = {};
  const std::int64_t gelezen = LeesOp(fd, kop, sizeof kop, 0);
  Sluit(fd);
  if (gelezen >= 0 && std::memcmp(kop, kMerk, static_cast<std::size_t>(gelezen)) == 0) {
    VerwijderEigen(bestand);
  }
}

bool Gegevens::IsWerkBestand(const std::string& pad, const std::string& bestand) {
  if (ZelfdeBestand(pad, bestand)) {
    return true;
  }
  std::string naam = NaamVan(pad);
  // Windows drops dots and blanks at a name's end: "RIVAMO.TMP. " is the work file there.
  while (kPadStijl == PadStijl::Windows && !naam.empty() &&
         (naam.back() == '.' || naam.back() == ' ')) {
    naam.pop_back();
  }
  return GelijkZonderHoofdletters(naam, NaamVan(bestand)) &&
         ZelfdeBestand(MapVan(pad), MapVan(bestand));
}

void Gegevens::Fout(int fout) {
  if (fout_ == 0) {
    fout_ = fout != 0 ? fout : EIO;
  }
}

void Gegevens::SchrijfKop(int fd) {
  char kop[kKopGrootte];
  std::memcpy(kop, kMerk, 4);
  std::memcpy(kop + 4, &aantal_, 4);
  const int fout = SchrijfAlles(fd, kop, sizeof kop, 0);
  if (fout != 0) {
    Fout(fout);
  }
}

void Gegevens::Open(Modus modus) {
  Close();
  modus_ = modus;
  fout_ = 0;
  vol_ = false;
  aantal_ = 0;
  gelezen_ = 0;
  huidig_ = Huidig::Geen;
  schrijfLengte_ = 0;
  ongewijzigdLengte_ = 0;
  fd_ = OpenEigen(bestand_, modus == Modus::Toevoegen);
  if (fd_ < 0 && errno == EEXIST) {
    throw VreemdBestandFout(bestand_);
  }
  if (fd_ < 0 && errno != ENOENT) {
    throw OpenFout(bestand_, errno);
  }
  if (fd_ >= 0 && !LeesKop(fd_, aantal_)) {
    // A work file cut short holds no rows we can use; a file that is not ours stays, and is
    // refused below.
    Sluit(fd_);
    fd_ = -1;
    Verwijder(bestand_);
  }
  if (fd_ < 0) {
    fd_ = MaakWerkBestand(bestand_, opruimen_);
    aantal_ = 0;
    SchrijfKop(fd_);
  }
  if (modus == Modus::Toevoegen) {
    schrijfFd_ = fd_;
    schrijfPositie_ = kKopGrootte;
    GrootteVan(fd_, schrijfPositie_);
    schrijfBuffer_.resize(kBuffer + 2 * kGrootsteRij);
    return;
  }
  lezer_.Start(fd_, kKopGrootte, kBuffer);
  if (modus == Modus::Bijwerken) {
    nieuwFd_ = opruimen_ != nullptr ? MaakTijdelijk(MapVan(bestand_), nieuwPad_, *opruimen_, 0600)
                                    : MaakTijdelijk(MapVan(bestand_), nieuwPad_, 0600);
    if (nieuwFd_ < 0) {
      const int fout = errno;
      Sluit(fd_);
      fd_ = -1;
      throw AanmaakFout(bestand_, fout);
    }
    schrijfFd_ = nieuwFd_;
    schrijfPositie_ = kKopGrootte;
    schrijfBuffer_.resize(kBuffer + 2 * kGrootsteRij);
    SchrijfKop(nieuwFd_);
  }
}

int Gegevens::Close() {
  if (fd_ < 0) {
    return fout_;
  }
  if (modus_ == Modus::Toevoegen) {
    Leeg();
    SchrijfKop(fd_);
  } else if (modus_ == Modus::Bijwerken) {
    // Rows the pass did not get to (a cancel) go over unchanged.
    RijZicht rij;
    while (Volgende(rij)) {
    }
    SchrijfOngewijzigd();
    Leeg();
    SchrijfKop(nieuwFd_);
  }
  SluitFd(fd_, fout_);
  schrijfFd_ = -1;
  if (modus_ == Modus::Bijwerken) {
    // Removed first: a rename over an existing file makes the file system write the new one
    // to disk at once, and the pass would wait for that.
    if (fout_ == 0) {
      rivamo::Verwijder(bestand_);
    }
    if (fout_ == 0) {
      // Renamed where no interruption comes between, so it is either in place or removed.
      fout_ = opruimen_ != nullptr ? opruimen_->Hernoem(nieuwPad_, bestand_)
                                   : Hernoem(nieuwPad_, bestand_);
    }
    // It is the work file now: no longer a temporary file another run may clear up once closed.
    // Until the rename a killed run left one a later run can tell.
    if (fout_ == 0) {
      HaalMerkWeg(nieuwFd_);
    }
    SluitFd(nieuwFd_, fout_);
    if (fout_ != 0) {
      rivamo::Verwijder(nieuwPad_);
      if (opruimen_ != nullptr) {
        opruimen_->Haal(nieuwPad_);
      }
    }
    nieuwPad_.clear();
  }
  return fout_;
}

// Writes the held-back bytes once a buffer's worth has gathered; the buffer keeps room for two more
// rows, so a row written after this always fits.
void Gegevens::MaakRuimte() {
  if (schrijfLengte_ >= kBuffer) {
    Leeg();
  }
}

void Gegevens::Leeg() {
  if (schrijfLengte_ == 0 || schrijfFd_ < 0) {
    return;
  }
  const int fout = SchrijfAlles(schrijfFd_, schrijfBuffer_.data(), schrijfLengte_, schrijfPositie_);
  if (fout != 0) {
    Fout(fout);
  }
  schrijfPositie_ += schrijfLengte_;
  schrijfLengte_ = 0;
}

void Gegevens::Schrijf(std::string_view tekst, std::uint8_t verwijderen, std::string_view staart) {
  tekst = tekst.substr(0, kRijBreedte);
  staart = staart.substr(0, kRijBreedte - tekst.size());
  const auto lengte16 = static_cast<std::uint16_t>(tekst.size() + staart.size());
  char* p = schrijfBuffer_.data() + schrijfLengte_;
  p[0] = static_cast<char>(verwijderen);
  std::memcpy(p + 1, &lengte16, 2);
  // An empty view may have no data at all, which memcpy must not be given.
  if (!tekst.empty()) {
    std::memcpy(p + kRijKop, tekst.data(), tekst.size());
  }
  if (!staart.empty()) {
    std::memcpy(p + kRijKop + tekst.size(), staart.data(), staart.size());
  }
  schrijfLengte_ += kRijKop + lengte16;
}

void Gegevens::SchrijfRuw(const char* data, std::size_t lengte) {
  std::memcpy(schrijfBuffer_.data() + schrijfLengte_, data, lengte);
  schrijfLengte_ += lengte;
}

void Gegevens::SchrijfOngewijzigd() {
  if (ongewijzigdLengte_ == 0) {
    return;
  }
  if (ongewijzigdLengte_ >= kRechtstreeks) {
    Leeg();
    const int fout = SchrijfAlles(schrijfFd_, ongewijzigd_, ongewijzigdLengte_, schrijfPositie_);
    if (fout != 0) {
      Fout(fout);
    }
    schrijfPositie_ += ongewijzigdLengte_;
  } else {
    if (schrijfLengte_ + ongewijzigdLengte_ > kBuffer) {
      Leeg();
    }
    SchrijfRuw(ongewijzigd_, ongewijzigdLengte_);
  }
  ongewijzigdLengte_ = 0;
}

void Gegevens::Voegtoe(GegevensRij& rij) {
  const std::uint32_t id = Voegtoe(rij.Tekst, rij.Verwijderen);
  if (id != 0) {
    rij.GegevensID = id;
  }
}

std::uint32_t Gegevens::Voegtoe(std::string_view tekst, std::uint8_t verwijderen,
                                std::string_view staart) {
  if (fd_ < 0 || modus_ != Modus::Toevoegen) {
    return 0;
  }
  if (aantal_ >= maxRijen_) {
    vol_ = true;
    return 0;
  }
  MaakRuimte();
  ++aantal_;
  Schrijf(tekst, verwijderen, staart);
  return aantal_;
}

bool Gegevens::Volgende(GegevensRij& rij) {
  RijZicht zicht;
  if (!Volgende(zicht)) {
    return false;
  }
  Kopieer(zicht, rij);
  return true;
}

bool Gegevens::Volgende(RijZicht& rij) {
  if (fd_ < 0 || modus_ == Modus::Toevoegen) {
    return false;
  }
  if (huidig_ == Huidig::Ongewijzigd) {
    if (ongewijzigdLengte_ == 0) {
      ongewijzigd_ = lezer_.rij;
    }
    ongewijzigdLengte_ += lezer_.rijLengte;
    // A read moves the buffer's rest only when the next row is not in it whole.
    if (!lezer_.VolgendeInBuffer()) {
      SchrijfOngewijzigd();
    }
  }
  huidig_ = Huidig::Geen;
  if (gelezen_ >= aantal_ || !lezer_.Lees(rij)) {
    return false;
  }
  ++gelezen_;
  if (modus_ == Modus::Bijwerken) {
    huidig_ = Huidig::Ongewijzigd;
  }
  return true;
}

void Gegevens::Bijwerken(const GegevensRij& rij) {
  Bijwerken(RijZicht{rij.GegevensID, rij.Tekst, rij.Verwijderen});
}

void Gegevens::Bijwerken(const RijZicht& rij) {
  if (huidig_ == Huidig::Geen) {
    return;
  }
  if (huidig_ == Huidig::Ongewijzigd) {
    SchrijfOngewijzigd();
    MaakRuimte();
    huidigPositie_ = schrijfLengte_;
    huidig_ = Huidig::Bijgewerkt;
  } else {
    schrijfLengte_ = huidigPositie_;  // the last update of a row counts
  }
  Schrijf(rij.Tekst, rij.Verwijderen);
}

bool Gegevens::Haal(std::uint32_t id, GegevensRij& rij) {
  if (fd_ < 0 || id == 0 || id > aantal_) {
    rij = GegevensRij{};
    return false;
  }
  if (modus_ == Modus::Toevoegen) {
    Leeg();
  }
  RijLezer lezer;
  lezer.Start(fd_, kKopGrootte, kHaalBuffer);
  RijZicht zicht;
  while (lezer.Lees(zicht)) {
    if (zicht.GegevensID == id) {
      Kopieer(zicht, rij);
      return true;
    }
  }
  rij = GegevensRij{};
  return false;
}

}  // namespace rivamo
