#include "engine/stores/LineFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {
// A quarter megabyte: each pass's buffers are new memory, and on a virtual machine every page
// touched the first time costs more than the extra reads and writes of a smaller buffer.
constexpr std::size_t kLeesBuffer = std::size_t{256} << 10;
constexpr std::size_t kSchrijfBuffer = std::size_t{256} << 10;
constexpr char kCtrlZ = 26;
}  // namespace

LineReader::~LineReader() {
  Close();
}

void LineReader::Open(const std::string& pad) {
  Close();
  file_ = OpenVoorLezen(pad);
  if (file_ == nullptr) {
    throw OpenFout(pad, errno);
  }
  grootte_ = 0;
  GrootteVan(fileno(file_), grootte_);
  buffer_.resize(kLeesBuffer);
  pos_ = eind_ = 0;
  tab_ = ctrlZ_ = kOnbekend;
  gelezen_ = 0;
  klaar_ = false;
  overslaan_ = false;
}

void LineReader::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

bool LineReader::LeesBlok() {
  if (klaar_ || file_ == nullptr) {
    return false;
  }
  // A read error (a folder given as the file, say) ends the input like the end of the file.
  const std::size_t n = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  pos_ = 0;
  eind_ = n;
  gelezen_ += n;
  tab_ = ctrlZ_ = kOnbekend;
  if (n == 0) {
    klaar_ = true;
    return false;
  }
  return true;
}

// Where the next tab or Ctrl-Z of the buffer is from `pos_` on; both are rare, so each is looked
// up once per buffer and again only after it has been passed.
std::size_t LineReader::VolgendeTabOfCtrlZ() {
  const char* buffer = buffer_.data();
  if (tab_ == kOnbekend || tab_ < pos_) {
    const void* t = std::memchr(buffer + pos_, '\t', eind_ - pos_);
    tab_ = t != nullptr ? static_cast<std::size_t>(static_cast<const char*>(t) - buffer) : eind_;
  }
  if (ctrlZ_ == kOnbekend || ctrlZ_ < pos_) {
    const void* z = std::memchr(buffer + pos_, kCtrlZ, eind_ - pos_);
    ctrlZ_ = z != nullptr ? static_cast<std::size_t>(static_cast<const char*>(z) - buffer) : eind_;
  }
  return tab_ < ctrlZ_ ? tab_ : ctrlZ_;
}

// A full record skips the rest of its line: only its record end and a Ctrl-Z still count, so
// this looks for the record end's first character alone. True when the record end was passed;
// false at a Ctrl-Z or the buffer's end, with `vorigeEindTeken` telling whether the last byte
// passed was the record end's first.
bool LineReader::Overslaan(bool& vorigeEindTeken) {
  VolgendeTabOfCtrlZ();
  const char* buffer = buffer_.data();
  while (pos_ < ctrlZ_) {
    if (vorigeEindTeken && buffer[pos_] == '\n') {
      ++pos_;
      return true;
    }
    const void* e = std::memchr(buffer + pos_, eindTeken_, ctrlZ_ - pos_);
    if (e == nullptr) {
      pos_ = ctrlZ_;
      vorigeEindTeken = false;
      break;
    }
    pos_ = static_cast<std::size_t>(static_cast<const char*>(e) - buffer) + 1;
    vorigeEindTeken = true;
  }
  return false;
}

bool LineReader::Volgende(std::string_view& tekst, bool& doorEinde) {
  // Most records lie in the buffer whole, without tab or Ctrl-Z, and fit: they need no copy.
  if (!overslaan_ && (pos_ < eind_ || LeesBlok())) {
    const char* begin = buffer_.data() + pos_;
    const char* bijzonder = buffer_.data() + VolgendeTabOfCtrlZ();
    const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(bijzonder - begin));
    if (lf != nullptr) {
      const char* p = static_cast<const char*>(lf);
      if (p > begin && p[-1] == eindTeken_ && static_cast<std::size_t>(p - 1 - begin) <= breedte_) {
        tekst = std::string_view(begin, static_cast<std::size_t>(p - 1 - begin));
        doorEinde = false;
        tab_gezien_ = false;
        pos_ += static_cast<std::size_t>(p + 1 - begin);
        return true;
      }
    }
  }
  const bool gelezen = Volgende(record_, doorEinde);
  tekst = record_;
  return gelezen;
}

bool LineReader::Volgende(std::string& tekst, bool& doorEinde) {
  return Lees(tekst, doorEinde, false);
}

bool LineReader::Kop(std::string& tekst) {
  bool doorEinde = false;
  return Lees(tekst, doorEinde, true);
}

// Skips what `Kop` left of a cut record. False when the file ends (or a Ctrl-Z comes) first.
bool LineReader::SlaRestOver() {
  overslaan_ = false;
  bool vorigeEindTeken = overslaanEindTeken_;
  for (;;) {
    if (pos_ == eind_ && !LeesBlok()) {
      return false;
    }
    if (Overslaan(vorigeEindTeken)) {
      return true;
    }
    if (pos_ < eind_) {  // stopped at a Ctrl-Z
      klaar_ = true;
      pos_ = eind_;
      return false;
    }
  }
}

bool LineReader::SlaOverTot(std::string_view merk) {
  if (overslaan_ && !SlaRestOver()) {
    return false;
  }
  const auto wit = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
  std::size_t deels = 0;  // the buffer ended with this much of `merk`
  bool naMerk = false;    // ... or with all of it and white space after
  for (;;) {
    if (pos_ == eind_ && !LeesBlok()) {
      return false;
    }
    VolgendeTabOfCtrlZ();
    const char* buffer = buffer_.data();
    const std::string_view rest(buffer + pos_, ctrlZ_ - pos_);
    std::size_t zoek = 0;                     // where in `rest` the search goes on
    std::size_t na = std::string_view::npos;  // where in `rest` white space before ">" begins
    if (naMerk) {
      na = 0;
    } else if (deels > 0 && rest.substr(0, merk.size() - deels) == merk.substr(deels)) {
      na = merk.size() - deels;
    }
    naMerk = false;
    deels = 0;
    for (;;) {
      if (na == std::string_view::npos) {
        const std::size_t i = rest.find(merk, zoek);
        if (i == std::string_view::npos) {
          break;
        }
        na = i + merk.size();
        zoek = i + 1;
      }
      while (na < rest.size() && wit(rest[na])) {
        ++na;
      }
      if (na == rest.size()) {
        naMerk = ctrlZ_ == eind_;
        break;
      }
      if (rest[na] == '>') {
        // What follows the end tag up to its record end is read as a record of its own: empty
        // in the planner's layout, the rest of the line otherwise.
        pos_ += na + 1;
        return true;
      }
      na = std::string_view::npos;  // a longer name ("</trkseg>")
    }
    if (ctrlZ_ < eind_) {
      klaar_ = true;
      pos_ = eind_;
      return false;
    }
    if (!naMerk) {
      for (std::size_t k = std::min(merk.size() - 1, rest.size()); k > 0; --k) {
        if (rest.substr(rest.size() - k) == merk.substr(0, k)) {
          deels = k;
          break;
        }
      }
    }
    pos_ = eind_;
  }
}

namespace {

// A record as it is being read: its text, cut to `breedte`, and what the next byte needs to know.
struct Record {
  std::string& tekst;
  std::size_t breedte;
  std::size_t kolom = 0;         // characters in the record, the skipped ones included
  bool vorigeEindTeken = false;  // the last byte read was the first of the record end
  bool vorigeBewaard = false;    // ... and it is in `tekst`
  bool iets = false;             // a byte of the record was read

  // Plain bytes, none of them a line feed, tab or Ctrl-Z.
  void Gewoon(const char* begin, std::size_t n, char eindTeken) {
    const std::size_t al = tekst.size();
    if (al < breedte) {
      tekst.append(begin, std::min(n, breedte - al));
    }
    kolom += n;
    iets = true;
    vorigeEindTeken = begin[n - 1] == eindTeken;
    vorigeBewaard = al + n <= breedte;
  }
  // A tab: blanks up to the next multiple of 8.
  void Tab() {
    const std::size_t blanks = 8 - kolom % 8;
    if (tekst.size() < breedte) {
      tekst.append(std::min(blanks, breedte - tekst.size()), ' ');
    }
    kolom += blanks;
  }
  // A line feed that ends no record is a character of it.
  void Teken(char c) {
    if (tekst.size() < breedte) {
      tekst.push_back(c);
    }
    ++kolom;
  }
};

}  // namespace

bool LineReader::Lees(std::string& tekst, bool& doorEinde, bool uitstellen) {
  tekst.clear();
  doorEinde = false;
  tab_gezien_ = false;
  if (overslaan_ && !SlaRestOver()) {
    return false;
  }
  Record record{tekst, breedte_};
  for (;;) {
    if (pos_ == eind_ && !LeesBlok()) {
      doorEinde = record.iets;
      return record.iets;
    }
    // (A record end's first character that was the last one kept goes the normal way: it is
    // taken back off.)
    if (tekst.size() >= breedte_ && !(record.vorigeEindTeken && record.vorigeBewaard)) {
      if (uitstellen) {
        overslaan_ = true;
        overslaanEindTeken_ = record.vorigeEindTeken;
        return true;
      }
      if (Overslaan(record.vorigeEindTeken)) {
        return true;
      }
    }
    if (pos_ == eind_) {
      continue;
    }
    const char* begin = buffer_.data() + pos_;
    const char* einde = buffer_.data() + eind_;
    // Plain bytes go in a run at a time, up to the next line feed, tab or Ctrl-Z. The first byte
    // of the record end is plain until a line feed follows it.
    const char* bijzonder = buffer_.data() + VolgendeTabOfCtrlZ();
    const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(bijzonder - begin));
    const char* p = lf != nullptr ? static_cast<const char*>(lf) : bijzonder;
    if (p > begin) {
      record.Gewoon(begin, static_cast<std::size_t>(p - begin), eindTeken_);
      pos_ += static_cast<std::size_t>(p - begin);
    }
    if (p == einde) {
      continue;
    }
    const char c = *p;
    ++pos_;
    if (c == kCtrlZ) {
      klaar_ = true;
      pos_ = eind_;
      doorEinde = record.iets;
      return record.iets;
    }
    if (c == '\n' && record.vorigeEindTeken) {
      if (record.vorigeBewaard) {
        tekst.pop_back();
      }
      return true;
    }
    record.iets = true;
    record.vorigeEindTeken = false;
    if (c == '\t') {
      tab_gezien_ = true;
      record.Tab();
    } else {
      record.Teken(c);
    }
  }
}

LineWriter::~LineWriter() {
  Close();
}

void LineWriter::Open(NieuwBestand& bestand) {
  Close();
  fout_ = 0;
  fd_ = bestand.Open();
  bestand_ = &bestand;
  buffer_.resize(kSchrijfBuffer + kRegelBreedte + 2);
  lengte_ = 0;
}

void LineWriter::Voegtoe(std::string_view tekst) {
  if (fd_ < 0) {
    return;
  }
  tekst = bestand_->Regel(ZonderBlanks(tekst), bestand_->Lengte() + lengte_, aangevuld_);
  if (tekst.size() > kRegelBreedte) {
    // Longer than a record: written in full all the same, past the buffer.
    Leeg();
    Schrijf(tekst.data(), tekst.size());
    tekst = tekst.substr(tekst.size());
  }
  char* p = buffer_.data() + lengte_;
  if (!tekst.empty()) {  // an empty view may have no data at all
    std::memcpy(p, tekst.data(), tekst.size());
  }
  p[tekst.size()] = '\r';
  p[tekst.size() + 1] = '\n';
  lengte_ += tekst.size() + 2;
  if (lengte_ >= kSchrijfBuffer) {
    Leeg();
  }
}

void LineWriter::Leeg() {
  Schrijf(buffer_.data(), lengte_);
  lengte_ = 0;
}

void LineWriter::Schrijf(const char* data, std::size_t over) {
  if (fout_ != 0) {
    return;  // the file is broken already; it will not be put in place
  }
  fout_ = SchrijfAlles(fd_, data, over);
  if (fout_ == 0) {
    bestand_->Geschreven(over);
  }
}

int LineWriter::Close() {
  if (fd_ >= 0) {
    Leeg();
    fd_ = -1;  // the new file stays open for the next writer
    bestand_ = nullptr;
  }
  return fout_;
}

}  // namespace rivamo
