#include "platform/Teksten.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rivamo {
namespace {

// Messages show in "NL" and "EN" only; windows are Dutch unless the language is "EN".
TEST(Teksten, TheLanguageRule) {
  struct Geval {
    const char* taal;
    std::optional<std::string> bericht;
    std::string venster;
  };
  const Tweetalig tekst{"ja", "yes"};
  const std::vector<Geval> gevallen = {{"NL", "ja", "ja"},
                                       {"EN", "yes", "yes"},
                                       {"en", std::nullopt, "ja"},
                                       {"", std::nullopt, "ja"}};
  for (const Geval& geval : gevallen) {
    EXPECT_EQ(In(geval.taal, tekst), geval.bericht) << geval.taal;
    EXPECT_EQ(VensterTekst(geval.taal, tekst), geval.venster) << geval.taal;
    EXPECT_EQ(BekendeTaal(geval.taal), geval.bericht.has_value()) << geval.taal;
  }
}

TEST(Teksten, ArgumentsAreFilledInOnce) {
  EXPECT_EQ(Ingevuld("%2 and %1, %3", {"a", "b"}), "b and a, %3");
  // An argument that holds a placeholder itself stays as it is: paths may hold anything.
  EXPECT_EQ(Ingevuld("Bestand (%1): %2.", {"/tmp/%2", "No such file"}),
            "Bestand (/tmp/%2): No such file.");
}

TEST(Teksten, AMessageWithItsArgumentAndALineAfter) {
  const std::optional<Bericht> bericht =
      BerichtIn("EN", teksten::kGeannuleerd, "out.gpx", {"regel", "line"});
  ASSERT_TRUE(bericht);
  EXPECT_EQ(bericht->Titel, "Cancelled");
  EXPECT_EQ(bericht->Tekst,
            "The conversion was cancelled; the new file was not written:|out.gpx||line");
  EXPECT_FALSE(BerichtIn("FR", teksten::kGeannuleerd));
  // The table layer's reports are Dutch whatever the language.
  EXPECT_EQ(BerichtNL(teksten::kStoreAanmaken, {"Rivamo.tmp", "Permission denied"}).Tekst,
            "Fout: (Permission denied) aanmaken Rivamo.tmp.");
}

}  // namespace
}  // namespace rivamo
