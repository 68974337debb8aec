#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rivamo {

// Text between UTF-16, as a settings file may be saved in, and the program's own UTF-8.

// `bytes` (UTF-16 in the byte order given) added to `tekst` in UTF-8. A unit that is no text (half
// of a surrogate pair, a byte left over at the end) becomes U+FFFD and makes the answer false: the
// text would not turn back into the same bytes. `plek`, a place in `bytes`, becomes the place in
// `tekst` where the characters that begin before it end.
bool Utf16NaarUtf8(std::string_view bytes, bool grootEerst, std::string& tekst, std::size_t& plek);

// `tekst` (UTF-8) added to `bytes` in UTF-16 in the byte order given. False at the first thing
// that is no UTF-8 text (a byte out of place, a character in too many bytes, a surrogate, a
// number beyond U+10FFFF); `bytes` is then unfinished.
bool Utf8NaarUtf16(std::string_view tekst, bool grootEerst, std::string& bytes);

}  // namespace rivamo
