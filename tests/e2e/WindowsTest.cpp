// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on what only Windows has: drive letters, "\" beside "/", names in UTF-16, a
// file system that ignores letter case and a command line handed over as one text.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RIVAMO_FIXTURES;
// Under Wine drive Z: is the build machine's root: a drive other than that of the temporary
// folder.
const fs::path kAnderStation = "Z:\\tmp";

std::string Route() {
  return LeesBestand(kFixtures / "in" / "route-crlf.gpx");
}

const char* const kAsnes =
    "\xC3\x85snes \xC4\x8C\xC5\xBD \xE6\x9D\xB1\xE4\xBA\xAC";  // Åsnes ČŽ 東京

// In the paths of a case, {map} is the run's current folder and {ander} a folder on another
// drive, both written with "\". {map} holds an empty folder "sub".
struct Geval {
  const char* naam;
  std::string bron;  // where the route is put
  std::vector<std::string> woorden;
  std::optional<std::string> regel;  // instead of the words, quoted each: the raw command line
  int code;
  const char* zegt;             // part of what the program writes
  std::string nieuw;            // the converted file ("" for none)
  std::set<std::string> namen;  // the names in {map} afterwards
  const char* verwacht = "route-crlf~default.gpx";
};

void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

const char* const kBronZelf = "Het doelbestand is het bronbestand zelf";

std::vector<Geval> Gevallen() {
  const std::string asnes = kAsnes;
  return {
      {"SourceWithDriveLetter",
       "{map}\\route.gpx",
       {"{map}\\route.gpx"},
       {},
       0,
       "",
       "{map}\\route Rivamoged.gpx",
       {"route.gpx", "route Rivamoged.gpx", "sub"}},
      {"SourceAndDestinationOnAnotherDrive",
       "{ander}\\route.gpx",
       {"{ander}\\route.gpx", "{ander}/out.gpx"},
       {},
       0,
       "",
       "{ander}\\out.gpx",
       {"sub"}},
      {"DestinationWithSlash",
       "{map}\\route.gpx",
       {"route.gpx", "sub/out.gpx"},
       {},
       0,
       "",
       "{map}\\sub\\out.gpx",
       {"route.gpx", "sub"}},
      {"DestinationWithBackslash",
       "{map}\\route.gpx",
       {"route.gpx", "sub\\out.gpx"},
       {},
       0,
       "",
       "{map}\\sub\\out.gpx",
       {"route.gpx", "sub"}},
      {"NameOutsideTheAnsiCodePage",
       "{map}\\" + asnes + ".gpx",
       {asnes + ".gpx"},
       {},
       0,
       "",
       "{map}\\" + asnes + " Rivamoged.gpx",
       {asnes + ".gpx", asnes + " Rivamoged.gpx", "sub"}},
      {"SourceInOtherLetterCase",
       "{map}\\route.gpx",
       {"ROUTE.GPX"},
       {},
       0,
       "",
       "{map}\\ROUTE Rivamoged.gpx",
       {"route.gpx", "ROUTE Rivamoged.gpx", "sub"}},
      {"DestinationIsSourceInOtherLetterCase",
       "{map}\\route.gpx",
       {"route.gpx", "ROUTE.GPX"},
       {},
       1,
       kBronZelf,
       "",
       {"route.gpx", "sub"}},
      {"DestinationIsSourceWithDriveLetter",
       "{map}\\route.gpx",
       {"route.gpx", "{map}\\sub\\..\\Route.gpx"},
       {},
       1,
       kBronZelf,
       "",
       {"route.gpx", "sub"}},
      // Outside quotes a "/" begins a new word: the destination is "uit".
      {"SlashSplitsAWord",
       "{map}\\route.gpx",
       {},
       "route.gpx uit/x.gpx",
       0,
       "",
       "{map}\\uit",
       {"route.gpx", "sub", "uit"}},
      // Outside quotes a blank ends a word: the source is "{map}\My", which does not exist.
      {"BlankSplitsAWord",
       "{map}\\My Routes\\route.gpx",
       {},
       "{map}\\My Routes\\route.gpx",
       2,
       "Bron [Doel]",
       "",
       {"My Routes", "sub"}},
      {"QuotesKeepBlanksAndCommasSeparate",
       "{map}\\My Routes.gpx",
       {},
       "\"My Routes.gpx\",out.gpx , TRACKS=nee",
       0,
       "",
       "{map}\\out.gpx",
       {"My Routes.gpx", "out.gpx", "sub"},
       "route-crlf~notracks.gpx"},
  };
}

std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
  for (std::size_t p = tekst.find(oud); p != std::string::npos;
       p = tekst.find(oud, p + nieuw.size())) {
    tekst.replace(p, oud.size(), nieuw);
  }
  return tekst;
}

class Windows : public testing::TestWithParam<Geval> {};

TEST_P(Windows, ConvertsAsTheWordsSay) {
  const Geval& geval = GetParam();
  TijdelijkeMap map;
  fs::create_directory(map / "sub");
  std::optional<TijdelijkeMap> ander;
  if (geval.bron.find("{ander}") != std::string::npos) {
    if (!fs::is_directory(kAnderStation)) {
      GTEST_SKIP() << "no other drive with a folder " << kAnderStation.string();
    }
    ander.emplace(kAnderStation);
  }
  const auto vul = [&](const std::string& tekst) {
    const std::string metMap = Vervang(tekst, "{map}", map.Pad().u8string());
    return ander ? Vervang(metMap, "{ander}", ander->Pad().u8string()) : metMap;
  };
  const fs::path bron = fs::u8path(vul(geval.bron));
  fs::create_directories(bron.parent_path());
  SchrijfBestand(bron, Route());

  DraaiOpties opties;
  std::vector<std::string> woorden;
  for (const std::string& woord : geval.woorden) {
    woorden.push_back(vul(woord));
  }
  if (geval.regel) {
    opties.opdrachtregel = vul(*geval.regel);
  }
  const Afloop afloop = Draai(map.Pad(), woorden, opties);
  EXPECT_EQ(afloop.code, geval.code) << afloop.uit << afloop.fout;
  EXPECT_NE((afloop.uit + afloop.fout).find(geval.zegt), std::string::npos)
      << afloop.uit << afloop.fout;
  if (!geval.nieuw.empty()) {
    EXPECT_EQ(LeesBestand(fs::u8path(vul(geval.nieuw))),
              LeesBestand(kFixtures / "out" / geval.verwacht));
  }
  EXPECT_EQ(LeesBestand(bron), Route());
  EXPECT_EQ(Namen(map.Pad()), geval.namen);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Windows, testing::ValuesIn(Gevallen()),
                         [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

// --- one folder under two drive letters, as subst and a share of a local disk make it

bool OnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Where Wine keeps a file of the build machine; empty elsewhere.
std::string UnixPad(const fs::path& pad) {
  using Functie = char*(__cdecl*)(const wchar_t*);
  const auto functie = reinterpret_cast<Functie>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
  char* unix = functie != nullptr ? functie(pad.wstring().c_str()) : nullptr;
  if (unix == nullptr) {
    return {};
  }
  std::string uit = unix;
  ::HeapFree(::GetProcessHeap(), 0, unix);
  return uit;
}

// Runs a command of the build machine's own shell: Wine starts its programs when asked, but
// cannot wait for them, so the command leaves a file when it is done, and another when it
// succeeded. True when it succeeded within ten seconds.
bool Unix(const std::string& opdracht) {
  const TijdelijkeMap teken;
  const std::string klaar = UnixPad(teken / "klaar");
  const std::string gelukt = UnixPad(teken / "gelukt");
  std::wstring regel = L"Z:\\bin\\sh -c \"(" + Breed(opdracht) + L") && /bin/touch '" +
                       Breed(gelukt) + L"'; /bin/touch '" + Breed(klaar) + L"'\"";
  STARTUPINFOW opstart{};
  opstart.cb = sizeof opstart;
  PROCESS_INFORMATION proces{};
  if (!::CreateProcessW(nullptr, regel.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &opstart, &proces)) {
    return false;
  }
  for (const HANDLE h : {proces.hThread, proces.hProcess}) {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) {
      ::CloseHandle(h);
    }
  }
  for (int keer = 0; keer < 1000 && !fs::exists(teken / "klaar"); ++keer) {
    ::Sleep(10);
  }
  return fs::exists(teken / "gelukt");
}

// A drive letter for a folder for as long as it lives, as subst makes one. Under Wine a drive is a
// link in the prefix's folder "dosdevices", which the programs started after it see; on Windows
// DefineDosDevice makes it. Empty when none could be made.
class Station {
 public:
  explicit Station(const fs::path& map) {
    for (char letter = 'r'; letter <= 'y' && naam_.empty(); ++letter) {
      const std::string station = std::string(1, letter) + ":";
      if (::GetDriveTypeW(Breed(station + "\\").c_str()) != DRIVE_NO_ROOT_DIR) {
        continue;
      }
      if (OnderWine()) {
        // Wine names "C:\" by its link in the folder dosdevices.
        std::string c = UnixPad("C:\\");
        while (!c.empty() && c.back() == '/') {
          c.pop_back();
        }
        if (c.empty()) {
          return;
        }
        // Two tests at once may both find the letter free: only one makes its link.
        link_ = c.substr(0, c.rfind('/') + 1) + station;
        if (!Unix("/bin/ln -s '" + UnixPad(map) + "' '" + link_ + "'")) {
          link_.clear();
          continue;
        }
      } else if (!::DefineDosDeviceW(0, Breed(station).c_str(), map.wstring().c_str())) {
        return;
      }
      naam_ = station;
    }
  }
  ~Station() {
    if (!link_.empty()) {
      Unix("/bin/rm -f '" + link_ + "'");
    } else if (!naam_.empty()) {
      ::DefineDosDeviceW(DDD_REMOVE_DEFINITION, Breed(naam_).c_str(), nullptr);
    }
  }
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // "R:", say.
  const std::string& Naam() const { return naam_; }

 private:
  std::string naam_;
  std::string link_;  // under Wine
};

// One file named through two drive letters (and "\\?\" before one of them) is still the source:
// the run refuses it, and the source stays as it was.
TEST(WindowsStation, TheSourceThroughAnotherDriveLetter) {
  TijdelijkeMap map;
  const Station station(map.Pad());
  if (station.Naam().empty()) {
    GTEST_SKIP() << "no drive letter could be made";
  }
  SchrijfBestand(map / "route.gpx", Route());
  const std::string hier = map.Pad().u8string() + "\\route.gpx";
  const std::string daar = station.Naam() + "\\route.gpx";
  const std::vector<std::vector<std::string>> gevallen = {
      {daar, hier}, {hier, daar}, {"\\\\?\\" + daar, daar}};
  for (const std::vector<std::string>& woorden : gevallen) {
    SCOPED_TRACE(woorden[0] + " " + woorden[1]);
    // The current folder on another drive: nothing of the paths is relative to it.
    const Afloop afloop = Draai(kAnderStation, woorden);
    EXPECT_EQ(afloop.code, 1) << afloop.fout;
    EXPECT_NE(afloop.fout.find(kBronZelf), std::string::npos) << afloop.fout;
    EXPECT_EQ(LeesBestand(map / "route.gpx"), Route());
    EXPECT_EQ(Namen(map.Pad()), std::set<std::string>{"route.gpx"});
  }
}

// Two runs in one folder, one reached through a drive letter of its own: they take turns at its
// work file, as two runs through one name do.
TEST(WindowsStation, TwoRunsThroughTwoDriveLettersTakeTurns) {
  TijdelijkeMap map;
  const Station station(map.Pad());
  if (station.Naam().empty()) {
    GTEST_SKIP() << "no drive letter could be made";
  }
  // Big enough that the two runs overlap.
  const std::string groot = MetRoutes(Route(), 2000);
  SchrijfBestand(map / "a.gpx", groot);
  SchrijfBestand(map / "b.gpx", groot);
  ASSERT_EQ(Draai(map.Pad(), {"a.gpx", "alleen.gpx"}).code, 0);
  const std::string verwacht = LeesBestand(map / "alleen.gpx");
  for (int keer = 0; keer < 2; ++keer) {
    const Gestart a = Start(map.Pad(), {"a.gpx", "a-uit.gpx"});
    const Gestart b = Start(fs::u8path(station.Naam() + "\\"), {"b.gpx", "b-uit.gpx"});
    const Afloop na = Wacht(a);
    const Afloop nb = Wacht(b);
    EXPECT_EQ(na.code, 0) << na.fout;
    EXPECT_EQ(nb.code, 0) << nb.fout;
    EXPECT_EQ(LeesBestand(map / "a-uit.gpx"), verwacht);
    EXPECT_EQ(LeesBestand(map / "b-uit.gpx"), verwacht);
  }
  EXPECT_EQ(Namen(map.Pad()),
            (std::set<std::string>{"a.gpx", "b.gpx", "alleen.gpx", "a-uit.gpx", "b-uit.gpx"}));
}

// A destination folder that may not be written gives that reason, not "not found". Under Wine a
// read-only mount of the build machine stands in for a read-only volume (it needs root).
TEST(WindowsReden, ADestinationFolderThatMayNotBeWritten) {
  if (!OnderWine()) {
    GTEST_SKIP() << "a read-only volume is made under Wine only";
  }
  TijdelijkeMap map;
  fs::create_directories(map / "bron");
  fs::create_directories(map / "alleen-lezen");
  SchrijfBestand(map / "route.gpx", Route());
  const std::string doel = UnixPad(map / "alleen-lezen");
  if (!Unix("/bin/mount --bind '" + UnixPad(map / "bron") + "' '" + doel +
            "' && /bin/mount -o remount,bind,ro '" + doel + "'")) {
    GTEST_SKIP() << "no read-only mount could be made here";
  }
  struct Koppeling {
    std::string doel;
    ~Koppeling() { Unix("/bin/umount '" + doel + "'"); }
  } koppeling{doel};
  const Afloop afloop = Draai(map.Pad(), {"route.gpx", "alleen-lezen\\out.gpx"});
  EXPECT_NE(afloop.code, 0);
  EXPECT_EQ(afloop.fout.find("bestaat niet"), std::string::npos) << afloop.fout;
  // Wine gives a read-only mount as "access denied"; Windows a read-only volume as such.
  EXPECT_TRUE(afloop.fout.find("geen toestemming") != std::string::npos ||
              afloop.fout.find("alleen-lezen") != std::string::npos)
      << afloop.fout;
  EXPECT_EQ(Namen(map / "bron"), std::set<std::string>{});
}

// A name Windows forbids is refused before the conversion, the character named, and nothing is
// made: after ':' NTFS would have written a stream of a file named by what comes before.
TEST(WindowsNaam, AForbiddenNameIsRefusedBeforeTheConversion) {
  struct Geval {
    const char* doel;
    const char* zegt;
  };
  // "a:b.gpx" would be b.gpx on drive A:.
  for (const Geval& geval : {Geval{"ab:c.gpx", "staat ':' in een naam niet toe"},
                             Geval{"a?.gpx", "staat '?' in een naam niet toe"},
                             Geval{"a.gpx.", "staat een '.' aan het eind in een naam niet toe"}}) {
    TijdelijkeMap map;
    SchrijfBestand(map / "route.gpx", Route());
    const Afloop afloop = Draai(map.Pad(), {"route.gpx", geval.doel});
    EXPECT_EQ(afloop.code, 1) << geval.doel << ": " << afloop.fout;
    EXPECT_NE(afloop.fout.find(geval.zegt), std::string::npos) << afloop.fout;
    EXPECT_EQ(Namen(map.Pad()), std::set<std::string>{"route.gpx"}) << geval.doel;
  }
}

}  // namespace
}  // namespace rivamo::test
