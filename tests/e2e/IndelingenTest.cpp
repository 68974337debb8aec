// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on the same contents laid out in many ways: whatever the layout of a
// well-formed file, the conversion is sound and says the same as the planner's layout does.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/Programma.h"
#include "tests/gezond/Gezond.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

// The contents as the planner lays them out, written here with LF; the test gives them the
// planner's CR LF.
struct Inhoud {
  // Used as the first part of each test name.
  const char* naam;
  const char* tekst;
};

// Each content is written with LF here; the test turns every "\n" into CR LF before any layout is
// made from it.
const Inhoud kInhouden[] = {
    // Shaping points between kept ones, one kept by a waypoint's name in other letter case.
    {"Wegpunten", R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<gpx xmlns="http://www.topografix.com/GPX/1/1" xmlns:gpxx="http://www.garmin.com/xmlschemas/GpxExtensions/v3" creator="Indelingen" version="1.1">
  <wpt lat="51.9000" lon="4.4000">
    <name>Molen</name>
    <sym>Flag, Blue</sym>
  </wpt>
  <wpt lat="51.9400" lon="4.8000">
    <name>Einde</name>
  </wpt>
  <rte>
    <name>Langs de molen</name>
    <extensions>
      <gpxx:RouteExtension>
        <gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>
        <gpxx:DisplayColor>Magenta</gpxx:DisplayColor>
      </gpxx:RouteExtension>
    </extensions>
    <rtept lat="51.8000" lon="4.3000">
      <name>Begin</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
          <gpxx:rpt lat="51.8500" lon="4.3500"/>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
    <rtept lat="51.8700" lon="4.3700">
      <name>Vorm 1</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
          <gpxx:rpt lat="51.8800" lon="4.3800"/>
          <gpxx:rpt lat="51.8900" lon="4.3900"/>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
    <rtept lat="51.9000" lon="4.4000">
      <name>Molen</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
          <gpxx:rpt lat="51.9100" lon="4.5000"/>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
    <rtept lat="51.9200" lon="4.6000">
      <name>Vorm 2</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
          <gpxx:rpt lat="51.9300" lon="4.7000"/>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
    <rtept lat="51.9400" lon="4.8000">
      <name>EINDE</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
  </rte>
  <trk>
    <name>Gereden</name>
    <trkseg>
      <trkpt lat="51.8000" lon="4.3000">
        <ele>2.0</ele>
      </trkpt>
    </trkseg>
  </trk>
</gpx>
)"},
    // A route without extensions, one whose shaping point has more before its name, a waypoint
    // named like a route point and a route name with an entity.
    {"TweeRoutes", R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<gpx xmlns="http://www.topografix.com/GPX/1/1" xmlns:gpxx="http://www.garmin.com/xmlschemas/GpxExtensions/v3" creator="Indelingen" version="1.1">
  <wpt lat="52.0500" lon="5.0500">
    <name>Brug</name>
  </wpt>
  <rte>
    <name>Noord &amp; Zuid</name>
    <rtept lat="52.0000" lon="5.0000">
      <name>Vertrek</name>
    </rtept>
    <rtept lat="52.0500" lon="5.0500">
      <name>Brug</name>
    </rtept>
    <rtept lat="52.0700" lon="5.0700">
      <name>Bocht</name>
    </rtept>
    <rtept lat="52.1000" lon="5.1000">
      <name>Aankomst</name>
    </rtept>
  </rte>
  <rte>
    <name>Terug</name>
    <extensions>
      <gpxx:RouteExtension>
        <gpxx:IsAutoNamed>false</gpxx:IsAutoNamed>
      </gpxx:RouteExtension>
    </extensions>
    <rtept lat="52.1000" lon="5.1000">
      <name>Aankomst</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
          <gpxx:rpt lat="52.0900" lon="5.0900"/>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
    <rtept lat="52.0600" lon="5.0400">
      <ele>4.2</ele>
      <time>2026-05-03T12:00:00Z</time>
      <name>Omweg</name>
      <extensions>
        <gpxx:RoutePointExtension>
          <gpxx:Subclass>000000000000FFFFFFFFFFFFFFFFFFFFFFFF</gpxx:Subclass>
          <gpxx:rpt lat="52.0300" lon="5.0200"/>
        </gpxx:RoutePointExtension>
      </extensions>
    </rtept>
    <rtept lat="52.0000" lon="5.0000">
      <name>Vertrek</name>
    </rtept>
  </rte>
  <trk>
    <name>Spoor</name>
    <trkseg>
      <trkpt lat="52.0000" lon="5.0000"/>
    </trkseg>
  </trk>
</gpx>
)"},
};

// The search resumes after the inserted text, so a replacement that contains the old text is not
// hit again: "a\nb" with "\n" to "\r\n" becomes "a\r\nb", and the next search starts at 3 and
// finds nothing.
std::string Vervang(std::string tekst, std::string_view oud, std::string_view nieuw) {
  for (std::size_t p = tekst.find(oud); p != std::string::npos;
       p = tekst.find(oud, p + nieuw.size())) {
    tekst.replace(p, oud.size(), nieuw);
  }
  return tekst;
}

// The lines of a planner text, without their CR LF.
std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> regels;
  // Splits on CR LF only, and a lone LF stays inside its line. A final CR LF gives no empty last
  // line: "a\r\nb\r\n" gives "a" (begin then 3) and "b" (begin then 6, the size).
  for (std::size_t begin = 0; begin < tekst.size();) {
    std::size_t einde = tekst.find("\r\n", begin);
    einde = einde == std::string::npos ? tekst.size() : einde;
    regels.push_back(tekst.substr(begin, einde - begin));
    begin = einde + 2;
  }
  return regels;
}

// Every line gets the end, the last one too, so Samen(Regels(t)) gives back a text that ended in
// CR LF.
std::string Samen(const std::vector<std::string>& regels, std::string_view einde = "\r\n") {
  std::string tekst;
  for (const std::string& regel : regels) {
    tekst += regel + std::string(einde);
  }
  return tekst;
}

// The count of leading blanks, which is also the index of the line's first other character.
std::size_t Inspringing(const std::string& regel) {
  return regel.find_first_not_of(' ');
}

std::string Ingekort(const std::string& regel) {
  return regel.substr(Inspringing(regel));
}

// The layouts, each made from a content's planner text.

std::string Planner(const std::string& tekst) {
  // The reference layout; the test tells it apart by comparing function pointers with this one.
  return tekst;
}

std::string Lf(const std::string& tekst) {
  return Samen(Regels(tekst), "\n");
}

// LF, CR LF and a lone CR in turn: XML takes each as a line end.
std::string GemengdeEinden(const std::string& tekst) {
  const char* const einden[] = {"\n", "\r\n", "\r"};
  std::string uit;
  std::size_t nr = 0;
  for (const std::string& regel : Regels(tekst)) {
    uit += regel + einden[nr++ % 3];
  }
  return uit;
}

// The whole file on one line, no blanks between the tags and no line end after the last.
std::string EenRegelMetBom(const std::string& tekst) {
  // Starts with the three bytes that the name calls a BOM. Then every line follows with its
  // leading blanks cut and no end at all.
  std::string uit = "\xEF\xBB\xBF";
  for (const std::string& regel : Regels(tekst)) {
    uit += Ingekort(regel);
  }
  return uit;
}

std::string KopOpEenRegel(const std::string& tekst) {
  std::vector<std::string> regels = Regels(tekst);
  // Joins the gpx start tag onto the XML declaration with nothing between them.
  regels[0] += regels[1];
  regels.erase(regels.begin() + 1);
  return Samen(regels);
}

std::string ZonderInspringing(const std::string& tekst) {
  std::vector<std::string> regels = Regels(tekst);
  for (std::string& regel : regels) {
    // Leading blanks are cut from every line, while each line keeps its CR LF.
    regel = Ingekort(regel);
  }
  return Samen(regels);
}

std::string Tabs(const std::string& tekst) {
  std::vector<std::string> regels = Regels(tekst);
  for (std::string& regel : regels) {
    // Two leading blanks become one tab, so a line indented by 4 gets two tabs; an odd count would
    // round down.
    regel = std::string(Inspringing(regel) / 2, '\t') + Ingekort(regel);
  }
  return Samen(regels);
}

// Each route point with all its children on the line of its start tag.
std::string RoutepuntOpEenRegel(const std::string& tekst) {
  std::vector<std::string> regels;
  // True while the lines of an open route point are being joined. This relies on each route point
  // starting on a line that begins "<rtept " and ending on a line that is just "</rtept>".
  bool binnen = false;
  for (const std::string& regel : Regels(tekst)) {
    if (binnen) {
      regels.back() += Ingekort(regel);
      // The closing line itself is appended before joining stops.
      binnen = Ingekort(regel) != "</rtept>";
    } else {
      regels.push_back(regel);
      binnen = Ingekort(regel).rfind("<rtept ", 0) == 0;
    }
  }
  return Samen(regels);
}

// Each attribute of a tag on a line of its own, two blanks deeper than the tag; the XML
// declaration stays as it is.
std::string AttributenApart(const std::string& tekst) {
  std::string uit;
  for (const std::string& regel : Regels(tekst)) {
    // The break and indent put before each attribute: two blanks deeper than the line's own tag.
    const std::string dieper = "\r\n" + std::string(Inspringing(regel) + 2, ' ');
    bool inTag = false;
    char quote = 0;
    for (std::size_t i = 0; i < regel.size(); ++i) {
      const char c = regel[i];
      // Inside a quoted value every character is copied until the same quote closes it, so blanks
      // in values never cause a break.
      if (quote != 0) {
        quote = c == quote ? 0 : quote;
      } else if (c == '<') {
        // A tag that begins "<?" is not treated as a tag, which keeps the XML declaration's
        // attributes on one line.
        inTag = regel[i + 1] != '?';
      } else if (c == '>') {
        inTag = false;
      } else if (inTag && (c == '"' || c == '\'')) {
        quote = c;
      } else if (inTag && c == ' ' && regel[i + 1] != '/' && regel[i + 1] != '>') {
        uit += dieper;
        continue;
      }
      uit += c;
    }
    // Each input line ends in CR LF, like the breaks inserted within it.
    uit += "\r\n";
  }
  return uit;
}

std::string AnderVoorvoegsel(const std::string& tekst) {
  // "xmlns:gpxx=" holds no "gpxx:", so the first pass leaves the declaration alone and the second
  // pass renames it.
  return Vervang(Vervang(tekst, "gpxx:", "g3:"), "xmlns:gpxx=", "xmlns:g3=");
}

// Each RoutePointExtension declares the Garmin namespace as its default, its children unprefixed.
std::string GarminAlsStandaard(const std::string& tekst) {
  std::vector<std::string> regels = Regels(tekst);
  bool binnen = false;
  for (std::string& regel : regels) {
    const bool begin = regel.find("<gpxx:RoutePointExtension>") != std::string::npos;
    const bool einde = regel.find("</gpxx:RoutePointExtension>") != std::string::npos;
    // The start line, every line inside, and the end line (reached while binnen is still true)
    // lose the prefix on their tags.
    if (begin || binnen) {
      regel = Vervang(Vervang(regel, "<gpxx:", "<"), "</gpxx:", "</");
    }
    if (begin) {
      // Only the start tag gets the namespace as its default; its unprefixed children then fall
      // within that default.
      regel = Vervang(
          regel, "<RoutePointExtension>",
          R"(<RoutePointExtension xmlns="http://www.garmin.com/xmlschemas/GpxExtensions/v3">)");
    }
    // Stays true from the start line up to and including the end line, and is false after it.
    binnen = (binnen || begin) && !einde;
  }
  return Samen(regels);
}

struct Indeling {
  const char* naam;
  // Turns the planner text, already in CR LF, into this layout.
  std::string (*maak)(const std::string&);
};

// The index into this table is the layout part of each test parameter.
const Indeling kIndelingen[] = {
    {"Planner", Planner},
    {"Lf", Lf},
    {"GemengdeEinden", GemengdeEinden},
    {"EenRegelMetBom", EenRegelMetBom},
    {"KopOpEenRegel", KopOpEenRegel},
    {"ZonderInspringing", ZonderInspringing},
    {"Tabs", Tabs},
    {"RoutepuntOpEenRegel", RoutepuntOpEenRegel},
    {"AttributenApart", AttributenApart},
    {"AnderVoorvoegsel", AnderVoorvoegsel},
    {"GarminAlsStandaard", GarminAlsStandaard},
};

struct Opties {
  const char* naam;
  std::vector<std::string> woorden;
  // What the soundness check expects of the new file; it must agree with the option words in the
  // same row.
  gezond::Keuzes keuzes;
};

const Opties kOpties[] = {
    {"Standaard", {}, {true, false}},
    {"ZonderTracks", {"Tracks=nee"}, {false, false}},
    {"MetOrigineel", {"OrgRoute=ja"}, {true, true}},
    {"ZonderTracksMetOrigineel", {"Tracks=nee", "OrgRoute=ja"}, {false, true}},
};

// Converts `bron` in a folder of its own; the source stays as it was and only the new file
// joins it.
std::string Converteer(const std::string& bron, const Opties& opties) {
  // Each call gets a folder of its own, so the two conversions in one test never see each other's
  // files.
  TijdelijkeMap map;
  SchrijfBestand(map / "in.gpx", bron);
  std::vector<std::string> woorden{"in.gpx", "out.gpx"};
  woorden.insert(woorden.end(), opties.woorden.begin(), opties.woorden.end());
  const Afloop afloop = Draai(map.Pad(), woorden);
  // EXPECT rather than ASSERT, so a failed run still returns whatever out.gpx holds; the program's
  // output and errors go in the message.
  EXPECT_EQ(afloop.code, 0) << afloop.uit << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "in.gpx"), bron);
  // The folder must hold exactly the source and the new file: no work file, lock or leftover.
  std::set<std::string> namen;
  for (const auto& item : fs::directory_iterator(map.Pad())) {
    namen.insert(item.path().filename().string());
  }
  EXPECT_EQ(namen, (std::set<std::string>{"in.gpx", "out.gpx"}));
  return LeesBestand(map / "out.gpx");
}

// Puts each line on an indented line of its own for failure messages.
std::string Lijst(const std::vector<std::string>& regels) {
  std::string uit;
  for (const std::string& regel : regels) {
    uit += "\n  " + regel;
  }
  return uit;
}

using Rij = std::tuple<std::size_t, std::size_t, std::size_t>;  // content, layout, options

class Indelingen : public testing::TestWithParam<Rij> {};

TEST_P(Indelingen, SoundAndAsFromThePlannerLayout) {
  // Indices into kInhouden, kIndelingen and kOpties.
  const auto [inhoud, indeling, opties] = GetParam();
  const std::string planner = Vervang(kInhouden[inhoud].tekst, "\n", "\r\n");
  const std::string bron = kIndelingen[indeling].maak(planner);
  const std::string uit = Converteer(bron, kOpties[opties]);

  const gezond::Oordeel oordeel = gezond::Controleer(bron, uit, kOpties[opties].keuzes);
  // Checks the layout itself: a layout that breaks the GPX would otherwise make every later result
  // meaningless.
  EXPECT_TRUE(oordeel.bronGpx) << "the source is no well-formed GPX file:\n" << bron;
  EXPECT_TRUE(oordeel.Gezond()) << Lijst(oordeel.fouten) << "\nnew file:\n" << uit;

  // The planner layout is the reference, so only the other layouts are compared, against a second
  // conversion of the planner text with the same options.
  if (kIndelingen[indeling].maak != Planner) {
    const std::string verwacht = Converteer(planner, kOpties[opties]);
    const std::vector<std::string> verschillen = gezond::VergelijkInhoud(verwacht, uit);
    EXPECT_TRUE(verschillen.empty()) << Lijst(verschillen) << "\nnew file:\n" << uit;
  }
}

// Every content with every layout and every option set: 2 × 11 × 4 = 88 tests, named like
// "Wegpunten_Tabs_ZonderTracks", from names of letters only.
INSTANTIATE_TEST_SUITE_P(Alle, Indelingen,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(kInhouden)),
                                          testing::Range<std::size_t>(0, std::size(kIndelingen)),
                                          testing::Range<std::size_t>(0, std::size(kOpties))),
                         [](const testing::TestParamInfo<Rij>& info) {
                           return std::string(kInhouden[std::get<0>(info.param)].naam) + "_" +
                                  kIndelingen[std::get<1>(info.param)].naam + "_" +
                                  kOpties[std::get<2>(info.param)].naam;
                         });

}  // namespace
}  // namespace rivamo::test
