// SPDX-License-Identifier: GPL-3.0-or-later
// Failures, interruptions and shared folders through the real program: whatever happens, no broken
// or half-written file stands under the new name, a previous file of that name stays unless the
// new one is complete, nothing is left behind, and the source is never changed.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../gezond/Gezond.h"
#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RIVAMO_FIXTURES;
const char* const kVorig = "GOOD\n";  // the previous file of the new name

std::string Route() {
  return LeesBestand(kFixtures / "in" / "route-crlf.gpx");
}

// The route with a track of about `mb` MiB in the planner's layout, so that reading and writing
// take a while.
std::string GroteRoute(std::size_t mb) {
  const std::string route = Route();
  const std::size_t plek = route.find("    </trkseg>");
  std::string uit = route.substr(0, plek);
  const std::string punt =
      "      <trkpt lat=\"52.1000\" lon=\"5.1000\">\r\n        <ele>1.0</ele>\r\n      "
      "</trkpt>\r\n";
  while (uit.size() < (mb << 20)) {
    uit += punt;
  }
  return uit + route.substr(plek);
}

#ifndef _WIN32
bool AlsRoot() {
  return ::geteuid() == 0;
}
#endif

// The temporary new files in `map`.
std::vector<fs::path> Tijdelijk(const fs::path& map) {
  std::vector<fs::path> uit;
  for (const auto& e : fs::directory_iterator(map)) {
    if (e.path().filename().string().rfind(".rivamo-", 0) == 0) {
      uit.push_back(e.path());
    }
  }
  return uit;
}

// Waits until `gebeurd` holds, or the program has ended (false).
bool WachtTot(const Gestart& gestart, const std::function<bool()>& gebeurd) {
  while (!gebeurd()) {
    if (Geeindigd(gestart)) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

bool Groter(const fs::path& pad, std::uintmax_t grootte) {
  std::error_code fout;
  return fs::file_size(pad, fout) > grootte && !fout;
}

// The program writes its new file: a temporary file in `map` grows.
bool WachtOpNieuwBestand(const Gestart& gestart, const fs::path& map) {
  // The table's own temporary files begin otherwise: the new file begins as its source does.
  return WachtTot(gestart, [&] {
    const std::vector<fs::path> tijdelijk = Tijdelijk(map);
    return std::any_of(tijdelijk.begin(), tijdelijk.end(), [](const fs::path& pad) {
      char begin[5] = {};
      std::ifstream(pad, std::ios::binary).read(begin, sizeof begin);
      return std::string_view(begin, sizeof begin) == "<?xml";
    });
  });
}

#ifndef _WIN32
// A small tmpfs for as long as it lives: a disk that is full after `grootte` bytes.
class KleineSchijf {
 public:
  KleineSchijf(const fs::path& pad, const char* grootte) : pad_(pad) {
    fs::create_directories(pad);
    const std::string opties = std::string("size=") + grootte + ",mode=1777";
    gekoppeld_ = ::mount("tmpfs", pad.c_str(), "tmpfs", 0, opties.c_str()) == 0;
  }
  ~KleineSchijf() {
    if (gekoppeld_) {
      ::umount(pad_.c_str());
    }
  }
  bool Gekoppeld() const { return gekoppeld_; }
  std::uintmax_t Gebruikt() const {
    struct statvfs st {};
    ::statvfs(pad_.c_str(), &st);
    return static_cast<std::uintmax_t>(st.f_blocks - st.f_bfree) * st.f_frsize;
  }

 private:
  fs::path pad_;
  bool gekoppeld_ = false;
};
#endif

// One run that fails: the message says why, the previous file and the source stay as they were,
// and no temporary or work file is left in either folder.
struct Geval {
  const char* naam;
  std::function<void(const fs::path& map)> maak;  // writes the source "r.gpx" and more
  std::vector<std::string> woorden;
  DraaiOpties opties;
  int code;
  const char* foutBevat;
  bool root = false;                    // mounts a disk or needs another user
  const char* nietOpWindows = nullptr;  // why the case cannot be made there
};

void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

const char* const kMislukt = "De conversie is niet gelukt.";

void Bron(const fs::path& map, const std::string& inhoud) {
  SchrijfBestand(map / "r.gpx", inhoud);
}

// The text without its line `nummer` (from 1).
std::string ZonderRegel(const std::string& tekst, int nummer) {
  std::size_t begin = 0;
  for (int i = 1; i < nummer; ++i) {
    begin = tekst.find('\n', begin) + 1;
  }
  return tekst.substr(0, begin) + tekst.substr(tekst.find('\n', begin) + 1);
}

std::string Vervang(std::string tekst, const std::string& wat, const std::string& door) {
  const std::size_t plek = tekst.find(wat);
  return plek == std::string::npos ? tekst : tekst.replace(plek, wat.size(), door);
}

// The route with `diepte` elements nested in a waypoint's extensions, one on each line.
std::string DiepGenest(int diepte) {
  std::string nest;
  for (int i = 0; i < diepte; ++i) {
    nest += std::string(6 + i, ' ') + "<n>\r\n";
  }
  for (int i = diepte - 1; i >= 0; --i) {
    nest += std::string(6 + i, ' ') + "</n>\r\n";
  }
  return Vervang(
      Route(), "    <sym>Restaurant</sym>\r\n",
      "    <sym>Restaurant</sym>\r\n    <extensions>\r\n" + nest + "    </extensions>\r\n");
}

// A route on one line (laid out anew) whose waypoint holds `tekst`, in UTF-16 when asked.
std::string EenRegel(const std::string& tekst, bool utf16 = false) {
  const std::string xml =
      std::string("<?xml version=\"1.0\" encoding=\"") + (utf16 ? "UTF-16" : "UTF-8") +
      "\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"1\" lon=\"2\">" + tekst +
      "</wpt><rte><name>R</name><rtept lat=\"1\" lon=\"2\"/><rtept lat=\"1\" lon=\"3\"/></rte>"
      "</gpx>";
  if (!utf16) {
    return xml;
  }
  std::string uit = "\xFF\xFE";  // UTF-16LE; "@" stands for a lone high surrogate
  for (const char c : xml) {
    uit += c == '@' ? std::string("\x00\xD8", 2) : std::string(1, c) + '\0';
  }
  return uit;
}

std::vector<Geval> Gevallen() {
  const auto half = [](std::string tekst) { return tekst.substr(0, tekst.size() / 2); };
  const std::string lf = LeesBestand(kFixtures / "in" / "route-lf.gpx");
  return {
      {"SourceIsNoGpx",
       [](const fs::path& m) { Bron(m, "just some notes\n"); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "Het bestand is geen welgevormde XML"},
      {"UnreadableSource",
       [](const fs::path& m) {
         Bron(m, Route());
         fs::permissions(m / "r.gpx", fs::perms::none);
       },
       {"r.gpx", "uit/out.gpx"},
       {true},
       3,
       "Bestands toegang fout",
       false,
       "Windows has no permission bits that make a file unreadable"},
      {"UnwritableCurrentFolder",
       [](const fs::path& m) {
         Bron(m, Route());
         fs::permissions(m, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
       },
       {"r.gpx", "uit/out.gpx"},
       {true},
       3,
       "aanmaken Rivamo.tmp.",
       false,
       "a read-only folder on Windows still takes new files"},
      // Every file may grow to 1 MiB only: the work file fills up while the source is read.
      {"FullDisk",
       [](const fs::path& m) { Bron(m, GroteRoute(4)); },
       {"r.gpx", "uit/out.gpx"},
       {false, 1 << 20},
       1,
       "Fout bij record toevoegen"},
      {"SourceCutInATrack",
       [=](const fs::path& m) { Bron(m, half(GroteRoute(1))); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "unclosed token"},
      {"SourceCutInATrackWithoutTracks",
       [=](const fs::path& m) { Bron(m, half(GroteRoute(1))); },
       {"r.gpx", "uit/out.gpx", "Tracks=nee"},
       {},
       1,
       "unclosed token"},
      {"SourceCutInTheRoute",
       [=](const fs::path& m) { Bron(m, half(Route())); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 42, kolom 38: geen element gevonden (no element found)"},
      // A source that is not well-formed, whatever its layout, is refused with the place and the
      // reason, even where the lines left out of the new file hide the fault.
      {"SourceLacksTheEndOfAPointLeftOut",
       [](const fs::path& m) { Bron(m, ZonderRegel(Route(), 46)); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 76, kolom 5: eindtag past niet bij begintag (mismatched tag)"},
      {"SourceLacksTheStartOfAnExtensionLeftOut",
       [](const fs::path& m) { Bron(m, ZonderRegel(Route(), 61)); },
       {"r.gpx", "uit/out.gpx", "OrgRoute=ja"},
       {},
       1,
       "regel 64, kolom 11: eindtag past niet bij begintag (mismatched tag)"},
      {"LfSourceLacksALine",
       [=](const fs::path& m) { Bron(m, ZonderRegel(lf, 45)); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 74, kolom 5: eindtag past niet bij begintag (mismatched tag)"},
      {"ZerosWrittenIntoTheSource",
       [](const fs::path& m) { Bron(m, Route().replace(1500, 200, std::string(200, '\0'))); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 44, kolom 16: niet welgevormd (ongeldig teken) (not well-formed (invalid token))"},
      {"NestedDeeperThan256",
       [](const fs::path& m) { Bron(m, DiepGenest(257)); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 267, kolom 260: elements nested deeper than 256 levels"},
      {"NestedDeeperThan256OnOneLine",
       [](const fs::path& m) {
         std::string nest;
         for (int i = 0; i < 300; ++i) {
           nest = "<n>" + nest + "</n>";
         }
         Bron(m, EenRegel("<extensions>" + nest + "</extensions>"));
       },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "elements nested deeper than 256 levels"},
      {"LoneSurrogateInUtf8",
       [](const fs::path& m) { Bron(m, Vervang(Route(), "Trip<", "R\xED\xA0\x80X<")); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 19, kolom 12: niet welgevormd (ongeldig teken) (not well-formed (invalid token))"},
      {"LoneSurrogateInUtf16",
       [](const fs::path& m) { Bron(m, EenRegel("<name>R@X</name>", true)); },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "lone UTF-16 surrogate"},
      {"ByteInvalidInTheDeclaredEncoding",
       [](const fs::path& m) { Bron(m, Vervang(Route(), "Cafe<", "Caf\xE9<")); },
       {"r.gpx", "uit/out.gpx", "Tracks=nee"},
       {},
       1,
       "regel 11, kolom 14: niet welgevormd (ongeldig teken) (not well-formed (invalid token))"},
      {"UnboundPrefixInATrack",
       [](const fs::path& m) {
         Bron(m, Vervang(Route(), "    <name>Ride</name>\r\n",
                         "    <name>Ride</name>\r\n    <ext:speed>9</ext:speed>\r\n"));
       },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "regel 80, kolom 5: voorvoegsel zonder naamruimte (unbound prefix)"},
      // A 2 MB disk for the new file: it fills up while the new file is written.
      {"FullOutputDisk",
       [](const fs::path& m) {
         Bron(m, GroteRoute(8));
         fs::remove_all(m / "uit");
       },
       {"r.gpx", "uit/out.gpx"},
       {},
       1,
       "Bestand: uit/out.gpx",
       true,
       "Windows mounts no small disk for a test (tmpfs)"},
  };
}

class NietsVerloren : public testing::TestWithParam<Geval> {};

TEST_P(NietsVerloren, FailedRunKeepsThePreviousFileAndLeavesNothing) {
  const Geval& geval = GetParam();
#ifdef _WIN32
  if (geval.nietOpWindows != nullptr) {
    GTEST_SKIP() << geval.nietOpWindows;
  }
#else
  if (geval.root && !AlsRoot()) {
    GTEST_SKIP() << "needs root";
  }
#endif
  if (geval.opties.maxBestand != 0) {
    RIVAMO_VEREIST_BESTANDSGRENS();
  }
  TijdelijkeMap map;
  fs::create_directories(map / "uit");
  [[maybe_unused]] const bool vol = std::string(geval.naam) == "FullOutputDisk";
  // A user running as "nobody" needs to reach the folders.
  fs::permissions(map.Pad(), fs::perms::all);
  fs::permissions(map / "uit", fs::perms::all);
  geval.maak(map.Pad());
#ifndef _WIN32
  std::optional<KleineSchijf> schijf;
  if (vol) {
    schijf.emplace(map / "uit", "2m");
    if (!schijf->Gekoppeld()) {
      GTEST_SKIP() << "no tmpfs can be mounted here";
    }
  }
#endif
  SchrijfBestand(map / "uit" / "out.gpx", kVorig);
  const std::string bron = LeesBestand(map / "r.gpx");

  const Afloop afloop = Draai(map.Pad(), geval.woorden, geval.opties);
  fs::permissions(map.Pad(), fs::perms::all);
  fs::permissions(map / "r.gpx", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(afloop.code, geval.code) << afloop.fout;
  EXPECT_NE(afloop.fout.find(geval.foutBevat), std::string::npos) << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "uit" / "out.gpx"), kVorig);
  EXPECT_EQ(LeesBestand(map / "r.gpx"), bron);
  EXPECT_EQ(Namen(map / "uit"), std::set<std::string>{"out.gpx"});
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"r.gpx", "uit"}));
#ifndef _WIN32
  if (vol) {
    EXPECT_LT(schijf->Gebruikt(), 64u << 10) << "the disk is freed again";
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Gevallen, NietsVerloren, testing::ValuesIn(Gevallen()),
                         [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

// The current folder on a 2 MB disk: the work file fills it; no new file is made anywhere.
TEST(NietsVerlorenSchijf, FullWorkFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows mounts no small disk for a test (tmpfs)";
#else
  if (!AlsRoot()) {
    GTEST_SKIP() << "needs root";
  }
  TijdelijkeMap map;
  KleineSchijf schijf(map / "werk", "2m");
  if (!schijf.Gekoppeld()) {
    GTEST_SKIP() << "no tmpfs can be mounted here";
  }
  Bron(map.Pad(), GroteRoute(8));
  SchrijfBestand(map / "out.gpx", kVorig);
  const Afloop afloop = Draai(map / "werk", {map.Pad("r.gpx"), map.Pad("out.gpx")});
  EXPECT_EQ(afloop.code, 1) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Fout bij record toevoegen"), std::string::npos) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Bestand: Rivamo.tmp"), std::string::npos) << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "out.gpx"), kVorig);
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx", "werk"}));
  EXPECT_TRUE(Namen(map / "werk").empty());
#endif
}

// A signal while the new file is being written: the run ends at once and cleanly, with the
// status a shell gives a program ended by that signal.
TEST(NietsVerlorenSignaal, InterruptedWhileWritingTheNewFile) {
#ifdef _WIN32
  GTEST_SKIP() << "SIGINT, SIGTERM and SIGHUP are POSIX signals";
#else
  struct Signaal {
    int nummer;
    const char* naam;
  };
  const std::string bron = GroteRoute(40);
  for (const Signaal signaal :
       {Signaal{SIGINT, "SIGINT"}, Signaal{SIGTERM, "SIGTERM"}, Signaal{SIGHUP, "SIGHUP"}}) {
    TijdelijkeMap map;
    Bron(map.Pad(), bron);
    SchrijfBestand(map / "out.gpx", kVorig);
    const Gestart gestart = Start(map.Pad(), {"r.gpx", "out.gpx"});
    ASSERT_TRUE(WachtOpNieuwBestand(gestart, map.Pad())) << signaal.naam;
    ::kill(gestart.pid, signaal.nummer);
    const Afloop afloop = Wacht(gestart);
    EXPECT_EQ(afloop.code, 128 + signaal.nummer) << afloop.fout;
    EXPECT_NE(afloop.fout.find(std::string("Rivamo onderbroken (") + signaal.naam + ")"),
              std::string::npos)
        << afloop.fout;
    EXPECT_NE(afloop.fout.find("niet geschreven: out.gpx"), std::string::npos) << afloop.fout;
    EXPECT_EQ(LeesBestand(map / "out.gpx"), kVorig);
    EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx"}));
    EXPECT_EQ(LeesBestand(map / "r.gpx"), bron);
  }
#endif
}

// Nothing can clear up after kill -9; the next run removes what it left and converts.
TEST(NietsVerlorenSignaal, TheRunAfterAKilledOneClearsUp) {
  TijdelijkeMap map;
  const std::string bron = GroteRoute(40);
  Bron(map.Pad(), bron);
  SchrijfBestand(map / "out.gpx", kVorig);
  const Gestart gestart = Start(map.Pad(), {"r.gpx", "out.gpx"});
  ASSERT_TRUE(WachtOpNieuwBestand(gestart, map.Pad()));
  Dood(gestart);
  EXPECT_EQ(Wacht(gestart).code, kGedood);
  EXPECT_EQ(LeesBestand(map / "out.gpx"), kVorig);
  EXPECT_EQ(Tijdelijk(map.Pad()).size(), 1u);

  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  EXPECT_EQ(afloop.code, 0) << afloop.fout;
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx"}));
  ASSERT_EQ(Draai(map.Pad(), {"r.gpx", "ongestoord.gpx"}).code, 0);
  EXPECT_TRUE(LeesBestand(map / "out.gpx") == LeesBestand(map / "ongestoord.gpx"));
}

// A source changed while it is read gives no file: what was read is of neither version.
TEST(NietsVerlorenBron, SourceOverwrittenWhileItIsRead) {
#ifdef _WIN32
  GTEST_SKIP() << "holds the program still with SIGSTOP, a POSIX signal";
#else
  TijdelijkeMap map;
  Bron(map.Pad(), GroteRoute(40));
  SchrijfBestand(map / "out.gpx", kVorig);
  const Gestart gestart = Start(map.Pad(), {"r.gpx", "out.gpx"});
  // Held still while the reader is halfway, so the change certainly comes during the reading.
  ASSERT_TRUE(WachtTot(gestart, [&] { return Groter(map / "Rivamo.tmp", 1u << 20); }));
  ::kill(gestart.pid, SIGSTOP);
  Bron(map.Pad(), GroteRoute(20));
  ::kill(gestart.pid, SIGCONT);
  const Afloop afloop = Wacht(gestart);
  EXPECT_EQ(afloop.code, 1) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Het bronbestand is veranderd terwijl het werd gelezen."),
            std::string::npos)
      << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "out.gpx"), kVorig);
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx"}));
#endif
}

// Files of some programs use Garmin's well-known prefixes without declaring them: the new file
// declares them, so a namespace-aware reader takes it, and it is what the declared file gives.
TEST(NietsVerlorenBron, UndeclaredGarminPrefixesAreDeclared) {
  TijdelijkeMap map;
  const std::string gpxx = " xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\"";
  const std::string trp = " xmlns:trp=\"http://www.garmin.com/xmlschemas/TripExtensions/v1\"";
  const std::string gedeclareerd =
      Vervang(Vervang(Route(), gpxx, gpxx + trp), "<gpxx:RouteExtension>\r\n",
              "<gpxx:RouteExtension>\r\n        <trp:Trip>1</trp:Trip>\r\n");
  Bron(map.Pad(), Vervang(Vervang(gedeclareerd, gpxx, ""), trp, ""));
  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  ASSERT_EQ(afloop.code, 0) << afloop.fout;
  const std::string uit = LeesBestand(map / "out.gpx");
  const gezond::Oordeel oordeel = gezond::Controleer(gedeclareerd, uit, {});
  EXPECT_TRUE(oordeel.Gezond()) << (oordeel.fouten.empty() ? "" : oordeel.fouten.front());
  EXPECT_NE(uit.find("version=\"1.1\"" + gpxx + trp + ">"), std::string::npos) << uit;
}

// A folder named like a GPX file: the new file goes beside the source, not over a file of the
// folder above that has nothing to do with it.
TEST(NietsVerlorenNaam, FolderNameWithGpx) {
  TijdelijkeMap map;
  fs::create_directories(map / "trips.gpx.d");
  SchrijfBestand(map / "trips.gpx.d" / "route.gpx", Route());
  SchrijfBestand(map / "trips Rivamoged.gpx", "unrelated\n");
  const Afloop afloop = Draai(map.Pad(), {"trips.gpx.d/route.gpx"});
  EXPECT_EQ(afloop.code, 0) << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "trips Rivamoged.gpx"), "unrelated\n");
  EXPECT_TRUE(
      gezond::Controleer(Route(), LeesBestand(map / "trips.gpx.d" / "route Rivamoged.gpx"), {})
          .Gezond());
}

// Two runs from two folders write the same destination: it ends up one complete conversion.
TEST(NietsVerlorenSamen, TwoRunsWriteOneDestination) {
  TijdelijkeMap map;
  const std::string bron = GroteRoute(20);
  for (const char* sub : {"a", "b", "doel"}) {
    fs::create_directories(map / sub);
  }
  SchrijfBestand(map / "a" / "r.gpx", bron);
  SchrijfBestand(map / "b" / "r.gpx", bron);
  ASSERT_EQ(Draai(map / "a", {"r.gpx", "alleen.gpx"}).code, 0);
  const std::string verwacht = LeesBestand(map / "a" / "alleen.gpx");
  const std::string doel = map.Pad("doel/out.gpx");
  for (int keer = 0; keer < 2; ++keer) {
    const Gestart a = Start(map / "a", {"r.gpx", doel});
    const Gestart b = Start(map / "b", {"r.gpx", doel});
    const Afloop na = Wacht(a);
    const Afloop nb = Wacht(b);
    EXPECT_EQ(na.code, 0) << na.fout;
    EXPECT_EQ(nb.code, 0) << nb.fout;
    EXPECT_TRUE(LeesBestand(doel) == verwacht) << "one complete conversion";
    EXPECT_EQ(Namen(map / "doel"), std::set<std::string>{"out.gpx"});
  }
}

#ifndef _WIN32
// A shell script run in `map` (POSIX only); its status. The program is $RIVAMO; under strace the
// leak checker of a sanitizer build cannot work, and is left out.
int Skript(const fs::path& map, const std::string& skript) {
  const std::string opdracht =
      "cd '" + map.string() + "' && RIVAMO_UI=console RIVAMO='" + RIVAMO_PROGRAMMA +
      "' ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" bash -c '" + skript + "' < /dev/null";
  return std::system(opdracht.c_str());
}
#endif

// A run held up between making its temporary file and locking it (strace delays its second
// flock, the first being its folder's) while a run from another folder writes into the same
// folder: the other's clear-up of leftovers never takes the held-up run's file.
TEST(NietsVerlorenSamen, ARunHeldUpWhileMakingItsFileKeepsIt) {
#ifdef _WIN32
  GTEST_SKIP() << "strace and flock are Linux's; Windows makes and holds a file in one call";
#else
  if (std::system("strace -V > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs strace";
  }
  TijdelijkeMap map;
  for (const char* sub : {"a", "b", "doel"}) {
    fs::create_directories(map / sub);
    Bron(map / sub, Route());
  }
  fs::remove(map / "doel" / "r.gpx");
  ASSERT_EQ(Skript(map.Pad(),
                   "cd a && strace -f -o /dev/null -e inject=flock:delay_enter=1500000:when=2 "
                   "\"$RIVAMO\" r.gpx ../doel/a.gpx > /dev/null 2>&1 & "
                   "while [ -z \"$(ls -A doel)\" ]; do sleep 0.01; done; "
                   "(cd b && \"$RIVAMO\" r.gpx ../doel/b.gpx > /dev/null 2>&1); "
                   "wait $!; echo $? > a.code"),
            0);
  EXPECT_EQ(LeesBestand(map / "a.code"), "0\n");
  EXPECT_EQ(Namen(map / "doel"), (std::set<std::string>{"a.gpx", "b.gpx"}));
  EXPECT_EQ(LeesBestand(map / "doel" / "a.gpx"), LeesBestand(map / "doel" / "b.gpx"));
#endif
}

// A signal right after the run, before the program ends (strace holds the program at its last
// lock, that of the folder for the final clear-up, counted in a first run): no work file is left
// either.
TEST(NietsVerlorenSignaal, InterruptedBetweenTheRunAndTheEnd) {
#ifdef _WIN32
  GTEST_SKIP() << "SIGTERM is a POSIX signal";
#else
  if (std::system("strace -V > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs strace";
  }
  TijdelijkeMap map;
  fs::create_directories(map / "werk");
  Bron(map / "werk", Route());
  // The program in place of the shell that tells its process number.
  SchrijfBestand(map / "start.sh", "echo $$ > pid; cd werk; exec \"$RIVAMO\" r.gpx out.gpx\n");
  ASSERT_EQ(Skript(map.Pad(),
                   "strace -f -o flocks -e trace=flock bash start.sh > /dev/null 2>&1; "
                   "laatste=$(grep flock flocks | grep -v resumed | grep -n LOCK_EX | tail -n 1 | "
                   "cut -d: -f1); "
                   "rm werk/out.gpx flocks; "
                   "strace -f -o /dev/null -e inject=flock:delay_enter=3000000:when=$laatste "
                   "bash start.sh > /dev/null 2> fout & "
                   "while [ ! -e werk/out.gpx ]; do sleep 0.01; done; kill -TERM $(cat pid); "
                   "wait $!; true"),
            0);
  EXPECT_NE(LeesBestand(map / "fout").find("Rivamo onderbroken (SIGTERM)"), std::string::npos)
      << LeesBestand(map / "fout");
  EXPECT_EQ(Namen(map / "werk"), (std::set<std::string>{"out.gpx", "r.gpx"}));
#endif
}

// Files of the user that only have a name like the program's temporary files stay, the source
// among them.
TEST(NietsVerlorenNaam, UsersFilesNamedLikeTemporaryFilesStay) {
  TijdelijkeMap map;
  SchrijfBestand(map / ".rivamo-mijn.tmp", Route());
  std::set<std::string> namen = {".rivamo-mijn.tmp", "out.gpx"};
#ifndef _WIN32
  // Exactly as the program names them: Linux marks its own, Windows cannot tell them apart.
  SchrijfBestand(map / ".rivamo-abcdefghij.tmp", "notes\n");
  namen.insert(".rivamo-abcdefghij.tmp");
#endif
  const Afloop afloop = Draai(map.Pad(), {".rivamo-mijn.tmp", "out.gpx"});
  EXPECT_EQ(afloop.code, 0) << afloop.fout;
  EXPECT_EQ(Namen(map.Pad()), namen);
  EXPECT_EQ(LeesBestand(map / ".rivamo-mijn.tmp"), Route());
}

// The work file "Rivamo.tmp" is the program's: as a source or a destination, in any letter case,
// it is refused before anything is removed. A user's own file of that name is never removed, nor
// one named like the files the work file once had beside it.
TEST(NietsVerlorenNaam, FilesNamedLikeTheWorkFileStay) {
  struct Geval {
    const char* naam;
    std::set<std::string> eigen;  // the user's files in the folder besides the route
    std::vector<std::string> woorden;
    int code;
    const char* zegt;
    std::set<std::string> nieuw;  // the names the run adds
  };
  const char* const kWerk = "Dit is het werkbestand van Rivamo";
  const char* const kVreemd = "bestand dat Rivamo niet gemaakt heeft) aanmaken Rivamo.tmp";
  const Geval gevallen[] = {
      {"source", {"RIVAMO.TMP"}, {"RIVAMO.TMP", "out.gpx"}, 1, kWerk, {}},
      {"destination", {}, {"r.gpx", "rivamo.TMP"}, 1, kWerk, {}},
      {"source beside", {"rivamo.tmp.gpx"}, {"rivamo.tmp.gpx", "out.gpx"}, 0, "", {"out.gpx"}},
      {"others", {"RIVAMO.TMP.NEW", "Rivamo.tmp.gpx"}, {"r.gpx", "out.gpx"}, 0, "", {"out.gpx"}},
      // Not the program's own table: the run cannot make its work file, and says so.
      {"user's own", {"Rivamo.tmp"}, {"r.gpx", "out.gpx"}, 3, kVreemd, {}},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    TijdelijkeMap map;
    Bron(map.Pad(), Route());
    std::set<std::string> namen = {"r.gpx"};
    for (const std::string& eigen : geval.eigen) {
      SchrijfBestand(map / eigen, eigen == "rivamo.tmp.gpx" ? Route() : "mine\n");
      namen.insert(eigen);
    }
    const Afloop afloop = Draai(map.Pad(), geval.woorden);
    EXPECT_EQ(afloop.code, geval.code) << afloop.fout;
    EXPECT_NE(afloop.fout.find(geval.zegt), std::string::npos) << afloop.fout;
    for (const std::string& eigen : geval.eigen) {
      EXPECT_EQ(LeesBestand(map / eigen), eigen == "rivamo.tmp.gpx" ? Route() : "mine\n");
    }
    namen.insert(geval.nieuw.begin(), geval.nieuw.end());
    EXPECT_EQ(Namen(map.Pad()), namen);
  }
}

// In a shared folder (sticky, open to all) another user plants a link to the running user's own
// file, or a file of his own, where the program writes: it is never followed or overwritten, and
// the run refuses with a message.
TEST(NietsVerlorenGedeeld, PlantedLinksAndFilesOfAnotherUser) {
#ifdef _WIN32
  GTEST_SKIP() << "sticky folders, another user's files and his links are POSIX's";
#else
  if (!AlsRoot()) {
    GTEST_SKIP() << "needs root: the program runs as \"nobody\", the links are root's";
  }
  struct Plant {
    const char* naam;
    bool link;  // else a file of root
    int code;
    const char* foutBevat;
  };
  // A file on one line is laid out anew, so every work file is made.
  const std::string eenRegel =
      "<?xml version=\"1.0\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"1\" "
      "lon=\"2\"><name>W</name></wpt><rte><name>R</name><rtept lat=\"1\" lon=\"2\"/></rte></gpx>";
  const std::vector<Plant> planten = {
      {"Rivamo.tmp", true, 3, "koppeling of een bestand van een andere gebruiker"},
      {"Rivamo.tmp", false, 3, "koppeling of een bestand van een andere gebruiker"},
      // The run's other work files have names it alone makes: nothing planted is in their way.
      {"Rivamo.tmp.new", true, 0, ""},
      {"Rivamo.tmp.gpx", true, 0, ""},
      {"out.gpx", true, 1, "kon niet op zijn plaats worden gezet: niet toegestaan"},
  };
  for (const Plant& plant : planten) {
    TijdelijkeMap map;
    fs::create_directories(map / "gedeeld");
    fs::permissions(map.Pad(), fs::perms::all);
    fs::permissions(map / "gedeeld", fs::perms::all | fs::perms::sticky_bit);
    fs::create_directories(map / "eigen");
    SchrijfBestand(map / "eigen" / "geheim.txt", "secret\n");
    ASSERT_EQ(::chown((map / "eigen").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown((map / "eigen" / "geheim.txt").c_str(), 65534, 65534), 0);
    SchrijfBestand(map / "gedeeld" / "r.gpx", eenRegel);
    ASSERT_EQ(::chown((map / "gedeeld" / "r.gpx").c_str(), 65534, 65534), 0);
    const fs::path geplant = map / "gedeeld" / plant.naam;
    if (plant.link) {
      fs::create_symlink(map / "eigen" / "geheim.txt", geplant);
    } else {
      SchrijfBestand(geplant, "root's\n");
    }
    const Afloop afloop = Draai(map / "gedeeld", {"r.gpx", "out.gpx"}, {true});
    EXPECT_EQ(afloop.code, plant.code) << plant.naam << ": " << afloop.fout;
    EXPECT_NE(afloop.fout.find(plant.foutBevat), std::string::npos) << afloop.fout;
    EXPECT_EQ(LeesBestand(map / "eigen" / "geheim.txt"), "secret\n") << plant.naam;
    EXPECT_EQ(plant.link ? fs::is_symlink(geplant) : LeesBestand(geplant) == "root's\n", true)
        << plant.naam;
    EXPECT_EQ(Tijdelijk(map / "gedeeld").size(), 0u) << plant.naam;
  }
#endif
}

// Anyone who can read a folder could lock it and so stall every run in it without a word; the
// runs of a user take turns by a lock only his own runs can take.
TEST(NietsVerlorenGedeeld, AnotherUserLockingTheFolderStallsNoRun) {
#ifdef _WIN32
  GTEST_SKIP() << "flock and other users are POSIX's";
#else
  if (!AlsRoot() ||
      std::system("command -v runuser > /dev/null && command -v flock > /dev/null") != 0) {
    GTEST_SKIP() << "needs root, runuser and flock: another user holds the folder";
  }
  TijdelijkeMap map;
  fs::permissions(map.Pad(), fs::perms::all);
  Bron(map.Pad(), Route());
  // Held for 20 seconds at most, far longer than the run takes; in a session of its own, so that
  // it ends whole.
  ASSERT_EQ(Skript(map.Pad(),
                   "setsid runuser -u nobody -- flock . sleep 20 > /dev/null 2>&1 & "
                   "echo $! > houder; "
                   "until ! flock -n . true; do sleep 0.01; done"),
            0);
  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  const bool vastgehouden = Skript(map.Pad(), "! flock -n . true") == 0;
  Skript(map.Pad(), "kill -- -$(cat houder); true");
  EXPECT_EQ(afloop.code, 0) << afloop.fout;
  EXPECT_TRUE(vastgehouden) << "the run ended while the other user still held the folder";
  EXPECT_TRUE(fs::exists(map / "out.gpx"));
#endif
}

// A settings file that is not the user's own (another user's, or one anyone may write, as in a
// shared folder) is not obeyed: the defaults hold and one line says why. A text for new names
// that names a folder is not used either: from the settings file of another user in a shared
// folder, "/../../home/a/x" once wrote over a file of the user's.
TEST(NietsVerlorenInstellingen, SettingsThatAreNotTheUsersOwnAreNotObeyed) {
  struct Geval {
    const char* naam;
    std::string ini;
    std::function<void(const fs::path&)> maak;
    const char* regel;  // the line that says why; nullptr when the file is obeyed
    bool root = false;
  };
  const std::string ini = "[MAIN]\nDefaultNewName=Eigen.gpx\nLanguage=NL\n";
  const std::vector<Geval> gevallen = {
      {"OwnFile", ini, [](const fs::path&) {}, nullptr},
      {"FolderInTheNewName", "[MAIN]\nDefaultNewName=/../buiten.gpx\nLanguage=NL\n",
       [](const fs::path&) {}, "DefaultNewName in Rivamo.INI noemt een map en geldt niet"},
#ifndef _WIN32
      {"WritableByAnyone", ini, [](const fs::path& p) { fs::permissions(p, fs::perms::all); },
       "Rivamo.INI is niet van u of iedereen mag erin schrijven; de standaardinstellingen gelden"},
      {"AnotherUsersFile", ini,
       [](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0); },
       "Rivamo.INI is niet van u of iedereen mag erin schrijven; de standaardinstellingen gelden",
       true},
#endif
  };
  for (const Geval& geval : gevallen) {
#ifndef _WIN32
    if (geval.root && !AlsRoot()) {
      continue;  // only root can give a file to another user
    }
#endif
    TijdelijkeMap map;
    fs::create_directories(map / "sub" / "r ");  // "sub/r /../x" is "sub/x"
    Bron(map / "sub", Route());
    SchrijfBestand(map / "Rivamo.INI", geval.ini);
    fs::permissions(map / "Rivamo.INI", fs::perms::owner_read | fs::perms::owner_write);
    geval.maak(map / "Rivamo.INI");
    const Afloop afloop = Draai(map.Pad(), {"sub/r.gpx"});
    EXPECT_EQ(afloop.code, 0) << geval.naam << ": " << afloop.fout;
    const bool gevolgd = geval.regel == nullptr;
    EXPECT_EQ(fs::exists(map / "sub" / "r Eigen.gpx"), gevolgd) << geval.naam;
    EXPECT_EQ(fs::exists(map / "sub" / "r Rivamoged.gpx"), !gevolgd) << geval.naam;
    EXPECT_FALSE(fs::exists(map / "sub" / "buiten.gpx")) << geval.naam;
    if (!gevolgd) {
      EXPECT_NE(afloop.fout.find(geval.regel), std::string::npos) << geval.naam << afloop.fout;
    }
  }
}

// A settings file that is no regular file is read as none and said so once; a huge one is read
// no further than its first MiB. The program neither hangs, nor crashes, nor grows.
TEST(NietsVerlorenInstellingen, SettingsFileOfAnyKind) {
  struct Soort {
    const char* naam;
    std::function<void(const fs::path&)> maak;
    bool gemeld;
  };
  const std::vector<Soort> soorten = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, true},
#ifndef _WIN32
      // Windows has no FIFOs and no /dev/zero.
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, true},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, true},
#endif
      {"300 MB",
       [](const fs::path& p) {
         SchrijfBestand(p, "[MAIN]\nLanguage=NL\n");
         fs::resize_file(p, 300u << 20);  // sparse: quick to make, slow to read whole
       },
       false},
  };
  TijdelijkeMap klein;
  SchrijfBestand(klein / "r.gpx", Route());
  const Afloop zonder = Draai(klein.Pad(), {"r.gpx"});
  for (const Soort& soort : soorten) {
    TijdelijkeMap map;
    SchrijfBestand(map / "r.gpx", Route());
    soort.maak(map / "Rivamo.INI");
    const Afloop afloop = Draai(map.Pad(), {"r.gpx"});
    EXPECT_EQ(afloop.code, 0) << soort.naam << ": " << afloop.fout;
    EXPECT_EQ(afloop.fout.find("is geen gewoon bestand") != std::string::npos, soort.gemeld)
        << soort.naam << ": " << afloop.fout;
    EXPECT_LT(afloop.pieKB, zonder.pieKB + 8 * 1024) << soort.naam;
    EXPECT_TRUE(gezond::Controleer(Route(), LeesBestand(map / "r Rivamoged.gpx"), {}).Gezond())
        << soort.naam;
  }
}

}  // namespace
}  // namespace rivamo::test
