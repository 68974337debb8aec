#include "engine/stores/Xml.h"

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
  return {XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1,
          reden != nullptr ? reden : "out of memory"};
}

// Expat's handler type asks for a pointer to data that may change.
// cppcheck-suppress constParameter
int OnbekendeCodering(void* ruim, const XML_Char* naam, XML_Encoding* info) {
  const bool windows = IsWindows1252(naam);
  if (!windows && ruim == nullptr) {
    return XML_STATUS_ERROR;
  }
  for (int i = 0; i < 256; ++i) {
    info->map[i] = (windows && i >= 0x80 && i < 0xA0) ? kWindows1252[i - 0x80] : i;
  }
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

}  // namespace rivamo
