#include "engine/stores/VeiligBestand.h"

#include <cerrno>
#include <chrono>
#include <random>

#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {

// Temporary files are hidden (on Linux) and carry the program's name, so a user who sees one knows
// whose it is, and a later run finds those a killed run left.
constexpr std::string_view kTijdelijkBegin = ".rivamo-";
constexpr std::string_view kTijdelijkEind = ".tmp";

// Random characters, the last two of them a check of the others: on a volume that cannot hold
// the mark (FAT, exFAT) the name itself tells the program's files from a user's.
constexpr std::size_t kTijdelijkTekens = 10;
constexpr std::size_t kControleTekens = 2;
constexpr std::string_view kTekens = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string Controle(std::string_view willekeurig) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : willekeurig) {
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return {kTekens[h % kTekens.size()], kTekens[(h / kTekens.size()) % kTekens.size()]};
}

// As MaakTijdelijk names them; `gecontroleerd` tells whether the check holds too (names made
// before it was added lack it).
bool IsTijdelijkeNaam(std::string_view naam, bool& gecontroleerd) {
  if (naam.size() != kTijdelijkBegin.size() + kTijdelijkTekens + kTijdelijkEind.size() ||
      naam.substr(0, kTijdelijkBegin.size()) != kTijdelijkBegin ||
      naam.substr(naam.size() - kTijdelijkEind.size()) != kTijdelijkEind) {
    return false;
  }
  const std::string_view tekens = naam.substr(kTijdelijkBegin.size(), kTijdelijkTekens);
  const std::size_t willekeurig = kTijdelijkTekens - kControleTekens;
  gecontroleerd = Controle(tekens.substr(0, willekeurig)) == tekens.substr(willekeurig);
  return tekens.find_first_not_of(kTekens) == std::string_view::npos;
}

// A failure to make a file that says nothing of its name: the folder cannot be written at all.
bool GeenNaamFout(int fout) {
#ifdef EDQUOT
  if (fout == EDQUOT) {
    return true;
  }
#endif
  return fout == EACCES || fout == EROFS || fout == ENOSPC;
}

// Removes the temporary files in `map` that a run of this user left when it was killed.
void RuimAchtergelatenOp(const std::string& map) {
  VoorElkeNaam(map, [&map](const std::string& naam) {
    bool gecontroleerd = false;
    if (IsTijdelijkeNaam(naam, gecontroleerd)) {
      VerwijderAchtergelaten(PadIn(map, naam), gecontroleerd);
    }
  });
}

// Whether the folder `map` lists `naam` as it is written; true when the folder cannot be read, as
// a wrong guess there only costs a refusal.
bool Vermeld(const std::string& map, const std::string& naam) {
  bool vermeld = false;
  const bool gelezen =
      VoorElkeNaam(map, [&](const std::string& n) { vermeld = vermeld || n == naam; });
  return vermeld || !gelezen;
}

}  // namespace

bool ZelfdeBestand(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) {
    return false;
  }
  const Stempel sa = StempelVan(a);
  const Stempel sb = StempelVan(b);
  if (sa.nummer == 0 || sb.nummer == 0) {
    return false;  // one of them is not there, or cannot be looked at
  }
  if (sa.apparaat == sb.apparaat && sa.nummer == sb.nummer) {
    return true;
  }
  // Through a second mount of its folder (bindfs, a network share of a local disk) one file has
  // another device number, but keeps its number, size and time: taken for the same file, as a
  // wrong guess only costs a refusal.
  if (sa.nummer == sb.nummer && sa.grootte == sb.grootte && sa.gewijzigd == sb.gewijzigd) {
    return true;
  }
  // A volume that finds a name in another letter case or by its short name (FAT, exFAT, NTFS, a
  // Windows share) may give each spelling a number of its own (through FUSE it does). In one
  // folder, the same name is the same file; a name the folder does not list as it is written was
  // found by folding it, and is taken for the other when size and time agree.
  if (sa.grootte != sb.grootte || sa.gewijzigd != sb.gewijzigd) {
    return false;
  }
  const std::string mapA = MapVan(a);
  const std::string mapB = MapVan(b);
  if (mapA == a || mapB == b || !ZelfdeBestand(mapA, mapB)) {  // a root or "." has no folder
    return false;
  }
  const std::string naamA = NaamVan(a);
  const std::string naamB = NaamVan(b);
  return naamA == naamB || !Vermeld(mapA, naamA) || !Vermeld(mapB, naamB);
}

std::string VerbodenTeken(const std::string& doel) {
  const std::string naam = NaamVan(doel);
  if (naam == "." || naam == "..") {
    return {};
  }
  std::string teken;
  const std::size_t plek = naam.find_first_of(":?*\"<>|");
  if (plek != std::string::npos) {
    teken = naam.substr(plek, 1);
  } else if (!naam.empty() && (naam.back() == '.' || naam.back() == ' ')) {
    teken = naam.substr(naam.size() - 1);
  } else {
    return {};
  }
  // Windows forbids them on every volume, and a probe there would make a stream after ':'.
  if (kPadStijl == PadStijl::Windows) {
    return teken;
  }
  const std::string map = MapVan(doel);
  if (SoortVan(map) != Soort::Map) {
    return {};  // told when the new file is made
  }
  std::random_device bron;
  for (int poging = 0; poging < 10; ++poging) {
    std::string proef(kTijdelijkBegin);
    for (int i = 0; i < 8; ++i) {
      proef += kTekens[bron() % kTekens.size()];
    }
    // The character where the name has it: a dot or blank at the end must stay there.
    proef += plek != std::string::npos ? teken + std::string(kTijdelijkEind) : teken;
    const std::string pad = PadIn(map, proef);
    const int fd = MaakExclusief(pad, 0600);
    if (fd < 0) {
      if (errno == EEXIST) {
        continue;
      }
      return GeenNaamFout(errno) ? std::string() : teken;
    }
    Sluit(fd);
    // Made, but maybe under another name (the dot or blank dropped).
    if (Vermeld(map, proef)) {
      rivamo::Verwijder(pad);
      return {};
    }
    std::string zonder = proef;
    while (!zonder.empty() && (zonder.back() == '.' || zonder.back() == ' ')) {
      zonder.pop_back();
    }
    rivamo::Verwijder(PadIn(map, zonder));
    return teken;
  }
  return {};
}

int MaakWerkBestand(const std::string& pad, Opruimen* opruimen) {
  const auto maak = [&pad](std::string& /*gemaakt: listed already*/) {
    return MaakExclusief(pad, 0600);
  };
  std::string geen;
  const int fd = opruimen != nullptr ? opruimen->Maak(maak) : maak(geen);
  if (fd < 0) {
    throw errno == EEXIST ? VreemdBestandFout(pad) : AanmaakFout(pad, errno);
  }
  return fd;
}

std::size_t TijdelijkeNaamLengte() {
  return kTijdelijkBegin.size() + kTijdelijkTekens + kTijdelijkEind.size();
}

int MaakTijdelijk(const std::string& map, std::string& pad, Opruimen& opruimen, unsigned modus) {
  return opruimen.Maak([&](std::string& gemaakt) {
    const int fd = MaakTijdelijk(map, pad, modus);
    if (fd >= 0) {
      gemaakt = pad;
    }
    return fd;
  });
}

int MaakTijdelijk(const std::string& map, std::string& pad, unsigned modus) {
  RuimAchtergelatenOp(map);
  std::random_device bron;
  std::mt19937_64 gen(
      bron() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      ProcesNummer());
  for (int poging = 0; poging < 100; ++poging) {
    std::string willekeurig;
    for (std::size_t i = 0; i < kTijdelijkTekens - kControleTekens; ++i) {
      willekeurig += kTekens[gen() % kTekens.size()];
    }
    const std::string naam = std::string(kTijdelijkBegin) + willekeurig + Controle(willekeurig) +
                             std::string(kTijdelijkEind);
    pad = PadIn(map, naam);
    const int fd = MaakBezig(pad, modus);
    if (fd >= 0) {
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  errno = EEXIST;
  return -1;
}

void OpenTijdelijk::Maak(const std::string& map, Opruimen& opruimen) {
  Verwijder();
  fd_ = MaakTijdelijk(map, pad_, opruimen, 0600);
  if (fd_ < 0) {
    throw AanmaakFout(pad_.empty() ? map : pad_, errno);
  }
  opruimen_ = &opruimen;
}

void OpenTijdelijk::Verwijder() {
  if (fd_ < 0) {
    return;
  }
  Sluit(fd_);
  fd_ = -1;
  rivamo::Verwijder(pad_);
  opruimen_->Haal(pad_);
  pad_.clear();
}

int VoorbereidVervangen(int fd, const std::string& doel) {
  const int fout = NeemOver(doel, fd);
  return fout != 0 ? fout : Synchroniseer(fd);
}

std::string MapVan(const std::string& pad, PadStijl stijl) {
  const std::size_t station = StationLengte(pad, stijl);
  const std::size_t scheiding = LaatsteScheiding(pad, stijl);
  if (scheiding == std::string::npos) {
    return station == 0 ? "." : pad.substr(0, station);
  }
  // A root keeps its separator ("/", "C:\"): without it, it would be no folder or another one.
  return scheiding == station ? pad.substr(0, station + 1) : pad.substr(0, scheiding);
}

std::string NaamVan(const std::string& pad, PadStijl stijl) {
  const std::size_t scheiding = LaatsteScheiding(pad, stijl);
  return pad.substr(scheiding == std::string::npos ? StationLengte(pad, stijl) : scheiding + 1);
}

std::string PadIn(const std::string& map, const std::string& naam, PadStijl stijl) {
  if (map == ".") {
    return naam;
  }
  // On Windows a doubled separator begins a server's name ("\\server"): a root or a bare drive
  // takes the name as it is.
  if (stijl == PadStijl::Windows && !map.empty() &&
      (IsPadScheiding(map.back(), stijl) || map.size() == StationLengte(map, stijl))) {
    return map + naam;
  }
  return map + ScheidingVan(stijl) + naam;
}

}  // namespace rivamo
