#include "engine/stores/LineFile.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

#include "engine/Tekst.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {
constexpr std::size_t kLeesBuffer = std::size_t{1} << 20;
constexpr std::size_t kSchrijfBuffer = std::size_t{1} << 20;
constexpr char kCtrlZ = 26;
}  // namespace

LineReader::~LineReader() {
  Close();
}

void LineReader::Open(const std::string& pad) {
  Close();
  file_ = std::fopen(pad.c_str(), "rb");
  if (file_ == nullptr) {
    throw OpenFout(pad, errno);
  }
  struct stat st {};
  grootte_ = (fstat(fileno(file_), &st) == 0 && S_ISREG(st.st_mode))
                 ? static_cast<std::uint64_t>(st.st_size)
                 : 0;
  buffer_.resize(kLeesBuffer);
  pos_ = eind_ = 0;
  gelezen_ = 0;
  klaar_ = false;
}

void LineReader::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

bool LineReader::Vul() {
  if (klaar_ || file_ == nullptr) {
    return false;
  }
  // A read error (a folder given as the file, say) ends the input like the end of the file.
  const std::size_t n = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  pos_ = 0;
  eind_ = n;
  gelezen_ += n;
  if (n == 0) {
    klaar_ = true;
    return false;
  }
  return true;
}

bool LineReader::Volgende(std::string& tekst, bool& doorEinde) {
  tekst.clear();
  doorEinde = false;
  std::size_t kolom = 0;         // characters in the record, the skipped ones included
  bool vorigeEindTeken = false;  // the last byte read was the first of the record end
  bool vorigeBewaard = false;    // ... and it is in `tekst`
  bool iets = false;
  for (;;) {
    if (pos_ == eind_ && !Vul()) {
      doorEinde = iets;
      return iets;
    }
    const char* begin = buffer_.data() + pos_;
    const char* einde = buffer_.data() + eind_;
    const char* p = begin;
    // Plain bytes go in a run at a time; the loop stops at the few bytes with a rule of their own.
    while (p < einde) {
      const char c = *p;
      if (c == '\n' || c == '\t' || c == kCtrlZ || c == eindTeken_) {
        break;
      }
      ++p;
    }
    if (p > begin) {
      const std::size_t n = static_cast<std::size_t>(p - begin);
      if (tekst.size() < kRegelBreedte) {
        const std::size_t ruimte = kRegelBreedte - tekst.size();
        tekst.append(begin, n < ruimte ? n : ruimte);
      }
      kolom += n;
      iets = true;
      vorigeEindTeken = false;
      pos_ += n;
    }
    if (p == einde) {
      continue;
    }
    const char c = *p;
    ++pos_;
    if (c == kCtrlZ) {
      klaar_ = true;
      pos_ = eind_;
      doorEinde = iets;
      return iets;
    }
    if (c == '\n' && vorigeEindTeken) {
      if (vorigeBewaard) {
        tekst.pop_back();
      }
      return true;
    }
    iets = true;
    if (c == '\t') {
      const std::size_t blanks = 8 - kolom % 8;
      for (std::size_t i = 0; i < blanks && tekst.size() < kRegelBreedte; ++i) {
        tekst.push_back(' ');
      }
      kolom += blanks;
      vorigeEindTeken = false;
      continue;
    }
    vorigeEindTeken = (c == eindTeken_);
    vorigeBewaard = tekst.size() < kRegelBreedte;
    if (vorigeBewaard) {
      tekst.push_back(c);
    }
    ++kolom;
  }
}

LineWriter::~LineWriter() {
  Close();
}

void LineWriter::Open(const std::string& pad) {
  Close();
  fout_ = 0;
  struct stat st {};
  const bool bestond = ::stat(pad.c_str(), &st) == 0;
  file_ = std::fopen(pad.c_str(), "ab");
  if (file_ == nullptr) {
    const int fout = errno;
    throw bestond ? OpenFout(pad, fout) : AanmaakFout(pad, fout);
  }
  buffer_.resize(kSchrijfBuffer);
  std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
}

void LineWriter::Voegtoe(std::string_view tekst) {
  if (file_ == nullptr) {
    return;
  }
  tekst = ZonderBlanks(tekst);
  if ((std::fwrite(tekst.data(), 1, tekst.size(), file_) != tekst.size() ||
       std::fwrite("\r\n", 1, 2, file_) != 2) &&
      fout_ == 0) {
    fout_ = errno != 0 ? errno : EIO;
  }
}

int LineWriter::Close() {
  if (file_ != nullptr) {
    if (std::fclose(file_) != 0 && fout_ == 0) {
      fout_ = errno != 0 ? errno : EIO;
    }
    file_ = nullptr;
  }
  return fout_;
}

}  // namespace rivamo
