#include "platform/ConsolePlatform.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rivamo::test {
namespace {

TEST(ConsolePlatform, LanguageAskedOnATerminalOnly) {
  struct Rij {
    bool terminal;
    std::string invoer;
    std::string taal;
  };
  const std::vector<Rij> rijen = {
      {false, "EN\n", "NL"},   {true, "\n", "NL"}, {true, "en\n", "EN"},
      {true, "x\nEN\n", "EN"}, {true, "", "NL"},  // end of input keeps the default
  };
  for (const Rij& rij : rijen) {
    std::istringstream in(rij.invoer);
    std::ostringstream uit;
    std::ostringstream fout;
    ConsolePlatform platform(in, uit, fout, rij.terminal, false);
    EXPECT_EQ(platform.KiesTaal(), rij.taal) << rij.invoer;
  }
}

TEST(ConsolePlatform, MessageAndQuestion) {
  std::istringstream in;
  std::ostringstream uit;
  std::ostringstream fout;
  ConsolePlatform platform(in, uit, fout, false, false);
  // A question takes its default button, the safe answer.
  EXPECT_EQ(platform.Toon({"Let Op!", "a||b", Pictogram::Uitroepteken, "&Ja|&Nee", 2}), 2);
  EXPECT_EQ(fout.str(), "Let Op!\na\n\nb\n");
  EXPECT_EQ(uit.str(), "");
}

}  // namespace
}  // namespace rivamo::test
