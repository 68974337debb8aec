#pragma once

#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rivamo {

// The planner's trip extensions, where it marks a route point as a via point or a shaping point.
// The stages find them under this prefix: a file that binds the namespace otherwise is laid out
// anew when the marks are to be read.
inline constexpr std::string_view kTripNaamruimte =
    "http://www.garmin.com/xmlschemas/TripExtensions/v1";
inline constexpr std::string_view kTripPrefix = "trp";

// Where and why expat found a file not well-formed.
struct XmlFout {
  std::uint64_t Regel = 0;  // 1-based
  std::uint64_t Kolom = 0;  // 1-based
  std::string Reden;        // expat's text, "mismatched tag" say
};

// The parser's place and reason after it failed.
XmlFout FoutVan(XML_Parser parser);

// The reason when the parser holds more than kLangsteXmlStuk unfinished.
inline constexpr const char* kTeLangStuk = "a tag or name longer than 1 MiB";

// Stops the parser from a handler: the place is where it is now, the reason the program's own.
XmlFout Afbreken(XML_Parser parser, const char* reden);

// Garmin's prefixes that files of some programs use without declaring them, with their
// namespaces.
struct BekendePrefix {
  const char* prefix;
  const char* naamruimte;
};
inline constexpr BekendePrefix kBekendePrefixen[] = {
    {"gpxx", "http://www.garmin.com/xmlschemas/GpxExtensions/v3"},
    {"trp", "http://www.garmin.com/xmlschemas/TripExtensions/v1"},
    {"gpxtpx", "http://www.garmin.com/xmlschemas/TrackPointExtension/v1"},
    {"wptx1", "http://www.garmin.com/xmlschemas/WaypointExtension/v1"},
};

// The reason a file is refused whose elements lie deeper than kDiepsteNesting.
inline constexpr const char* kTeDiepReden = "elements nested deeper than 256 levels";

// Expat's handler for encodings it does not know itself: windows-1252 is read as it is. With a
// non-null `ruim`, any other single-byte-minded encoding is read byte for byte: enough to judge
// the markup, which is ASCII in every encoding a GPX file uses, but not to decode its texts.
int OnbekendeCodering(void* ruim, const XML_Char* naam, XML_Encoding* info);

// Whether a file that begins with these `n` bytes is UTF-16 (by its byte-order mark, or a zero
// byte in an ASCII character of its start): a byte 26 there is part of a character.
bool IsUtf16(const void* begin, std::size_t n);

// Expat reads UTF-16 without checking its surrogates: a lone one would become another character
// with the unit after it. This checks them a block at a time, beside the parse.
class Utf16Controle {
 public:
  // The file's first bytes tell whether it is UTF-16 at all, and its byte order.
  void Begin(const void* begin, std::size_t n);
  bool Aan() const { return aan_; }
  // False, with the place, at the first lone surrogate in the next `n` bytes of the file.
  bool Controleer(const void* blok, std::size_t n, XmlFout& fout);
  // The file ends: a high surrogate may not be the last unit.
  bool Einde(XmlFout& fout) const;

 private:
  XmlFout Fout() const;

  bool aan_ = false;
  bool groot_ = false;  // big-endian
  int byte_ = -1;       // the first byte of a unit split over two blocks
  bool hoog_ = false;   // the unit before was a high surrogate
  std::uint64_t regel_ = 1;
  std::uint64_t kolom_ = 1;
};

// A Ctrl-Z ends a file, as it ends it for the line files: `n` is cut to the bytes before the
// first one in `blok`. True when there was one.
bool TotCtrlZ(const void* blok, std::size_t& n);

}  // namespace rivamo
