#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/ConsolePlatform.h"
#include "shell/Onderbreking.h"
#include "shell/Opstarten.h"

// Windows has the console form only, for now; the desktop module is Linux's.
#if defined(_WIN32)
#undef RIVAMO_BUREAUBLAD
#include <windows.h>

#include "engine/stores/Bestandssysteem.h"
#include "shell/Opdrachtregel.h"
#endif

#ifdef RIVAMO_BUREAUBLAD
#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "app/Bureaublad.h"
#endif

namespace {

#ifdef _WIN32
// While it lives, the console shows the program's texts as the UTF-8 they are. The console is the
// user's and outlives the program, so it gets its own code page back.
class Utf8Console {
 public:
  Utf8Console() : codepagina_(::GetConsoleOutputCP()) {
    if (codepagina_ != 0) {
      ::SetConsoleOutputCP(CP_UTF8);
    }
  }
  ~Utf8Console() {
    if (codepagina_ != 0) {
      ::SetConsoleOutputCP(codepagina_);
    }
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT codepagina_;  // 0: no console
};
#endif

#ifdef RIVAMO_BUREAUBLAD
bool Gezet(const char* naam) {
  const char* waarde = std::getenv(naam);
  return waarde != nullptr && *waarde != '\0';
}

// False only when the X display named by DISPLAY refuses a connection: the toolkit would end the
// program there, so a stale DISPLAY left in a terminal would stop a command-line conversion.
bool XBereikbaar() {
  void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (xcb == nullptr) {
    return true;  // the toolkit finds out for itself
  }
  using Verbind = void* (*)(const char*, int*);
  using Fout = int (*)(void*);
  using Verbreek = void (*)(void*);
  const auto verbind = reinterpret_cast<Verbind>(::dlsym(xcb, "xcb_connect"));
  const auto fout = reinterpret_cast<Fout>(::dlsym(xcb, "xcb_connection_has_error"));
  const auto verbreek = reinterpret_cast<Verbreek>(::dlsym(xcb, "xcb_disconnect"));
  bool bereikbaar = true;
  if (verbind != nullptr && fout != nullptr && verbreek != nullptr) {
    void* verbinding = verbind(nullptr, nullptr);
    bereikbaar = fout(verbinding) == 0;
    verbreek(verbinding);
  }
  ::dlclose(xcb);
  return bereikbaar;
}

// A display is named and the console is not asked for.
bool Bureaublad() {
  const char* ui = std::getenv("RIVAMO_UI");
  if (ui != nullptr && std::strcmp(ui, "console") == 0) {
    return false;
  }
  return Gezet("WAYLAND_DISPLAY") || Gezet("DISPLAY");
}

// The desktop module's start: beside the program in the build, under ../lib/rivamo once
// installed. Null (with the reason on stderr) when it cannot be loaded.
rivamo::BureaubladStart LaadBureaublad() {
  std::error_code fout;
  const std::filesystem::path map =
      std::filesystem::read_symlink("/proc/self/exe", fout).parent_path();
  std::string reden = "not found";
  const auto dlFout = [&reden] {
    const char* tekst = ::dlerror();
    reden = tekst != nullptr ? tekst : "cannot be loaded";
  };
  for (const std::filesystem::path& pad :
       {map / rivamo::kBureaubladModule,
        map / ".." / "lib" / "rivamo" / rivamo::kBureaubladModule}) {
    if (!std::filesystem::exists(pad, fout)) {
      continue;
    }
    void* module = ::dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      dlFout();
      continue;
    }
    if (void* start = ::dlsym(module, rivamo::kBureaubladStart)) {
      return reinterpret_cast<rivamo::BureaubladStart>(start);
    }
    dlFout();
  }
  std::cerr << "rivamo: the desktop windows could not be loaded (" << rivamo::kBureaubladModule
            << ": " << reden << "); going on without them.\n";
  return nullptr;
}
#endif

}  // namespace

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  rivamo::Glo glo;
  rivamo::Stores stores;
  // Before any thread starts: an interruption then never leaves a half-written file.
  const rivamo::Onderbreking onderbreking(stores.opruimen);
#ifdef _WIN32
  const Utf8Console console;
  // Windows hands the command line over whole: it is split by the program's own rules, not the C
  // runtime's, and read in UTF-16, so a name outside the ANSI code page keeps its letters.
  const std::vector<std::string> woorden =
      rivamo::SplitsOpdrachtregel(rivamo::NaarUtf8(::GetCommandLineW()));
#else
  // Taken before Qt sees the arguments: the words are the program's, as the shell passed them.
  const std::vector<std::string> woorden(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
#ifdef RIVAMO_BUREAUBLAD
  if (Bureaublad()) {
    // Loaded before the X display is tried: an X server without other clients starts afresh
    // when the trial connection closes, and the windows' own connection should follow at once.
    const rivamo::BureaubladStart start = LaadBureaublad();
    if (start != nullptr && (Gezet("WAYLAND_DISPLAY") || XBereikbaar())) {
      return start(argc, argv, &glo, &stores, &woorden);
    }
  }
#endif
  rivamo::ConsolePlatform platform;
  return rivamo::Opstarten(glo, stores, platform, woorden);
}
