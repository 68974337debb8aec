/*
 * Holds the two-language texts of the command-line options window and builds from them the
 * window's title, its close button and a plain-text version for the terminal. Each label is named
 * after its control and has a Dutch text, plus an English one unless the Dutch serves both
 * languages. OptiesAlsTekst looks labels up by name in that table, lets VensterTekst pick the
 * language, and lays the result out in two columns as the window does.
 */
#include "platform/OptiesTeksten.h"

#include <string_view>

#include "platform/Teksten.h"

namespace rivamo {

const std::vector<OptiesLabel>& OptiesLabels() {
  // A function-local static: built on the first call, and the same vector is returned by reference
  // on every later call.
  static const std::vector<OptiesLabel> labels = {
      {"?TEXT", "Rivamo", nullptr},
      {"?TEKST1", "Bron [Doel] [Tracks=] [OrgRoute=]",
       "Source [Destination] [Tracks=] [OrgRoute=]"},
      {"?TEKSTBRON1", "Bron:", "Source"},
      {"?TEKSTBRON2", "Bron bestand (moet een bestaand gpx bestand zijn)",
       "Source file (has to be an existing gpx file)"},
      {"?TEKSTDOEL1", "Doel:", "Destination"},
      {"?TEKSTDOEL2",
       "Export bestand (als deze optie leeg is wordt de standaard naamgeving gebruikt)",
       "Destination file (if left blank the default name conversion is used)"},
      {"?TEKSTTRACK1", "Tracks= (Ja / Nee)", "Tracks= (Yes/No)"},
      {"?TEKSTTRACK2", "Wel of geen tracks in nieuw bestand",
       "Do or do not copy the tracks into the new file"},
      {"?TEKSTTRACK3", "(als je deze optie niet gebruikt wordt de standaard instelling genomen.)",
       "(if left blank the INI setting is used)"},
      {"?TEKSTROUTE1", "OrgRoute= (Ja / Nee)", "OrgRoute= (Yes/No)"},
      {"?TEKSTROUTE2", "Wel of niet kopi\xC3\xABren originele route in nieuw bestand",
       "Do or do not copy the original route into the new file"},
      {"?TEKSTROUTE3", "(als je deze optie niet gebruikt wordt de standaard instelling genomen.)",
       "(if left blank the INI setting is used)"},
      {"?TEKSTBV1", "B.v.:", "e.g."},
      {"?TEKSTBV2",
       "Rivamo \"D:\\projecten\\Zumo routes\\Route.gpx\" \"D:\\Projecten\\Zumo "
       "Routes\\Temp\\RouteRV.gpx\" Tracks=Ja",
       "Rivamo \"D:\\projects\\Zumo routes\\Route.gpx\" \"D:\\Projects\\Zumo "
       "Routes\\Temp\\RouteRV.gpx\" Tracks=Yes"},
  };
  return labels;
}

std::string OptiesTitel(const std::string& taal) {
  // The Dutch text goes first and the English second, the same order the labels pass on.
  return VensterTekst(taal, {"Tavo killer opstart opties", "Tavo killer command line options"});
}

std::string OptiesSluiten(const std::string& taal) {
  // The '&' marks the button's mnemonic letter.
  return VensterTekst(taal, {"&Sluiten", "&Close"});
}

std::string OptiesAlsTekst(const std::string& taal) {
  const auto tekst = [&taal](std::string_view naam) -> std::string {
    for (const OptiesLabel& label : OptiesLabels()) {
      if (naam == label.naam) {
        // A label without English (en is null) passes its Dutch text for both languages, so
        // "?TEXT" reads the same in NL and EN.
        return VensterTekst(taal, {label.nl, label.en != nullptr ? label.en : label.nl});
      }
    }
    // An unknown name gives an empty string, which leaves its column blank.
    return {};
  };
  // Two columns as in the window: the option, then what it means.
  const auto regel = [](const std::string& links, const std::string& rechts) {
    std::string uit = links;
    // resize pads a short text with blanks and cuts a longer one: "Tracks= (Ja / Nee)" has 18
    // characters and gets six blanks, so every right-hand text starts in column 25.
    uit.resize(24, ' ');
    return uit + rechts + "\n";
  };
  std::string uit = OptiesTitel(taal) + "\n\n";
  uit += tekst("?TEXT") + " " + tekst("?TEKST1") + "\n\n";
  uit += regel(tekst("?TEKSTBRON1"), tekst("?TEKSTBRON2"));
  uit += regel(tekst("?TEKSTDOEL1"), tekst("?TEKSTDOEL2"));
  uit += regel(tekst("?TEKSTTRACK1"), tekst("?TEKSTTRACK2"));
  // The second line of each of these two options gets an empty left column, so its text sits under
  // the line above it.
  uit += regel("", tekst("?TEKSTTRACK3"));
  uit += regel(tekst("?TEKSTROUTE1"), tekst("?TEKSTROUTE2"));
  uit += regel("", tekst("?TEKSTROUTE3"));
  // The example heading and the example command line each get a line of their own after a blank
  // line.
  uit += "\n" + tekst("?TEKSTBV1") + "\n" + tekst("?TEKSTBV2") + "\n";
  return uit;
}

}  // namespace rivamo
