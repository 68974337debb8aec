// SPDX-License-Identifier: GPL-3.0-or-later
// The whole conversion, from layout detection to the writer, on arbitrary bytes with every
// combination of the two options. A well-formed GPX file must convert, and soundly; a file that
// is not well-formed never converts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzPlatform.h"
#include "engine/run/Converteren.h"
#include "engine/stores/Herindeling.h"
#include "engine/stores/StoreFout.h"
#include "engine/stores/Xml.h"
#include "tests/gezond/Gezond.h"

namespace {

std::string Lees(const char* naam) {
  std::ifstream in(naam, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The program refuses a file of fewer than 5 lines, also laid out anew: how many lines the
// well-formed source has in the new layout, its tracks left out when they are not copied.
std::size_t RegelsNaHerindelen(bool tracks) {
  rivamo::Herindeling herindeling;
  herindeling.Open("in.gpx", "herindeeld.gpx");
  while (herindeling.Volgende()) {
  }
  herindeling.Close();
  std::ifstream in("herindeeld.gpx", std::ios::binary);
  std::size_t regels = 0;
  bool inTrack = false;
  for (std::string regel; std::getline(in, regel);) {
    if (!tracks && (inTrack || regel.find("<trk>") != std::string::npos)) {
      inTrack = regel.find("</trk>") == std::string::npos;
      continue;
    }
    ++regels;
  }
  return regels;
}

// Whether the bytes are well-formed XML as far as the program reads them: to the end, or to a
// Ctrl-Z outside UTF-16.
bool Welgevormd(const std::string& bron) {
  std::size_t lengte = bron.size();
  if (!rivamo::IsUtf16(bron.data(), lengte)) {
    rivamo::TotCtrlZ(bron.data(), lengte);
  }
  XML_Parser parser = XML_ParserCreate(nullptr);
  int ruim = 1;
  XML_SetUnknownEncodingHandler(parser, &rivamo::OnbekendeCodering, &ruim);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  const bool goed =
      XML_Parse(parser, bron.data(), static_cast<int>(lengte), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return goed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  rivamo::fuzz::EigenMap();
  rivamo::fuzz::Schrijf("in.gpx", data, grootte);
  const std::string bron(reinterpret_cast<const char*>(data), grootte);
  for (int keuze = 0; keuze < 8; ++keuze) {
    rivamo::Glo glo;
    rivamo::Stores stores;
    rivamo::fuzz::StillePlatform platform;
    glo.Import = "in.gpx";
    glo.Export = "uit.gpx";
    glo.TrackUit = keuze & 1;
    glo.BeideRoutes = (keuze >> 1) & 1;
    glo.ViaPunten = (keuze >> 2) & 1;
    // A previous file of the new name: replaced by a success, kept as it was by a failure.
    const std::string vorig = "previous";
    rivamo::fuzz::Schrijf("uit.gpx", reinterpret_cast<const uint8_t*>(vorig.data()), vorig.size());
    rivamo::Uitkomst uitkomst = rivamo::Uitkomst::Mislukt;
    try {
      uitkomst = rivamo::Converteren(glo, stores, platform, rivamo::Vorm::Opdrachtregel);
    } catch (const rivamo::StoreFout&) {
      std::abort();  // every store of this folder can be made
    }
    if (Lees("in.gpx") != bron) {
      std::abort();  // the source is never changed
    }
    const bool geschreven = Lees("uit.gpx") != vorig;
    if ((uitkomst == rivamo::Uitkomst::Geconverteerd) != geschreven) {
      std::abort();  // a success leaves its file, a failure the previous one
    }
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      if (e.path().filename().string().rfind(".rivamo-", 0) == 0) {
        std::abort();  // no temporary new file is left behind
      }
    }
    if (uitkomst == rivamo::Uitkomst::Geconverteerd && !Welgevormd(bron)) {
      std::fprintf(stderr, "A file that is not well-formed was converted\n");
      std::abort();
    }
    const rivamo::gezond::Keuzes keuzes{(keuze & 1) == 0, ((keuze >> 1) & 1) != 0,
                                        ((keuze >> 2) & 1) != 0};
    const rivamo::gezond::Oordeel oordeel =
        rivamo::gezond::Controleer(bron, geschreven ? Lees("uit.gpx") : std::string(), keuzes);
    if (oordeel.bronGpx && uitkomst != rivamo::Uitkomst::Geconverteerd &&
        RegelsNaHerindelen(keuzes.tracks) >= 5) {
      std::fprintf(stderr,
                   "A GPX file was not converted (tracks %d, original route %d, via points %d)\n",
                   keuzes.tracks, keuzes.origineel, keuzes.viaPunten);
      std::abort();
    }
    if (oordeel.bronGpx && geschreven && !oordeel.Gezond()) {
      std::fprintf(stderr, "Unsound conversion (tracks %d, original route %d, via points %d):\n",
                   keuzes.tracks, keuzes.origineel, keuzes.viaPunten);
      for (const std::string& reden : oordeel.fouten) {
        std::fprintf(stderr, "  %s\n", reden.c_str());
      }
      std::abort();
    }
  }
  return 0;
}
