// SPDX-License-Identifier: GPL-3.0-or-later
// rivamo_genereer MB crlf|lf|oneline FILE [SEED]: writes a planner-style route file of about MB
// megabytes (MiB), or with `oneline` the content of the CR LF file of that size on one line,
// without line ends or indentation (so smaller). The same arguments always give the same bytes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/Genereren.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: %s MB crlf|lf|oneline FILE [SEED]\n", argv[0]);
    return 2;
  }
  rivamo::bench::GeneratorOpties opties;
  const double mb = std::strtod(argv[1], nullptr);
  const std::string indeling = argv[2];
  if (mb <= 0 || (indeling != "crlf" && indeling != "lf" && indeling != "oneline")) {
    std::fprintf(stderr, "usage: %s MB crlf|lf|oneline FILE [SEED]\n", argv[0]);
    return 2;
  }
  opties.Bytes = static_cast<std::uint64_t>(mb * 1024 * 1024);
  opties.CrLf = indeling != "lf";
  opties.EenRegel = indeling == "oneline";
  if (argc == 5) {
    opties.Zaad = std::strtoull(argv[4], nullptr, 10);
  }
  const std::string pad = argv[3];
  const std::string tijdelijk = pad + ".part";
  std::FILE* uit = std::fopen(tijdelijk.c_str(), "wb");
  if (uit == nullptr) {
    std::perror(tijdelijk.c_str());
    return 1;
  }
  const std::uint64_t n = rivamo::bench::GenereerRoutebestand(opties, uit);
  // Only a complete file gets the name, so an interrupted run is not taken for a finished one.
  if (std::fclose(uit) != 0 || n == 0 || std::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
    std::perror(pad.c_str());
    std::remove(tijdelijk.c_str());
    return 1;
  }
  return 0;
}
