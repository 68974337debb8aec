#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace rivamo::bench {

// What a generated route file holds. The defaults give the mix of a planner file of about
// 100 MB: 20 routes of 50 points with 20 route-following points each, waypoints and 5 tracks
// that fill the rest. Routes and waypoints scale with the size, so a small file still has some.
struct GeneratorOpties {
  std::uint64_t Bytes = 100ull << 20;  // size aimed at; the file ends within one track point
  bool CrLf = true;                    // lines end with CR LF, else with LF alone
  std::uint64_t Zaad = 1;              // the same seed and options give the same bytes
  int Routes = -1;                     // -1: 20 per 100 MB, at least 2
  int RoutePunten = 50;
  int VolgPunten = 20;  // route-following points ("gpxx:rpt") per route point, last point none
  int Waypoints = -1;   // -1: 40 per 100 MB, at least 10
  int Tracks = 5;
  // All on one line, as phone and web apps write it: no line end (not even after "</gpx>") and no
  // indentation, every element straight after the one before. The content is that of the planner
  // layout of the same options (CrLf included), so the file is smaller than Bytes by the blanks
  // and line ends.
  bool EenRegel = false;
};

// Writes a planner-style GPX file: one element per line, two blanks per level (or the same
// elements on one line). Returns the number of bytes written, or 0 when writing failed.
std::uint64_t GenereerRoutebestand(const GeneratorOpties& opties, std::FILE* uit);

}  // namespace rivamo::bench
