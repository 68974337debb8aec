#include "platform/ConsolePlatform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>

#include <cstdlib>
#endif

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Teksten.h"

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

// The console has no button to press: what a message box's button does is not said.
TEST(ConsolePlatform, NoWordsOnButtons) {
  std::istringstream in;
  std::ostringstream uit;
  std::ostringstream fout;
  ConsolePlatform platform(in, uit, fout, false, false);
  platform.Toon(BerichtNL(teksten::kStoreOpenen, {"/w/Rivamo.tmp", "geen toegang"}));
  EXPECT_EQ(fout.str(),
            "Bestands toegang fout\nBestand (/w/Rivamo.tmp) kon niet worden geopend.  Fout: geen "
            "toegang.\n");
}

// Input from the null device must not make the program ask on it, nor output to a file draw
// progress lines there; Windows' runtime takes NUL for a terminal.
TEST(ConsolePlatform, NoTerminalWithoutOne) {
#ifdef _WIN32
  const int leeg = ::_open("NUL", _O_RDONLY);
#else
  const int leeg = ::open("/dev/null", O_RDONLY);
#endif
  ASSERT_GE(leeg, 0);
  EXPECT_FALSE(IsTerminal(leeg));
  std::FILE* bestand = std::tmpfile();
  ASSERT_NE(bestand, nullptr);
  EXPECT_FALSE(IsTerminal(fileno(bestand)));
  std::fclose(bestand);
#ifdef _WIN32
  ::_close(leeg);
#else
  ::close(leeg);
  // A terminal does count.
  const int meester = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(meester, 0);
  ASSERT_EQ(::grantpt(meester), 0);
  ASSERT_EQ(::unlockpt(meester), 0);
  const int terminal = ::open(::ptsname(meester), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  EXPECT_TRUE(IsTerminal(terminal));
  ::close(terminal);
  ::close(meester);
#endif
}

}  // namespace
}  // namespace rivamo::test
