#include <string>
#include <vector>

#include "app/Start.h"
#include "platform/ConsolePlatform.h"
#include "shell/Opstarten.h"

#ifdef RIVAMO_BUREAUBLAD
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/Bureaublad.h"
#endif

namespace rivamo {

namespace {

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
BureaubladStart LaadBureaublad() {
  std::error_code fout;
  const std::filesystem::path map =
      std::filesystem::read_symlink("/proc/self/exe", fout).parent_path();
  std::string reden = "not found";
  const auto dlFout = [&reden] {
    const char* tekst = ::dlerror();
    reden = tekst != nullptr ? tekst : "cannot be loaded";
  };
  for (const std::filesystem::path& pad :
       {map / kBureaubladModule, map / ".." / "lib" / "rivamo" / kBureaubladModule}) {
    if (!std::filesystem::exists(pad, fout)) {
      continue;
    }
    void* module = ::dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      dlFout();
      continue;
    }
    if (void* start = ::dlsym(module, kBureaubladStart)) {
      return reinterpret_cast<BureaubladStart>(start);
    }
    dlFout();
  }
  std::cerr << "rivamo: the desktop windows could not be loaded (" << kBureaubladModule << ": "
            << reden << "); going on without them.\n";
  return nullptr;
}
#endif

}  // namespace

int Start([[maybe_unused]] int argc, [[maybe_unused]] char** argv, Glo& glo, Stores& stores) {
  // Taken before Qt sees the arguments: the words are the program's, as the shell passed them.
  const std::vector<std::string> woorden(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef RIVAMO_BUREAUBLAD
  if (Bureaublad()) {
    // Loaded before the X display is tried: an X server without other clients starts afresh
    // when the trial connection closes, and the windows' own connection should follow at once.
    const BureaubladStart start = LaadBureaublad();
    if (start != nullptr && (Gezet("WAYLAND_DISPLAY") || XBereikbaar())) {
      return start(argc, argv, &glo, &stores, &woorden);
    }
  }
#endif
  ConsolePlatform platform;
  return Opstarten(glo, stores, platform, woorden);
}

}  // namespace rivamo
