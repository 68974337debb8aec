#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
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

}  // namespace
}  // namespace rivamo::test
