/*
 * Reads and edits an INI file by holding it as a list of lines, each with its own line ending, and
 * rebuilding the text from that list. Every public call first finds the file through Pad and reads
 * it whole. It splits the text with Regels and then locates the section and key with Zoek, or with
 * a similar scan in Verwijder. Nothing is kept between calls, so each call sees the file as it is
 * on disk. Changes go through SchrijfInhoud, which writes a sibling file and renames it over the
 * original.
 */
#include "platform/Ini.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace rivamo {

namespace {

// Lengths must match first; then each byte is compared after std::tolower.
bool ZelfdeNaam(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  // Only space, tab, CR and LF count as blanks; other control characters stay.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && blank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// One line of the file with its own line end, so a rewrite leaves it exactly as it was.
struct Regel {
  std::string tekst;
  std::string einde;
};

// Splits at each LF, and a CR just before the LF moves into the line's ending: "a\r\nb" gives
// {"a","\r\n"} and {"b",""}. Only the last line can have an empty ending, and empty input gives no
// lines.
std::vector<Regel> Regels(const std::string& inhoud) {
  std::vector<Regel> regels;
  std::size_t begin = 0;
  while (begin < inhoud.size()) {
    std::size_t lf = inhoud.find('\n', begin);
    if (lf == std::string::npos) {
      regels.push_back({inhoud.substr(begin), ""});
      break;
    }
    std::size_t eind = lf;
    if (eind > begin && inhoud[eind - 1] == '\r') {
      --eind;
    }
    regels.push_back({inhoud.substr(begin, eind - begin), inhoud.substr(eind, lf + 1 - eind)});
    begin = lf + 1;
  }
  return regels;
}

// The section name of a "[name]" line.
std::optional<std::string_view> Sectie(std::string_view regel) {
  // After trimming, '[' must come first; the name runs to the first ']' and is trimmed itself, so
  // "[ Algemeen ] x" gives "Algemeen". "[x" without ']' is no section.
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
  // A trimmed line starting with ';' is a comment. The key is trimmed, but the value is kept raw
  // so that Lees can trim and unquote it; "=x" still counts, with an empty key.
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

std::optional<std::string> LeesInhoud(const std::filesystem::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Finds the key's line: `sectieRegel` is the section's line (or -1), `keyRegel` the key's.
void Zoek(const std::vector<Regel>& regels, std::string_view sectie, std::string_view key,
          long& sectieRegel, long& keyRegel, long& laatsteInSectie) {
  // Only the first section of that name counts: a later one with the same name sets binnen to
  // false. The first matching key wins. laatsteInSectie ends on the section's last non-blank line,
  // comments included, or on its header.
  sectieRegel = keyRegel = laatsteInSectie = -1;
  bool binnen = false;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    if (const auto naam = Sectie(regels[i].tekst)) {
      binnen = ZelfdeNaam(*naam, sectie) && sectieRegel < 0;
      if (binnen) {
        sectieRegel = laatsteInSectie = static_cast<long>(i);
      }
      continue;
    }
    if (!binnen) {
      continue;
    }
    std::string_view k;
    std::string_view w;
    if (!Trim(regels[i].tekst).empty()) {
      laatsteInSectie = static_cast<long>(i);
    }
    if (Sleutel(regels[i].tekst, k, w) && ZelfdeNaam(k, key) && keyRegel < 0) {
      keyRegel = static_cast<long>(i);
    }
  }
}

bool SchrijfInhoud(const std::filesystem::path& pad, const std::vector<Regel>& regels) {
  std::string inhoud;
  for (const Regel& r : regels) {
    inhoud += r.tekst + r.einde;
  }
  // Written beside the file and put in its place, so a failed write never leaves half a file.
  const std::filesystem::path nieuw = pad.string() + ".new";
  {
    std::ofstream uit(nieuw, std::ios::binary | std::ios::trunc);
    uit << inhoud;
    uit.flush();
    // A failed open or write leaves the stream failed; the partial .new file is then removed and
    // the original is left untouched.
    if (!uit) {
      std::error_code fout;
      std::filesystem::remove(nieuw, fout);
      return false;
    }
  }
  std::error_code fout;
  // rename replaces the existing file; if it fails, the .new copy is removed and the original
  // stays.
  std::filesystem::rename(nieuw, pad, fout);
  if (fout) {
    std::filesystem::remove(nieuw, fout);
    return false;
  }
  return true;
}

}  // namespace

Ini::Ini(std::string naam, std::filesystem::path map)
    : naam_(std::move(naam)), map_(std::move(map)) {}

std::filesystem::path Ini::Pad() const {
  // The name as written needs no search; a folder of many files would be read for every key.
  std::error_code fout;
  const std::filesystem::path zoals = map_ / naam_;
  if (std::filesystem::is_regular_file(zoals, fout)) {
    return zoals;
  }
  // The folder is scanned for a regular file whose name matches without regard to case, so
  // "rivamo.ini" is found for "Rivamo.INI". When there is none, or the folder cannot be read, the
  // name as given comes back, and Schrijf creates the file there.
  for (std::filesystem::directory_iterator it(map_, fout), einde; !fout && it != einde;
       it.increment(fout)) {
    const std::string naam = it->path().filename().string();
    if (ZelfdeNaam(naam, naam_) && it->is_regular_file(fout)) {
      return it->path();
    }
  }
  return zoals;
}

std::string Ini::Lees(std::string_view sectie, std::string_view key,
                      std::string_view standaard) const {
  const std::optional<std::string> inhoud = LeesInhoud(Pad());
  if (!inhoud) {
    return std::string(standaard);
  }
  const std::vector<Regel> regels = Regels(*inhoud);
  long s = 0;
  long k = 0;
  long l = 0;
  Zoek(regels, sectie, key, s, k, l);
  if (k < 0) {
    return std::string(standaard);
  }
  std::string_view naam;
  std::string_view waarde;
  Sleutel(regels[static_cast<std::size_t>(k)].tekst, naam, waarde);
  waarde = Trim(waarde);
  // After trimming, one matching pair of single or double quotes is stripped: "\"a b\"" gives "a
  // b", while "\"a'" keeps both characters.
  if (waarde.size() >= 2 && (waarde.front() == '"' || waarde.front() == '\'') &&
      waarde.back() == waarde.front()) {
    waarde = waarde.substr(1, waarde.size() - 2);
  }
  // The cut to 1023 characters comes after unquoting, so it can leave a trailing tab or blank that
  // the next read trims.
  return std::string(waarde.substr(0, kWaardeBreedte));
}

long Ini::LeesGetal(std::string_view sectie, std::string_view key, long standaard) const {
  // The default goes in as text and is parsed back the same way, so a missing key returns
  // standaard when its magnitude fits in 32 bits.
  const std::string tekst = Lees(sectie, key, std::to_string(standaard));
  std::size_t i = 0;
  bool negatief = false;
  // One sign is allowed, then digits up to the first non-digit: "12ab" reads 12, while "abc" and
  // "-" read 0.
  if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
    negatief = tekst[i] == '-';
    ++i;
  }
  unsigned long getal = 0;
  for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
    getal = getal * 10 + static_cast<unsigned long>(tekst[i] - '0');
    getal &= 0xFFFFFFFFul;  // wraps like a 32-bit number instead of overflowing
  }
  // Only the low 32 bits survive: "4294967297" reads 1.
  const long waarde = static_cast<long>(getal);
  return negatief ? -waarde : waarde;
}

bool Ini::Schrijf(std::string_view sectie, std::string_view key, std::string_view waarde) {
  const std::filesystem::path pad = Pad();
  std::vector<Regel> regels = Regels(LeesInhoud(pad).value_or(""));
  // New lines copy the first line's ending: CRLF when the first line ends in CRLF, otherwise LF,
  // and LF for a new file.
  const std::string einde =
      (!regels.empty() && regels.front().einde == "\r\n") ? "\r\n" : std::string("\n");
  const std::string nieuw = std::string(key) + "=" + std::string(waarde);
  long s = 0;
  long k = 0;
  long laatste = 0;
  Zoek(regels, sectie, key, s, k, laatste);
  if (k >= 0) {
    // The whole line is replaced, so any spacing around '=' goes; its line ending stays.
    regels[static_cast<std::size_t>(k)].tekst = nieuw;
  } else if (s >= 0) {
    // The new key goes right after the section's last non-blank line, so blank lines before the
    // next section stay below it. A last line without an ending gets one first, so the two lines
    // do not merge.
    Regel& na = regels[static_cast<std::size_t>(laatste)];
    if (na.einde.empty()) {
      na.einde = einde;
    }
    regels.insert(regels.begin() + laatste + 1, Regel{nieuw, einde});
  } else {
    // Without the section, a new section with the key is appended at the end of the file.
    if (!regels.empty() && regels.back().einde.empty()) {
      regels.back().einde = einde;
    }
    regels.push_back({"[" + std::string(sectie) + "]", einde});
    regels.push_back({nieuw, einde});
  }
  return SchrijfInhoud(pad, regels);
}

bool Ini::Verwijder(std::string_view sectie, std::string_view key) {
  const std::filesystem::path pad = Pad();
  const std::optional<std::string> inhoud = LeesInhoud(pad);
  if (!inhoud) {
    // A file that cannot be read holds no key, so the removal counts as done.
    return true;
  }
  // Every line of the key goes, in every section of that name: afterwards the file holds none.
  std::vector<Regel> regels = Regels(*inhoud);
  const std::size_t voor = regels.size();
  bool binnen = false;
  for (std::size_t i = 0; i < regels.size();) {
    if (const auto naam = Sectie(regels[i].tekst)) {
      // Unlike Zoek, this scan covers every section of that name, not only the first.
      binnen = ZelfdeNaam(*naam, sectie);
      ++i;
      continue;
    }
    std::string_view k;
    std::string_view w;
    if (binnen && Sleutel(regels[i].tekst, k, w) && ZelfdeNaam(k, key)) {
      // After an erase, i stays put, because the next line has moved into position i.
      regels.erase(regels.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // The file is rewritten only when a line was removed; false comes back only when that rewrite
  // fails.
  return regels.size() == voor || SchrijfInhoud(pad, regels);
}

}  // namespace rivamo
