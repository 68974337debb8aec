#include "shell/Ini.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/stores/Bestandssysteem.h"
#include "engine/stores/VeiligBestand.h"
#include "shell/Utf16.h"

namespace rivamo {

namespace {

namespace fs = std::filesystem;

// Only the ASCII letters differ in case here, whatever the locale: names are compared once for
// every line of the file.
char Klein(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ZelfdeNaam(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Klein(a[i]) != Klein(b[i])) {
      return false;
    }
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && blank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// A line ends at LF, CR LF, or CR alone, as editors on every system save it.
constexpr std::string_view kRegelEindes = "\r\n";

// One line of the file: its text, its line end, where it begins and where the next one begins. A
// rewrite copies everything around the lines it changes as it was.
struct Regel {
  std::string_view tekst;
  std::string_view einde;
  std::size_t begin = 0;

  std::size_t EindeTekst() const { return begin + tekst.size(); }
  std::size_t Volgende() const { return EindeTekst() + einde.size(); }
  bool HeeftEinde() const { return !einde.empty(); }
};

Regel RegelVanaf(std::string_view inhoud, std::size_t begin) {
  const std::size_t eind = inhoud.find_first_of(kRegelEindes, begin);
  if (eind == std::string_view::npos) {
    return {inhoud.substr(begin), std::string_view(), begin};
  }
  const bool crlf = inhoud.compare(eind, 2, "\r\n") == 0;
  return {inhoud.substr(begin, eind - begin), inhoud.substr(eind, crlf ? 2 : 1), begin};
}

// The section name of a "[name]" line.
std::optional<std::string_view> Sectie(std::string_view regel) {
  regel = Trim(regel);
  if (regel.size() < 2 || regel.front() != '[') {
    return std::nullopt;
  }
  const std::size_t dicht = regel.find(']');
  if (dicht == std::string_view::npos) {
    return std::nullopt;
  }
  return Trim(regel.substr(1, dicht - 1));
}

// The key of a "key=value" line, and its value.
bool Sleutel(std::string_view regel, std::string_view& key, std::string_view& waarde) {
  const std::string_view kaal = Trim(regel);
  if (kaal.empty() || kaal.front() == ';') {
    return false;
  }
  const std::size_t is = regel.find('=');
  if (is == std::string_view::npos) {
    return false;
  }
  key = Trim(regel.substr(0, is));
  waarde = regel.substr(is + 1);
  return true;
}

bool IsKey(std::string_view regel, std::string_view key) {
  std::string_view k;
  std::string_view w;
  return Sleutel(regel, k, w) && ZelfdeNaam(k, key);
}

// Where a key goes: the first section of the name, the key's line in it, and the section's last
// line that is not blank (its own line when there is none).
struct Plek {
  bool sectie = false;
  std::optional<Regel> key;
  Regel laatste;
};

Plek Zoek(std::string_view inhoud, std::string_view sectie, std::string_view key) {
  Plek plek;
  bool binnen = false;
  for (std::size_t begin = 0; begin < inhoud.size();) {
    const Regel regel = RegelVanaf(inhoud, begin);
    begin = regel.Volgende();
    if (const auto naam = Sectie(regel.tekst)) {
      binnen = !plek.sectie && ZelfdeNaam(*naam, sectie);
      if (binnen) {
        plek.sectie = true;
        plek.laatste = regel;
      }
      continue;
    }
    if (!binnen) {
      continue;
    }
    if (IsKey(regel.tekst, key)) {
      plek.key = regel;
      break;
    }
    if (!Trim(regel.tekst).empty()) {
      plek.laatste = regel;
    }
  }
  return plek;
}

// How the file is saved: bytes read as UTF-8, UTF-8 after its byte-order mark, or UTF-16 after
// its mark (Notepad's "Unicode"). A rewrite saves it the same way, mark and all.
enum class Vorm { Kaal, Utf8, Utf16Le, Utf16Be };

std::string_view Merk(Vorm vorm) {
  switch (vorm) {
    case Vorm::Utf8:
      return "\xEF\xBB\xBF";
    case Vorm::Utf16Le:
      return "\xFF\xFE";
    case Vorm::Utf16Be:
      return "\xFE\xFF";
    case Vorm::Kaal:
      break;
  }
  return {};
}

Vorm VormVan(std::string_view bytes) {
  for (const Vorm vorm : {Vorm::Utf8, Vorm::Utf16Le, Vorm::Utf16Be}) {
    if (bytes.substr(0, Merk(vorm).size()) == Merk(vorm)) {
      return vorm;
    }
  }
  return Vorm::Kaal;
}

bool IsUtf16(Vorm vorm) {
  return vorm == Vorm::Utf16Le || vorm == Vorm::Utf16Be;
}

// The file's text in UTF-8, without its mark, and what a rewrite needs to save it as it was.
struct Tekst {
  Vorm vorm = Vorm::Kaal;
  std::string inhoud;
  // False for UTF-16 that is no text (half a surrogate pair, a byte left over): it is read with
  // U+FFFD in those places, but could not be saved back as it was, so it is not rewritten.
  bool terug = true;
  // Where the text of the file's first kLeesGrens bytes ends, when the file is longer.
  std::size_t grens = std::string::npos;
};

Tekst Ontcijfer(std::string bytes) {
  Tekst tekst;
  tekst.vorm = VormVan(bytes);
  const std::size_t merk = Merk(tekst.vorm).size();
  const bool langer = bytes.size() > Ini::kLeesGrens;
  std::size_t grens = Ini::kLeesGrens - merk;
  if (IsUtf16(tekst.vorm)) {
    tekst.terug = Utf16NaarUtf8(std::string_view(bytes).substr(merk), tekst.vorm == Vorm::Utf16Be,
                                tekst.inhoud, grens);
  } else {
    bytes.erase(0, merk);
    tekst.inhoud = std::move(bytes);
  }
  if (langer) {
    tekst.grens = grens;
  }
  return tekst;
}

// The part of the file that keys are looked for in: the whole lines within its first MiB.
std::string_view Zoekdeel(const Tekst& tekst) {
  const std::string_view inhoud = tekst.inhoud;
  const std::size_t grens = tekst.grens;
  if (grens >= inhoud.size()) {
    return inhoud;
  }
  std::size_t einde =
      grens == 0 ? std::string_view::npos : inhoud.find_last_of(kRegelEindes, grens - 1);
  // A CR whose LF lies past the limit: that line ends past it.
  if (einde != std::string_view::npos && einde + 1 == grens &&
      inhoud.compare(einde, 2, "\r\n") == 0) {
    einde = einde == 0 ? std::string_view::npos : inhoud.find_last_of(kRegelEindes, einde - 1);
  }
  return inhoud.substr(0, einde == std::string_view::npos ? 0 : einde + 1);
}

#ifdef _WIN32
constexpr std::string_view kRegelEinde = "\r\n";
#else
constexpr std::string_view kRegelEinde = "\n";
#endif

// Vreemd: a regular file that is not the user's own (VanAnderen): neither read nor written.
enum class Staat { Ontbreekt, Gewoon, GeenGewoonBestand, Onleesbaar, Vreemd };

// Opens the file for reading, a link followed. On Linux without blocking: a FIFO put in the
// file's place meanwhile neither hangs the open nor gets read. Windows takes the name in UTF-16,
// the path's own form, so no name is lost to the ANSI code page, and reads bytes as they are only
// in binary mode.
int OpenLezen(const fs::path& pad) {
#ifdef _WIN32
  return ::_wopen(pad.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
  return ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
}

// The path with the name the file or folder has in its folder. Windows finds a name in any letter
// case by itself; the file is rewritten under, and told about by, the name it has.
fs::path EigenNaam(const fs::path& pad) {
#ifdef _WIN32
  WIN32_FIND_DATAW gevonden{};
  const HANDLE zoek = ::FindFirstFileExW(pad.c_str(), FindExInfoBasic, &gevonden,
                                         FindExSearchNameMatch, nullptr, 0);
  if (zoek == INVALID_HANDLE_VALUE) {
    return pad;
  }
  ::FindClose(zoek);
  return pad.parent_path() / gevonden.cFileName;
#else
  return pad;
#endif
}

// A file opened for reading, closed when it goes.
class Geopend {
 public:
  explicit Geopend(const fs::path& pad) {
    std::error_code fout;
    const fs::file_status soort = fs::status(pad, fout);
    if (fout) {
      // A link that leads nowhere (or in a circle) is there, but it is no file.
      std::error_code linkFout;
      if (fs::exists(fs::symlink_status(pad, linkFout))) {
        staat_ = Staat::GeenGewoonBestand;
      } else {
        staat_ = soort.type() == fs::file_type::not_found ? Staat::Ontbreekt : Staat::Onleesbaar;
      }
      return;
    }
    // Anything else is not even opened: opening a device may already do something.
    if (!fs::is_regular_file(soort)) {
      staat_ = Staat::GeenGewoonBestand;
      return;
    }
    // Checked again once open: something else may have been put in its place meanwhile.
    fd_ = OpenLezen(pad);
    if (fd_ < 0) {
      staat_ = errno == ENOENT ? Staat::Ontbreekt : Staat::Onleesbaar;
      return;
    }
    std::uint64_t grootte = 0;
    if (!GrootteVan(fd_, grootte)) {
      staat_ = Staat::GeenGewoonBestand;
      return;
    }
    staat_ = VanAnderen(fd_) ? Staat::Vreemd : Staat::Gewoon;
    grootte_ = static_cast<std::size_t>(grootte);
  }
  ~Geopend() {
    if (fd_ >= 0) {
      Sluit(fd_);
    }
  }
  Geopend(const Geopend&) = delete;
  Geopend& operator=(const Geopend&) = delete;

  Staat Soort() const { return staat_; }

  // At most `grens` bytes from the start; false on a read error.
  bool Lees(std::size_t grens, std::string& inhoud) const {
    // Read straight into place, sized by the file; a file that grows meanwhile makes room.
    inhoud.resize(std::min(grens, grootte_ + 1));
    std::size_t gelezen = 0;
    for (;;) {
      if (gelezen == inhoud.size()) {
        if (gelezen == grens) {
          break;
        }
        inhoud.resize(std::min(grens, std::max(gelezen * 2, std::size_t{1} << 16)));
      }
      const std::int64_t n = LeesOp(fd_, &inhoud[gelezen], inhoud.size() - gelezen, gelezen);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        inhoud.resize(gelezen);
        return n == 0;
      }
      gelezen += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  Staat staat_ = Staat::Ontbreekt;
  int fd_ = -1;
  std::size_t grootte_ = 0;
};

// The whole file, or nothing when it is missing. False when it cannot be read or is no regular
// file, so that it is left alone.
bool LeesHeel(const fs::path& pad, Tekst& tekst) {
  const Geopend bestand(pad);
  if (bestand.Soort() == Staat::Ontbreekt) {
    return true;
  }
  try {
    std::string bytes;
    if (bestand.Soort() != Staat::Gewoon || !bestand.Lees(bytes.max_size(), bytes)) {
      return false;
    }
    tekst = Ontcijfer(std::move(bytes));
    return true;
  } catch (const std::bad_alloc&) {
    return false;  // too big to rewrite: left as it is
  } catch (const std::length_error&) {
    return false;
  }
}

bool SchrijfBytes(const fs::path& pad, const std::vector<std::string_view>& delen) {
  // Written beside the file under a name of its own and put in its place, so a failed write never
  // leaves half a file, and a link planted in a shared folder is never written through.
  std::string nieuw;
  const int fd = MaakTijdelijk(MapVan(pad.u8string()), nieuw);
  if (fd < 0) {
    return false;
  }
  int fout = 0;
  for (const std::string_view deel : delen) {
    if (fout == 0) {
      fout = SchrijfAlles(fd, deel.data(), deel.size());
    }
  }
  if (fout == 0) {
    fout = VoorbereidVervangen(fd, pad.u8string());
  }
  if (fout == 0) {
    fout = Hernoem(nieuw, pad.u8string());
  }
  if (fout != 0) {
    Sluit(fd);
    Verwijder(nieuw);
    return false;
  }
  HaalMerkWeg(fd);
  const int sluitFout = Sluit(fd);
  return sluitFout == 0 && SynchroniseerMap(MapVan(pad.u8string())) == 0;
}

// The file's new text, `stukken` in a row, saved in the form the file was in, mark first. False,
// and the file not written at all, when that would not keep the rest of it as it was: the file
// could not be saved back as it was, or the new text is no UTF-8 for a UTF-16 file.
bool SchrijfInhoud(const fs::path& pad, const Tekst& was,
                   const std::vector<std::string_view>& stukken) {
  if (!was.terug) {
    return false;
  }
  if (!IsUtf16(was.vorm)) {
    std::vector<std::string_view> delen = {Merk(was.vorm)};
    delen.insert(delen.end(), stukken.begin(), stukken.end());
    return SchrijfBytes(pad, delen);
  }
  std::string bytes(Merk(was.vorm));
  for (const std::string_view stuk : stukken) {
    if (!Utf8NaarUtf16(stuk, was.vorm == Vorm::Utf16Be, bytes)) {
      return false;
    }
  }
  return SchrijfBytes(pad, {bytes});
}

}  // namespace

Ini::Ini(std::string naam, fs::path map) : naam_(std::move(naam)), map_(std::move(map)) {}

fs::path Ini::Pad() const {
  // The name as written needs no search; a folder of many files would be read for every key.
  std::error_code fout;
  const fs::path zoals = map_ / fs::u8path(naam_);
  if (fs::is_regular_file(zoals, fout)) {
    return EigenNaam(zoals);
  }
  // Something else of the name is only found to be told about and left alone.
  std::optional<fs::path> ander;
  for (fs::directory_iterator it(map_, fout), einde; !fout && it != einde; it.increment(fout)) {
    if (!ZelfdeNaam(it->path().filename().u8string(), naam_)) {
      continue;
    }
    std::error_code soort;
    if (it->is_regular_file(soort)) {
      return it->path();
    }
    if (!ander) {
      ander = it->path();
    }
  }
  if (fs::exists(fs::symlink_status(zoals, fout))) {
    return EigenNaam(zoals);
  }
  return ander.value_or(zoals);
}

bool Ini::NietEigen() const {
  return Geopend(Pad()).Soort() == Staat::Vreemd;
}

bool Ini::GeenGewoonBestand() const {
  return Geopend(Pad()).Soort() == Staat::GeenGewoonBestand;
}

std::string Ini::Lees(std::string_view sectie, std::string_view key,
                      std::string_view standaard) const {
  const Geopend bestand(Pad());
  std::string bytes;
  // The character past the limit (a UTF-16 unit) tells whether the last line read is whole.
  if (bestand.Soort() != Staat::Gewoon || !bestand.Lees(kLeesGrens + 2, bytes)) {
    return std::string(standaard);
  }
  const Tekst tekst = Ontcijfer(std::move(bytes));
  const Plek plek = Zoek(Zoekdeel(tekst), sectie, key);
  if (!plek.key) {
    return std::string(standaard);
  }
  std::string_view naam;
  std::string_view waarde;
  Sleutel(plek.key->tekst, naam, waarde);
  waarde = Trim(waarde);
  if (waarde.size() >= 2 && (waarde.front() == '"' || waarde.front() == '\'') &&
      waarde.back() == waarde.front()) {
    waarde = waarde.substr(1, waarde.size() - 2);
  }
  return std::string(waarde.substr(0, kWaardeBreedte));
}

long Ini::LeesGetal(std::string_view sectie, std::string_view key, long standaard) const {
  const std::string tekst = Lees(sectie, key, std::to_string(standaard));
  std::size_t i = 0;
  bool negatief = false;
  if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
    negatief = tekst[i] == '-';
    ++i;
  }
  unsigned long getal = 0;
  for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
    getal = getal * 10 + static_cast<unsigned long>(tekst[i] - '0');
    getal &= 0xFFFFFFFFul;  // wraps like a 32-bit number instead of overflowing
  }
  const long waarde = static_cast<long>(getal);
  return negatief ? -waarde : waarde;
}

bool Ini::Schrijf(std::string_view sectie, std::string_view key, std::string_view waarde) {
  const fs::path pad = Pad();
  Tekst tekst;
  if (!LeesHeel(pad, tekst)) {
    return false;
  }
  const std::string_view inhoud = tekst.inhoud;
  // New lines end like the file's first line; in a file without one, as the system's own text
  // files do.
  const Regel eerste = RegelVanaf(inhoud, 0);
  const std::string_view einde = eerste.HeeftEinde() ? eerste.einde : kRegelEinde;
  const std::string nieuw = std::string(key) + "=" + std::string(waarde);
  // Looked for in the part that reading looks in: a key's line past it is never read back.
  const Plek plek = Zoek(Zoekdeel(tekst), sectie, key);
  if (plek.key) {
    return SchrijfInhoud(
        pad, tekst,
        {inhoud.substr(0, plek.key->begin), nieuw, inhoud.substr(plek.key->EindeTekst())});
  }
  if (plek.sectie) {
    const Regel& na = plek.laatste;
    return SchrijfInhoud(
        pad, tekst,
        {inhoud.substr(0, na.Volgende()), na.HeeftEinde() ? std::string_view() : einde, nieuw,
         einde, inhoud.substr(na.Volgende())});
  }
  const bool open = !inhoud.empty() && kRegelEindes.find(inhoud.back()) == std::string_view::npos;
  const std::string kop = "[" + std::string(sectie) + "]";
  return SchrijfInhoud(pad, tekst,
                       {inhoud, open ? einde : std::string_view(), kop, einde, nieuw, einde});
}

bool Ini::Verwijder(std::string_view sectie, std::string_view key) {
  const fs::path pad = Pad();
  Tekst tekst;
  if (!LeesHeel(pad, tekst)) {
    return false;
  }
  std::string& heel = tekst.inhoud;
  // Every line of the key goes, in every section of that name: afterwards the file holds none.
  // The lines that stay move up in place, so a file of many such lines costs one pass.
  const std::string_view inhoud = heel;
  std::size_t vanaf = 0;  // the first line kept since the last one that went
  std::size_t tot = 0;    // the end of what is kept, at the front
  bool weg = false;
  bool binnen = false;
  for (std::size_t begin = 0; begin < inhoud.size();) {
    const Regel regel = RegelVanaf(inhoud, begin);
    begin = regel.Volgende();
    if (const auto naam = Sectie(regel.tekst)) {
      binnen = ZelfdeNaam(*naam, sectie);
    } else if (binnen && IsKey(regel.tekst, key)) {
      std::char_traits<char>::move(&heel[tot], &heel[vanaf], regel.begin - vanaf);
      tot += regel.begin - vanaf;
      vanaf = regel.Volgende();
      weg = true;
    }
  }
  if (!weg) {
    return true;
  }
  return SchrijfInhoud(pad, tekst, {inhoud.substr(0, tot), inhoud.substr(vanaf)});
}

}  // namespace rivamo
