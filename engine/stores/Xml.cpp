/*
 * Helpers around expat. FoutVan and Afbreken turn the parser's place into an XmlFout. IsUtf16 and
 * Utf16Controle spot UTF-16 and check its surrogate pairs beside the parse. TotCtrlZ cuts input at
 * a Ctrl-Z. OnbekendeCodering gives expat a byte map for encodings it lacks. Utf16Controle needs
 * Begin on the file's first bytes, then Controleer on each block in file order, then Einde.
 */
#include "engine/stores/Xml.h"

#include <cstring>

#include "engine/Tekst.h"

namespace rivamo {

namespace {

// Windows programs write windows-1252, which expat does not know: it differs from ISO-8859-1 in
// 0x80-0x9F only. The five bytes Windows leaves undefined there stay the control characters of
// the same number, as Windows itself converts them.
constexpr int kWindows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsWindows1252(const XML_Char* naam) {
  return GelijkZonderHoofdletters(naam, "windows-1252") ||
         GelijkZonderHoofdletters(naam, "cp1252") || GelijkZonderHoofdletters(naam, "x-cp1252");
}

}  // namespace

XmlFout FoutVan(XML_Parser parser) {
  const XML_LChar* reden = XML_ErrorString(XML_GetErrorCode(parser));
  // Expat counts columns from 0, hence the +1.
  return {XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1,
          reden != nullptr ? reden : "out of memory"};
}

XmlFout Afbreken(XML_Parser parser, const char* reden) {
  XmlFout fout{XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1, reden};
  // The place is read before stopping; XML_FALSE makes the stop final, not resumable.
  XML_StopParser(parser, XML_FALSE);
  return fout;
}

bool IsUtf16(const void* begin, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(begin);
  // A zero byte in either of the first two places marks UTF-16 without a mark, as "<" is 3C 00
  // little-endian. Fewer than 2 bytes is never UTF-16.
  return n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF) || b[0] == 0 ||
                    b[1] == 0);
}

void Utf16Controle::Begin(const void* begin, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(begin);
  aan_ = IsUtf16(begin, n);
  // Big-endian by the FE FF mark or a leading zero, as "<" is 00 3C.
  groot_ = aan_ && ((b[0] == 0xFE && b[1] == 0xFF) || b[0] == 0);
}

XmlFout Utf16Controle::Fout() const {
  return {regel_, kolom_, "not well-formed (lone UTF-16 surrogate)"};
}

bool Utf16Controle::Controleer(const void* blok, std::size_t n, XmlFout& fout) {
  if (!aan_) {
    return true;
  }
  const auto* b = static_cast<const unsigned char*>(blok);
  for (std::size_t i = 0; i < n; ++i) {
    // A unit's first byte may end one block; it waits in byte_ for the next block.
    if (byte_ < 0) {
      byte_ = b[i];
      continue;
    }
    const unsigned eerste = static_cast<unsigned>(byte_);
    const unsigned eenheid = groot_ ? (eerste << 8 | b[i]) : (b[i] << 8 | eerste);
    byte_ = -1;
    const bool laag = eenheid >= 0xDC00 && eenheid <= 0xDFFF;
    // A low surrogate must follow a high one, and a high one must be followed by a low one; any
    // mismatch is a lone surrogate.
    if (hoog_ != laag) {
      fout = Fout();
      return false;
    }
    hoog_ = eenheid >= 0xD800 && eenheid <= 0xDBFF;
    if (eenheid == '\n') {
      ++regel_;
      kolom_ = 1;
    } else if (!laag) {
      ++kolom_;
    }
  }
  return true;
}

bool Utf16Controle::Einde(XmlFout& fout) const {
  if (aan_ && hoog_) {
    fout = Fout();
    return false;
  }
  return true;
}

bool TotCtrlZ(const void* blok, std::size_t& n) {
  const void* ctrlZ = std::memchr(blok, 26, n);
  if (ctrlZ == nullptr) {
    return false;
  }
  // A Ctrl-Z at offset 10 gives n = 10, dropping it and all after it.
  n = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - static_cast<const char*>(blok));
  return true;
}

// Expat's handler type asks for a pointer to data that may change.
// cppcheck-suppress constParameter
int OnbekendeCodering(void* ruim, const XML_Char* naam, XML_Encoding* info) {
  const bool windows = IsWindows1252(naam);
  if (!windows && ruim == nullptr) {
    return XML_STATUS_ERROR;
  }
  for (int i = 0; i < 256; ++i) {
    // Only bytes 0x80-0x9F of windows-1252 take the table; every other byte maps to itself. All
    // values are single characters, so no convert function is needed.
    info->map[i] = (windows && i >= 0x80 && i < 0xA0) ? kWindows1252[i - 0x80] : i;
  }
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

}  // namespace rivamo
