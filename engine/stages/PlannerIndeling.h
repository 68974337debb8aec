#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivamo {

// Tells, line by line, whether a GPX file is laid out as the route planner writes it, the only
// layout the stages' line rules convert soundly: at most one element's tags on a line (a start
// tag, its text and its end tag), every tag closed on its line, no comments, the GPX elements
// without a prefix, the Garmin extensions under "gpxx" and route points as `<rtept lat=`. A file
// with any other line is laid out anew first. Costs a walk over each line's tags; the text of a
// line is skipped with memchr.
class PlannerIndeling {
 public:
  // `viaPunten`: the planner's via-point marks are read, so its trip extensions must be under
  // their own prefix too.
  explicit PlannerIndeling(bool viaPunten = false) : viaPunten_(viaPunten) {}
  // One line as the reader hands it to the table (layout 1 with its ">" put back).
  bool Past(std::string_view regel);
  // Every line must be checked: the root is still to come (the lines before it may bind
  // namespaces), or a prefix other than the stages look for names GPX or Garmin elements.
  bool Streng() const { return !wortel_ || !vreemd_.empty(); }

 private:
  bool Naamruimten(std::string_view tag);
  bool TagPast(std::string_view naam, std::string_view tag, std::string_view rest) const;

  bool viaPunten_;
  bool eerste_ = true;
  bool wortel_ = false;  // the root's start tag was seen
  // Prefixes bound to the GPX, the Garmin or the trip namespace other than the stages look for: an
  // element under one of them needs the new layout.
  std::vector<std::string> vreemd_;
};

}  // namespace rivamo
