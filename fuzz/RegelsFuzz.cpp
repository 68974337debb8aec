// SPDX-License-Identifier: GPL-3.0-or-later
// The line-file reader on arbitrary bytes, with both record ends, skipping tracks as it goes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzPlatform.h"
#include "engine/Tekst.h"
#include "engine/stores/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  rivamo::fuzz::EigenMap();
  rivamo::fuzz::Schrijf("in.gpx", data, grootte);
  for (const char eind : {'>', '\r'}) {
    rivamo::LineReader lezer(eind);
    lezer.Open("in.gpx");
    std::string tekst;
    bool doorEinde = false;
    std::size_t records = 0;
    while (lezer.Volgende(tekst, doorEinde)) {
      ++records;
      const std::string paar = std::string(1, eind) + "\n";
      // What the reader promises: records fit the store, tabs became blanks, Ctrl-Z ended the
      // file, and no record end is left inside a record.
      if (tekst.size() > rivamo::kRegelBreedte || tekst.find('\t') != std::string::npos ||
          tekst.find('\x1a') != std::string::npos ||
          (tekst.size() < rivamo::kRegelBreedte && tekst.find(paar) != std::string::npos) ||
          records > grootte + 1) {
        std::abort();
      }
      // A track left out is skipped in its bytes; the records after it keep the promises.
      if (tekst.find("<trk") != std::string::npos) {
        lezer.SlaOverTot("</trk");
      }
    }
    if (lezer.Volgende(tekst, doorEinde)) {
      std::abort();  // the end stays the end
    }
  }
  return 0;
}
