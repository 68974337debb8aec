#include "engine/stores/Gegevens.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {
constexpr char kMerk[4] = {'R', 'V', 'G', '1'};
constexpr long kKopGrootte = 8;
constexpr std::size_t kBuffer = std::size_t{1} << 20;
constexpr std::size_t kRijKop = 7;  // number (4), mark (1), length (2)

bool LeesKop(std::FILE* file, std::uint32_t& aantal) {
  char kop[kKopGrootte];
  if (std::fread(kop, 1, sizeof kop, file) != sizeof kop || std::memcmp(kop, kMerk, 4) != 0) {
    return false;
  }
  std::memcpy(&aantal, kop + 4, 4);
  return true;
}
}  // namespace

Gegevens::Gegevens(std::string bestand) : bestand_(std::move(bestand)) {}

Gegevens::~Gegevens() {
  Close();
}

void Gegevens::Verwijder(const std::string& bestand) {
  std::remove(bestand.c_str());
  std::remove((bestand + ".new").c_str());
}

void Gegevens::SchrijfKop(std::FILE* file) {
  char kop[kKopGrootte];
  std::memcpy(kop, kMerk, 4);
  std::memcpy(kop + 4, &aantal_, 4);
  if ((std::fseek(file, 0, SEEK_SET) != 0 || std::fwrite(kop, 1, sizeof kop, file) != sizeof kop) &&
      fout_ == 0) {
    fout_ = errno != 0 ? errno : EIO;
  }
}

void Gegevens::Open(Modus modus) {
  Close();
  modus_ = modus;
  fout_ = 0;
  aantal_ = 0;
  gelezen_ = 0;
  heeftHuidig_ = false;
  file_ = std::fopen(bestand_.c_str(), modus == Modus::Toevoegen ? "r+b" : "rb");
  if (file_ == nullptr && errno != ENOENT) {
    throw OpenFout(bestand_, errno);
  }
  if (file_ != nullptr && !LeesKop(file_, aantal_)) {
    // A work file that is not ours (or was cut short) holds no rows we can use.
    std::fclose(file_);
    file_ = nullptr;
    std::remove(bestand_.c_str());
  }
  if (file_ == nullptr) {
    file_ = std::fopen(bestand_.c_str(), "w+b");
    if (file_ == nullptr) {
      throw AanmaakFout(bestand_, errno);
    }
    aantal_ = 0;
    SchrijfKop(file_);
    std::fflush(file_);
    if (modus != Modus::Toevoegen) {
      std::fseek(file_, kKopGrootte, SEEK_SET);
    }
  }
  if (modus == Modus::Toevoegen) {
    schrijfBuffer_.resize(kBuffer);
    std::setvbuf(file_, schrijfBuffer_.data(), _IOFBF, schrijfBuffer_.size());
    std::fseek(file_, 0, SEEK_END);
    return;
  }
  leesBuffer_.resize(kBuffer);
  std::setvbuf(file_, leesBuffer_.data(), _IOFBF, leesBuffer_.size());
  if (modus == Modus::Bijwerken) {
    nieuw_ = std::fopen(Schaduw().c_str(), "wb");
    if (nieuw_ == nullptr) {
      const int fout = errno;
      std::fclose(file_);
      file_ = nullptr;
      throw AanmaakFout(bestand_, fout);
    }
    schrijfBuffer_.resize(kBuffer);
    std::setvbuf(nieuw_, schrijfBuffer_.data(), _IOFBF, schrijfBuffer_.size());
    SchrijfKop(nieuw_);
  }
}

int Gegevens::Close() {
  if (file_ == nullptr) {
    return fout_;
  }
  if (modus_ == Modus::Toevoegen) {
    SchrijfKop(file_);
  } else if (modus_ == Modus::Bijwerken) {
    // Rows the pass did not get to (a cancel) go over unchanged.
    GegevensRij rij;
    while (Volgende(rij)) {
    }
    if (heeftHuidig_) {
      Schrijf(nieuw_, huidig_);
      heeftHuidig_ = false;
    }
    SchrijfKop(nieuw_);
    if (std::fclose(nieuw_) != 0 && fout_ == 0) {
      fout_ = errno != 0 ? errno : EIO;
    }
    nieuw_ = nullptr;
  }
  if (std::fclose(file_) != 0 && fout_ == 0) {
    fout_ = errno != 0 ? errno : EIO;
  }
  file_ = nullptr;
  if (modus_ == Modus::Bijwerken) {
    if (fout_ == 0 && std::rename(Schaduw().c_str(), bestand_.c_str()) != 0) {
      fout_ = errno;
    }
    std::remove(Schaduw().c_str());
  }
  return fout_;
}

void Gegevens::Schrijf(std::FILE* file, const GegevensRij& rij) {
  const std::size_t lengte = rij.Tekst.size() < kRegelBreedte ? rij.Tekst.size() : kRegelBreedte;
  char kop[kRijKop];
  const auto lengte16 = static_cast<std::uint16_t>(lengte);
  std::memcpy(kop, &rij.GegevensID, 4);
  kop[4] = static_cast<char>(rij.Verwijderen);
  std::memcpy(kop + 5, &lengte16, 2);
  if ((std::fwrite(kop, 1, kRijKop, file) != kRijKop ||
       std::fwrite(rij.Tekst.data(), 1, lengte, file) != lengte) &&
      fout_ == 0) {
    fout_ = errno != 0 ? errno : EIO;
  }
}

bool Gegevens::Lees(GegevensRij& rij) {
  char kop[kRijKop];
  if (std::fread(kop, 1, kRijKop, file_) != kRijKop) {
    return false;
  }
  std::uint16_t lengte = 0;
  std::memcpy(&rij.GegevensID, kop, 4);
  rij.Verwijderen = static_cast<std::uint8_t>(kop[4]);
  std::memcpy(&lengte, kop + 5, 2);
  rij.Tekst.resize(lengte);
  return std::fread(rij.Tekst.data(), 1, lengte, file_) == lengte;
}

void Gegevens::Voegtoe(GegevensRij& rij) {
  if (file_ == nullptr || modus_ != Modus::Toevoegen) {
    return;
  }
  rij.GegevensID = ++aantal_;
  Schrijf(file_, rij);
}

bool Gegevens::Volgende(GegevensRij& rij) {
  if (file_ == nullptr || modus_ == Modus::Toevoegen) {
    return false;
  }
  if (heeftHuidig_) {
    Schrijf(nieuw_, huidig_);
    heeftHuidig_ = false;
  }
  if (gelezen_ >= aantal_ || !Lees(rij)) {
    return false;
  }
  ++gelezen_;
  if (modus_ == Modus::Bijwerken) {
    huidig_ = rij;
    heeftHuidig_ = true;
  }
  return true;
}

void Gegevens::Bijwerken(const GegevensRij& rij) {
  if (heeftHuidig_) {
    huidig_.Tekst = rij.Tekst;
    KapAf(huidig_.Tekst, kRegelBreedte);
    huidig_.Verwijderen = rij.Verwijderen;
  }
}

bool Gegevens::Haal(std::uint32_t id, GegevensRij& rij) {
  if (file_ == nullptr || id == 0 || id > aantal_) {
    rij = GegevensRij{};
    return false;
  }
  std::fflush(file_);
  const long terug = std::ftell(file_);
  bool gevonden = false;
  if (std::fseek(file_, kKopGrootte, SEEK_SET) == 0) {
    while (Lees(rij)) {
      if (rij.GegevensID == id) {
        gevonden = true;
        break;
      }
    }
  }
  std::fseek(file_, terug, SEEK_SET);
  if (!gevonden) {
    rij = GegevensRij{};
  }
  return gevonden;
}

}  // namespace rivamo
