#pragma once

#include <string>
#include <vector>

namespace rivamo {

// The texts of the command-line options window, in reading order.
struct OptiesLabel {
  const char* naam;  // object name of the control
  const char* nl;
  const char* en;  // nullptr: the Dutch text stays
};

const std::vector<OptiesLabel>& OptiesLabels();
std::string OptiesTitel(const std::string& taal);
std::string OptiesSluiten(const std::string& taal);

// The window's contents as plain text, for a terminal.
std::string OptiesAlsTekst(const std::string& taal);

}  // namespace rivamo
