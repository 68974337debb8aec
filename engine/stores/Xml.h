#pragma once

#include <expat.h>

#include <cstdint>
#include <string>

namespace rivamo {

// Where and why expat found a file not well-formed.
struct XmlFout {
  std::uint64_t Regel = 0;  // 1-based
  std::uint64_t Kolom = 0;  // 1-based
  std::string Reden;        // expat's text, "mismatched tag" say
};

// The parser's place and reason after it failed.
XmlFout FoutVan(XML_Parser parser);

// Expat's handler for encodings it does not know itself: windows-1252 is read as it is. With a
// non-null `ruim`, any other single-byte-minded encoding is read byte for byte: enough to judge
// the markup, which is ASCII in every encoding a GPX file uses, but not to decode its texts.
int OnbekendeCodering(void* ruim, const XML_Char* naam, XML_Encoding* info);

}  // namespace rivamo
