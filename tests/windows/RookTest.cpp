#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Bestanden.h"

namespace rivamo::test {
namespace {

bool OpPad(const std::string& programma) {
  std::istringstream pad(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
  std::string map;
  while (std::getline(pad, map, ':')) {
    if (::access((map + "/" + programma).c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

// Runs `argv` in `map` with the display `display` (empty: none) and returns its exit status.
int Draai(const TijdelijkeMap& map, const char* display, const std::vector<std::string>& argv) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    if (::chdir(map.Pad().c_str()) != 0) {
      ::_exit(127);
    }
    ::unsetenv("RIVAMO_UI");
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("WAYLAND_DISPLAY");
    if (*display != '\0') {
      ::setenv("DISPLAY", display, 1);
    }
    // In a sanitizer build, leaks of the system libraries are not the program's.
    ::setenv("LSAN_OPTIONS", "suppressions=" RIVAMO_DERDEN_LEKKEN, 1);
    std::vector<std::string> kopie = argv;
    std::vector<char*> woorden;
    for (std::string& w : kopie) {
      woorden.push_back(w.data());
    }
    woorden.push_back(nullptr);
    ::execvp(woorden[0], woorden.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The real program without arguments on a virtual display: its main window is found by its
// title and closed with the close button's mnemonic, as a person would.
TEST(Rook, MainWindowOpensAndItsClosingWritesTheSettings) {
  if (!OpPad("xvfb-run")) {
    GTEST_SKIP() << "xvfb-run is not installed";
  }
  ASSERT_TRUE(OpPad("xdotool")) << "xdotool is needed (make deps installs it)";
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\nLanguage=NL\nConversionFrom=oud\n");
  const std::string script =
      "\"$0\" & programma=$!\n"
      "venster=$(xdotool search --sync --onlyvisible --name '^TAVO Killer$' | head -n 1)\n"
      "xdotool windowfocus --sync \"$venster\" key alt+s\n"
      "wait $programma\n";
  EXPECT_EQ(
      Draai(map, "", {"timeout", "120", "xvfb-run", "-a", "sh", "-c", script, RIVAMO_PROGRAMMA}),
      0);

  const std::string ini = LeesBestand(map / "Rivamo.INI");
  for (const char* key :
       {"NoTracks=0", "KeepOriginal=0", "DefaultNewName=Rivamoged.gpx", "AutoRenumber=0",
        "Language=NL", "ProgramName=TAVO Killer", "DifferentDir=0", "LocationNewFile="}) {
    EXPECT_NE(ini.find(key), std::string::npos) << key << " in\n" << ini;
  }
  EXPECT_EQ(ini.find("ConversionFrom"), std::string::npos) << ini;
  EXPECT_FALSE(std::filesystem::exists(map / "Rivamo.tmp"));
}

// The one-file page with the keyboard alone, as a person without a mouse would: the file chosen
// in the file dialog, Tab to Start, the conversion, Shift+Tab back to the file button (its dialog
// opens: the keyboard works in the window after the run), then Tab to Close. Each step waits for
// the window it opens, so a key that went nowhere ends in the timeout.
TEST(Rook, OneFilePageWithTheKeyboardAlone) {
  if (!OpPad("xvfb-run")) {
    GTEST_SKIP() << "xvfb-run is not installed";
  }
  ASSERT_TRUE(OpPad("xdotool")) << "xdotool is needed (make deps installs it)";
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\nLanguage=NL\n");
  SchrijfBestand(map / "route.gpx", LeesBestand(RIVAMO_VOORBEELD));
  const std::string script =
      "zoek() { timeout 30 xdotool search --sync --onlyvisible --name \"$1\" | head -n 1; }\n"
      "\"$0\" & programma=$!\n"
      "xdotool windowfocus --sync \"$(zoek '^TAVO Killer$')\"\n"
      "sleep 0.5\n"
      "xdotool key space\n"  // the file button has the focus at opening
      "xdotool windowfocus --sync \"$(zoek '^Selecteer GPX bestand voor import$')\"\n"
      "sleep 0.5\n"
      "xdotool type --delay 20 \"$PWD/route.gpx\"\n"
      "xdotool key Return\n"
      "sleep 1\n"
      "xdotool key Tab Tab Tab space\n"  // the two check boxes, then Start
      "for i in $(seq 150); do [ -e 'route Rivamoged.gpx' ] && break; sleep 0.2; done\n"
      "sleep 2\n"
      "xdotool key shift+Tab shift+Tab shift+Tab space\n"
      "zoek '^Selecteer GPX bestand voor import$' >/dev/null || kill $programma\n"
      "sleep 0.5\n"
      "xdotool key Escape\n"
      "sleep 1\n"
      "xdotool key Tab Tab Tab Tab Tab space\n"  // to Close
      "timeout 30 sh -c \"while kill -0 $programma 2>/dev/null; do sleep 0.2; done\" "
      "|| kill $programma\n"
      "wait $programma\n";
  EXPECT_EQ(
      Draai(map, "", {"timeout", "180", "xvfb-run", "-a", "sh", "-c", script, RIVAMO_PROGRAMMA}),
      0);
  // Converted: fewer route points than the source, which keeps its own.
  const auto punten = [](const std::string& tekst) {
    std::size_t n = 0;
    for (std::size_t plek = 0; (plek = tekst.find("<rtept", plek)) != std::string::npos; ++plek) {
      ++n;
    }
    return n;
  };
  const std::size_t bronPunten = punten(LeesBestand(map / "route.gpx"));
  const std::size_t nieuwePunten = punten(LeesBestand(map / "route Rivamoged.gpx"));
  EXPECT_GT(nieuwePunten, 0u);
  EXPECT_LT(nieuwePunten, bronPunten);
  EXPECT_NE(LeesBestand(map / "Rivamo.INI").find("LastDirectory=" + map.Pad().string()),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(map / "Rivamo.tmp"));
}

// What once broke, through the real program with the keyboard: each case puts its files in
// place, chooses them in the file dialog, starts with Alt+C and answers what comes; at the end the
// main window must still be there to be closed with Alt+S (a program that ended on its own ends
// the script with its exit status).
TEST(Rook, WhatOnceBrokeEndsInTheMainWindow) {
  if (!OpPad("xvfb-run")) {
    GTEST_SKIP() << "xvfb-run is not installed";
  }
  ASSERT_TRUE(OpPad("xdotool")) << "xdotool is needed (make deps installs it)";
  namespace fs = std::filesystem;
  struct Geval {
    const char* naam;
    // Makes the files in `map` and returns what the file dialog is given; false: cannot here.
    std::function<bool(const TijdelijkeMap& map, std::string& kies, std::string& ini)> maak;
    std::string toetsen;  // after the files were chosen
    std::function<void(const TijdelijkeMap& map)> controle;
  };
  const std::string voorbeeld = LeesBestand(RIVAMO_VOORBEELD);
  const std::vector<Geval> gevallen = {
      // Another folder that cannot be written: the message, then the window with the file.
      {"ReadOnlyOtherFolder",
       [&](const TijdelijkeMap& map, std::string& kies, std::string& ini) {
         fs::create_directories(map / "uit-bron");
         fs::create_directories(map / "uit");
         SchrijfBestand(map / "route.gpx", voorbeeld);
         // As root a folder's mode does not stop writing: a read-only mount of it does.
         if (::geteuid() == 0) {
           if (!OpPad("bindfs") || std::system(("bindfs -r '" + map.Pad("uit-bron") + "' '" +
                                                map.Pad("uit") + "' 2>/dev/null")
                                                   .c_str()) != 0) {
             return false;
           }
         } else {
           fs::permissions(map / "uit", fs::perms::owner_write, fs::perm_options::remove);
         }
         kies = map.Pad("route.gpx");
         ini += "DifferentDir=1\nLocationNewFile=" + map.Pad("uit") + "\n";
         return true;
       },
       "xdotool key alt+c\n"
       "druk '^FOUT$' Return\n",
       [](const TijdelijkeMap& map) {
         std::system(("fusermount -u '" + map.Pad("uit") + "' 2>/dev/null").c_str());
         EXPECT_TRUE(fs::is_empty(map / "uit-bron"));
       }},
      // A 58-character name in a folder of some 470 characters converts.
      {"DeepFolder",
       [&](const TijdelijkeMap& map, std::string& kies, std::string&) {
         fs::path diep = map.Pad();
         while (diep.string().size() < 470) {
           diep /= std::string(std::min<std::size_t>(60, 470 - diep.string().size()), 'm');
         }
         fs::create_directories(diep);
         kies = (diep / (std::string(54, 'n') + ".gpx")).string();
         SchrijfBestand(kies, voorbeeld);
         return true;
       },
       "xdotool key alt+c\n"
       "for i in $(seq 150); do ls \"$(dirname \"$1\")\" | grep -q Rivamoged && break; "
       "sleep 0.2; done\n",
       [](const TijdelijkeMap& map) {
         std::size_t nieuw = 0;
         for (const auto& bestand : fs::recursive_directory_iterator(map.Pad())) {
           nieuw += bestand.path().filename().string().find("Rivamoged") != std::string::npos;
         }
         EXPECT_EQ(nieuw, 1u);
       }},
      // A list run over new files that exist asks once; Alt+A overwrites them all.
      {"ListRunAsksOnce",
       [&](const TijdelijkeMap& map, std::string& kies, std::string&) {
         for (const char* naam : {"a", "b"}) {
           SchrijfBestand(map / (std::string(naam) + ".gpx"), voorbeeld);
           SchrijfBestand(map / (std::string(naam) + " Rivamoged.gpx"), "oud");
         }
         kies = "\"a.gpx\" \"b.gpx\"";
         return true;
       },
       "xdotool key alt+c\n"
       "druk '^Let Op!$' alt+a\n"
       "sleep 3\n"
       "xdotool search --onlyvisible --name '^Let Op!$' >/dev/null && exit 9\n",
       [](const TijdelijkeMap& map) {
         for (const char* naam : {"a Rivamoged.gpx", "b Rivamoged.gpx"}) {
           const std::string nieuw = LeesBestand(map / naam);
           EXPECT_NE(nieuw.find("<rte>"), std::string::npos) << naam;
         }
       }},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    TijdelijkeMap map;
    std::string kies;
    std::string ini = "[MAIN]\nLanguage=NL\nLastDirectory=" + map.Pad().string() + "\n";
    if (!geval.maak(map, kies, ini)) {
      std::printf("%s: skipped, no read-only folder can be made here\n", geval.naam);
      continue;
    }
    SchrijfBestand(map / "Rivamo.INI", ini);
    const bool lijst = kies.front() == '"';
    const std::string script =
        "zoek() { timeout 30 xdotool search --sync --onlyvisible --name \"$1\" | head -n 1; }\n"
        // A window that does not come ends the script: the case went otherwise.
        "druk() { w=$(zoek \"$1\"); [ -n \"$w\" ] || { kill $programma; exit 8; }; "
        "xdotool windowfocus --sync \"$w\"; sleep 0.5; xdotool key \"$2\"; }\n"
        "\"$0\" & programma=$!\n"
        "xdotool windowfocus --sync \"$(zoek '^TAVO Killer$')\"\n"
        "sleep 0.5\n" +
        std::string(lijst ? "xdotool key shift+Tab Right Insert\n"  // the list page, add files
                            "xdotool windowfocus --sync "
                            "\"$(zoek '^Selecteer GPX bestanden voor import$')\"\n"
                          : "xdotool key space\n"  // the file button has the focus at opening
                            "xdotool windowfocus --sync "
                            "\"$(zoek '^Selecteer GPX bestand voor import$')\"\n") +
        "sleep 0.5\n"
        "xdotool type --delay 5 \"$1\"\n"
        "xdotool key Return\n"
        "sleep 1\n" +
        geval.toetsen +
        "druk '^TAVO Killer$' alt+s\n"
        "timeout 30 sh -c \"while kill -0 $programma 2>/dev/null; do sleep 0.2; done\" "
        "|| kill $programma\n"
        "wait $programma\n";
    EXPECT_EQ(
        Draai(map, "",
              {"timeout", "180", "xvfb-run", "-a", "sh", "-c", script, RIVAMO_PROGRAMMA, kies}),
        0);
    geval.controle(map);
  }
}

// A display that is named but not there: the conversion runs on the console instead of ending
// in the toolkit.
TEST(Rook, UnreachableDisplayConvertsOnTheConsole) {
  TijdelijkeMap map;
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\nLanguage=NL\n");
  SchrijfBestand(map / "route.gpx", LeesBestand(RIVAMO_VOORBEELD));
  EXPECT_EQ(Draai(map, ":64999", {RIVAMO_PROGRAMMA, "route.gpx"}), 0);
  EXPECT_FALSE(LeesBestand(map / "route Rivamoged.gpx").empty());
}

// A program whose desktop module is missing (copied alone, say) still converts on the console,
// and says why there are no windows.
TEST(Rook, MissingDesktopModuleConvertsOnTheConsole) {
  TijdelijkeMap map;
  std::filesystem::copy_file(RIVAMO_PROGRAMMA, map / "rivamo");
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\nLanguage=NL\n");
  SchrijfBestand(map / "route.gpx", LeesBestand(RIVAMO_VOORBEELD));
  const std::string script = "WAYLAND_DISPLAY=wayland-rivamo-test ./rivamo route.gpx 2>fouten";
  EXPECT_EQ(Draai(map, "", {"sh", "-c", script}), 0);
  EXPECT_FALSE(LeesBestand(map / "route Rivamoged.gpx").empty());
  EXPECT_NE(LeesBestand(map / "fouten").find("rivamo-bureaublad.so"), std::string::npos);
}

// Where the desktop module lies decides whether it is loaded: beside the program, and only when
// no one but the user and root can have put it there or change it; never in a folder found from
// the program's (../lib/rivamo), which can be another user's. A refused one is passed over with
// its reason, and the program converts on the console. The display is not there, so a loaded
// module is left unused and the run ends on the console too. The program lies in boven/bin; the
// dynamic loader tells which files it loaded.
struct Moduleplaats {
  const char* naam;
  std::function<void(const std::filesystem::path& boven)> maak;
  bool geladen;
  std::string fout;  // part of standard error, each "@" the folder boven
  bool alleenRoot = false;
};

// The line of a module in boven/bin refused for `reden`.
std::string Geweigerd(const std::string& reden) {
  return "rivamo: the desktop module was not loaded (@/bin/rivamo-bureaublad.so: " + reden + ")";
}

void PrintTo(const Moduleplaats& plaats, std::ostream* os) {
  *os << plaats.naam;
}

void Rechten(const std::filesystem::path& pad, unsigned rechten) {
  std::filesystem::permissions(pad, static_cast<std::filesystem::perms>(rechten));
}

std::vector<Moduleplaats> Plaatsen() {
  const std::filesystem::path module = "rivamo-bureaublad.so";
  return {
      {"OwnFolders", [](const std::filesystem::path&) {}, true, ""},
      // As /tmp: what lies in it is moved or removed by its owner only.
      {"FolderAboveStickyAndOpenToAll",
       [](const std::filesystem::path& boven) { Rechten(boven, 01777); }, true, ""},
      {"ModuleWritableByTheGroup",
       [module](const std::filesystem::path& boven) { Rechten(boven / "bin" / module, 0775); },
       false, Geweigerd("other users can write it")},
      {"FolderWritableByOthers",
       [](const std::filesystem::path& boven) { Rechten(boven / "bin", 0757); }, false,
       Geweigerd("other users can write the folder @/bin")},
      {"FolderAboveWritableByOthers",
       [](const std::filesystem::path& boven) { Rechten(boven, 0777); }, false,
       Geweigerd("other users can write the folder @")},
      {"ModuleIsALink",
       [module](const std::filesystem::path& boven) {
         std::filesystem::rename(boven / "bin" / module, boven / "echt.so");
         std::filesystem::create_symlink("../echt.so", boven / "bin" / module);
       },
       false, Geweigerd("it is not a regular file")},
      {"ModuleOfAnotherUser",
       [module](const std::filesystem::path& boven) {
         ASSERT_EQ(::chown((boven / "bin" / module).c_str(), 65534, 65534), 0);
       },
       false, Geweigerd("it belongs to another user"), true},
      {"ModuleInLibBesideTheProgramsFolder",
       [module](const std::filesystem::path& boven) {
         std::filesystem::create_directories(boven / "lib" / "rivamo");
         Rechten(boven / "lib", 0755);
         Rechten(boven / "lib" / "rivamo", 0755);
         std::filesystem::rename(boven / "bin" / module, boven / "lib" / "rivamo" / module);
       },
       false, ""},
  };
}

class Moduleplaatsen : public testing::TestWithParam<Moduleplaats> {};

TEST_P(Moduleplaatsen, OnlyAModuleNoOtherUserCanChangeIsLoaded) {
  const Moduleplaats& plaats = GetParam();
  if (plaats.alleenRoot && ::geteuid() != 0) {
    GTEST_SKIP() << "only root can give the module to another user";
  }
  TijdelijkeMap map;
  const std::filesystem::path boven = std::filesystem::canonical(map.Pad()) / "boven";
  std::filesystem::create_directories(boven / "bin");
  for (const std::filesystem::path& pad : {map.Pad(), boven, boven / "bin"}) {
    Rechten(pad, 0755);
  }
  const std::filesystem::path programma = RIVAMO_PROGRAMMA;
  std::filesystem::copy_file(programma, boven / "bin" / "rivamo");
  std::filesystem::copy_file(programma.parent_path() / "rivamo-bureaublad.so",
                             boven / "bin" / "rivamo-bureaublad.so");
  Rechten(boven / "bin" / "rivamo-bureaublad.so", 0755);
  plaats.maak(boven);
  SchrijfBestand(map / "Rivamo.INI", "[MAIN]\nLanguage=NL\n");
  SchrijfBestand(map / "route.gpx", LeesBestand(RIVAMO_VOORBEELD));

  // The loader writes to laden.<process number>.
  const std::string script =
      "LD_DEBUG=files LD_DEBUG_OUTPUT=\"$PWD/laden\" boven/bin/rivamo route.gpx 2>fouten";
  EXPECT_EQ(Draai(map, ":64999", {"sh", "-c", script}), 0);
  EXPECT_FALSE(LeesBestand(map / "route Rivamoged.gpx").empty());
  std::string laden;
  for (const auto& bestand : std::filesystem::directory_iterator(map.Pad())) {
    if (bestand.path().filename().string().rfind("laden.", 0) == 0) {
      laden += LeesBestand(bestand.path());
    }
  }
  ASSERT_NE(laden.find("file="), std::string::npos) << "the loader told nothing (LD_DEBUG)";
  EXPECT_EQ(laden.find("file=" + boven.string() + "/") != std::string::npos, plaats.geladen);
  const std::string fouten = LeesBestand(map / "fouten");
  if (plaats.geladen) {
    EXPECT_EQ(fouten.find("rivamo: the desktop"), std::string::npos) << fouten;
  }
  if (!plaats.fout.empty()) {
    std::string fout = plaats.fout;
    for (std::size_t at = fout.find('@'); at != std::string::npos; at = fout.find('@')) {
      fout.replace(at, 1, boven.string());
    }
    EXPECT_NE(fouten.find(fout), std::string::npos) << fouten;
    EXPECT_NE(fouten.find("going on without them"), std::string::npos) << fouten;
  }
}

INSTANTIATE_TEST_SUITE_P(Rook, Moduleplaatsen, testing::ValuesIn(Plaatsen()),
                         [](const testing::TestParamInfo<Moduleplaats>& info) {
                           return info.param.naam;
                         });

}  // namespace
}  // namespace rivamo::test
