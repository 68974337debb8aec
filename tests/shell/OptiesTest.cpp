#include <gtest/gtest.h>

#include <string>

#include "platform/ConsolePlatform.h"

namespace rivamo::test {
namespace {

TEST(Opties, TextInEitherLanguage) {
  const std::string nl = OptiesAlsTekst("NL");
  const std::string en = OptiesAlsTekst("EN");
  EXPECT_EQ(nl.rfind("Tavo killer opstart opties\n", 0), 0u);
  EXPECT_NE(nl.find("Rivamo Bron [Doel] [Tracks=] [OrgRoute=]"), std::string::npos);
  EXPECT_NE(nl.find("Wel of niet kopi\xC3\xABren originele route in nieuw bestand"),
            std::string::npos);
  EXPECT_EQ(en.rfind("Tavo killer command line options\n", 0), 0u);
  // The label "Rivamo" stays; every other text is English.
  EXPECT_NE(en.find("Rivamo Source [Destination] [Tracks=] [OrgRoute=]"), std::string::npos);
  EXPECT_NE(en.find("Tracks=Yes\n"), std::string::npos);
  EXPECT_NE(en.find("ViaPunten= (Yes/No)     Do or do not keep the planner's via points"),
            std::string::npos);
  EXPECT_EQ(en.find("Bron"), std::string::npos);
  // Any other language keeps the Dutch texts the window is laid out with.
  EXPECT_EQ(OptiesAlsTekst("FR"), nl);
}

}  // namespace
}  // namespace rivamo::test
