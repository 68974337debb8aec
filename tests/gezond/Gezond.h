#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether a converted file is sound for its source: well-formed, the same root, every other
// element kept unchanged and in order, and each route a valid conversion of its original (its
// name with "_RV", its path unchanged, shaping points folded into the kept point before them).
// Used by the end-to-end tests and the fuzz harness; it judges by the content of both files, not
// by how the program works.
namespace rivamo::gezond {

struct Keuzes {
  bool tracks = true;      // tracks copied
  bool origineel = false;  // original route kept
  // Route points the planner marked as via points kept (a trip-extension ViaPoint in the point's
  // extensions, before its Garmin route-point extension).
  bool viaPunten = false;
};

struct Oordeel {
  bool bronGpx = false;             // the source is a well-formed GPX file, so the rules apply
  std::vector<std::string> fouten;  // empty: the new file is sound (only meaningful when bronGpx)
  bool Gezond() const { return bronGpx && fouten.empty(); }
};

// Judges the new file `uit` converted from `bron` with `keuzes`. Each reason names its place
// ("rte 2, rtept 3: ..."); places are numbered as in the source.
Oordeel Controleer(std::string_view bron, std::string_view uit, Keuzes keuzes);

// The differences in XML content between two documents, empty when they are the same. `a` is the
// reference: as in Controleer, a Garmin IsAutoNamed "true" in `a` may be "false" in `b`. A
// document that is not well-formed gives one difference saying where.
std::vector<std::string> VergelijkInhoud(std::string_view a, std::string_view b);

}  // namespace rivamo::gezond
