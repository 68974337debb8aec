/*
 * Converts between UTF-16 bytes in either byte order and UTF-8. Decoding is lenient: a broken unit
 * becomes U+FFFD and the result reports it, and a byte position in the input is mapped to its
 * position in the output. Encoding is strict and stops at the first invalid sequence.
 */
#include "shell/Utf16.h"

#include <cstdint>

namespace rivamo {

namespace {

// U+FFFD, the replacement character.
constexpr std::uint32_t kVervanging = 0xFFFD;

// High (leading) surrogates are 0xD800 to 0xDBFF, low (trailing) ones 0xDC00 to 0xDFFF.
bool IsHoog(std::uint32_t eenheid) {
  return eenheid >= 0xD800 && eenheid < 0xDC00;
}

bool IsLaag(std::uint32_t eenheid) {
  return eenheid >= 0xDC00 && eenheid < 0xE000;
}

// Example: U+00E9 takes the two-byte form, 0xC3 0xA9.
void VoegUtf8Toe(std::uint32_t teken, std::string& tekst) {
  const auto byte = [&tekst](std::uint32_t b) { tekst += static_cast<char>(b); };
  if (teken < 0x80) {
    byte(teken);
  } else if (teken < 0x800) {
    byte(0xC0 | teken >> 6);
    byte(0x80 | (teken & 0x3F));
  } else if (teken < 0x10000) {
    byte(0xE0 | teken >> 12);
    byte(0x80 | (teken >> 6 & 0x3F));
    byte(0x80 | (teken & 0x3F));
  } else {
    byte(0xF0 | teken >> 18);
    byte(0x80 | (teken >> 12 & 0x3F));
    byte(0x80 | (teken >> 6 & 0x3F));
    byte(0x80 | (teken & 0x3F));
  }
}

// `grootEerst` puts the high byte first (big-endian).
void VoegEenheidToe(std::uint32_t eenheid, bool grootEerst, std::string& bytes) {
  const char hoog = static_cast<char>(eenheid >> 8);
  const char laag = static_cast<char>(eenheid & 0xFF);
  bytes += grootEerst ? hoog : laag;
  bytes += grootEerst ? laag : hoog;
}

}  // namespace

bool Utf16NaarUtf8(std::string_view bytes, bool grootEerst, std::string& tekst, std::size_t& plek) {
  const auto eenheid = [bytes, grootEerst](std::size_t i) {
    const auto eerste = static_cast<unsigned char>(bytes[i]);
    const auto tweede = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<std::uint32_t>(grootEerst ? eerste << 8 | tweede : tweede << 8 | eerste);
  };
  // `plek` is reused as the output; npos marks that the given byte position has not been reached
  // yet.
  const std::size_t bytePlek = plek;
  plek = std::string::npos;
  bool heel = true;
  tekst.reserve(tekst.size() + bytes.size() / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    // Set at the first unit starting at or past the byte position, so a position inside a pair or
    // a unit maps to after that character.
    if (i >= bytePlek && plek == std::string::npos) {
      plek = tekst.size();
    }
    std::uint32_t teken = eenheid(i);
    if (IsHoog(teken) && i + 3 < bytes.size() && IsLaag(eenheid(i + 2))) {
      // Example: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      teken = 0x10000 + ((teken - 0xD800) << 10) + (eenheid(i + 2) - 0xDC00);
      i += 2;
    } else if (IsHoog(teken) || IsLaag(teken)) {
      teken = kVervanging;
      heel = false;
    }
    VoegUtf8Toe(teken, tekst);
  }
  // A byte position at or beyond the last whole unit maps to the end of the text.
  if (plek == std::string::npos) {
    plek = tekst.size();
  }
  // An odd byte count leaves one byte with no partner.
  if (i < bytes.size()) {
    VoegUtf8Toe(kVervanging, tekst);
    heel = false;
  }
  return heel;
}

bool Utf8NaarUtf16(std::string_view tekst, bool grootEerst, std::string& bytes) {
  bytes.reserve(bytes.size() + tekst.size() * 2);
  for (std::size_t i = 0; i < tekst.size();) {
    const auto eerste = static_cast<unsigned char>(tekst[i]);
    std::size_t lengte = 1;
    std::uint32_t teken = eerste;
    std::uint32_t kleinste = 0;  // below it the character would fit in fewer bytes
    // Lead bytes 0xF8 and up, and lone continuation bytes 0x80 to 0xBF, fall through to the
    // rejection.
    if (eerste >= 0xF0 && eerste < 0xF8) {
      lengte = 4;
      teken = eerste & 0x07;
      kleinste = 0x10000;
    } else if (eerste >= 0xE0 && eerste < 0xF0) {
      lengte = 3;
      teken = eerste & 0x0F;
      kleinste = 0x800;
    } else if (eerste >= 0xC0 && eerste < 0xE0) {
      lengte = 2;
      teken = eerste & 0x1F;
      kleinste = 0x80;
    } else if (eerste >= 0x80) {
      return false;
    }
    if (tekst.size() - i < lengte) {
      return false;
    }
    for (std::size_t k = 1; k < lengte; ++k) {
      const auto volgend = static_cast<unsigned char>(tekst[i + k]);
      if ((volgend & 0xC0) != 0x80) {
        return false;
      }
      teken = teken << 6 | (volgend & 0x3F);
    }
    // Rejects overlong forms (0xC0 0x80 decodes to 0, below 0x80), values past U+10FFFF and
    // encoded surrogates.
    if (teken < kleinste || teken > 0x10FFFF || IsHoog(teken) || IsLaag(teken)) {
      return false;
    }
    i += lengte;
    if (teken >= 0x10000) {
      teken -= 0x10000;
      // Example: 0x1F600 less 0x10000 is 0xF600, giving units 0xD83D and 0xDE00.
      VoegEenheidToe(0xD800 + (teken >> 10), grootEerst, bytes);
      VoegEenheidToe(0xDC00 + (teken & 0x3FF), grootEerst, bytes);
    } else {
      VoegEenheidToe(teken, grootEerst, bytes);
    }
  }
  return true;
}

}  // namespace rivamo
