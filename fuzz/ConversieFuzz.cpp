// The whole conversion, from layout detection to the writer, on arbitrary bytes with every
// combination of the two options.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzPlatform.h"
#include "engine/run/Converteren.h"
#include "engine/stores/StoreFout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  rivamo::fuzz::EigenMap();
  rivamo::fuzz::Schrijf("in.gpx", data, grootte);
  const std::string bron(reinterpret_cast<const char*>(data), grootte);
  for (int keuze = 0; keuze < 4; ++keuze) {
    rivamo::Glo glo;
    rivamo::Stores stores;
    rivamo::fuzz::StillePlatform platform;
    glo.Import = "in.gpx";
    glo.Export = "uit.gpx";
    glo.TrackUit = keuze & 1;
    glo.BeideRoutes = (keuze >> 1) & 1;
    rivamo::Uitkomst uitkomst = rivamo::Uitkomst::Mislukt;
    try {
      uitkomst = rivamo::Converteren(glo, stores, platform, rivamo::Vorm::Opdrachtregel);
    } catch (const rivamo::StoreFout&) {
      std::abort();  // every store of this folder can be made
    }
    std::ifstream in("in.gpx", std::ios::binary);
    const std::string na((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (na != bron) {
      std::abort();  // the source is never changed
    }
    const bool geschreven = std::filesystem::exists("uit.gpx");
    if ((uitkomst == rivamo::Uitkomst::Geconverteerd) != geschreven) {
      std::abort();  // a success leaves a file, a failure none
    }
  }
  return 0;
}
