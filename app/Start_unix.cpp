#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/Start.h"
#include "platform/ConsolePlatform.h"
#include "shell/Opstarten.h"

#ifdef RIVAMO_BUREAUBLAD
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/Bureaublad.h"
#endif

namespace rivamo {

namespace {

// Does nothing: a write to a pipe whose reader has gone then fails with EPIPE instead of ending
// the program. A handler rather than SIG_IGN, which a program started from the windows would
// inherit.
void NegeerPijp(int /*signaal*/) {}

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

// Why the module `pad` (in a folder named without links) may not be loaded; empty when it may. It
// runs as this user, so no one but this user and root may have put it there or be able to change
// it: it is a file of its own, not a link, and neither it nor its folder nor any folder above
// belongs to another user or can be written by one. A folder above may be open to all when it
// is sticky (/tmp): there only its owner moves or removes what another has put in it.
std::string Weigering(const std::filesystem::path& pad) {
  const auto vanEenAnder = [](const struct stat& info) {
    return info.st_uid != 0 && info.st_uid != ::geteuid();
  };
  constexpr mode_t kDoorAnderen = S_IWGRP | S_IWOTH;
  struct stat info {};
  if (::lstat(pad.c_str(), &info) != 0) {
    return std::strerror(errno);
  }
  if (!S_ISREG(info.st_mode)) {
    return "it is not a regular file";
  }
  if (vanEenAnder(info)) {
    return "it belongs to another user";
  }
  if ((info.st_mode & kDoorAnderen) != 0) {
    return "other users can write it";
  }
  bool eigenMap = true;
  for (std::filesystem::path map = pad.parent_path();; map = map.parent_path()) {
    if (::stat(map.c_str(), &info) != 0) {
      return map.string() + ": " + std::strerror(errno);
    }
    if (vanEenAnder(info)) {
      return "the folder " + map.string() + " belongs to another user";
    }
    if ((info.st_mode & kDoorAnderen) != 0 && (eigenMap || (info.st_mode & S_ISVTX) == 0)) {
      return "other users can write the folder " + map.string();
    }
    if (map == map.parent_path()) {
      return {};
    }
    eigenMap = false;
  }
}

// The desktop module's start. Looked for beside the program (the build, or an install that keeps
// them together) and in the folder it is installed in, never in a folder found from where the
// program happens to lie: one of those can be another user's. Null (with the reason on stderr)
// when it cannot be loaded.
BureaubladStart LaadBureaublad() {
  std::error_code fout;
  const std::filesystem::path programma =
      std::filesystem::read_symlink("/proc/self/exe", fout).parent_path();
  std::vector<std::filesystem::path> mappen = {programma, RIVAMO_MODULEMAP};
  // The Debian package is made with the prefix /usr, whatever the prefix configured.
  if (programma == RIVAMO_PAKKET_PROGRAMMAMAP) {
    mappen.emplace_back(RIVAMO_PAKKET_MODULEMAP);
  }
  std::string reden = "not found";
  const auto dlFout = [&reden] {
    const char* tekst = ::dlerror();
    reden = tekst != nullptr ? tekst : "cannot be loaded";
  };
  for (const std::filesystem::path& map : mappen) {
    // A folder named relative to the current one is the current folder's, anybody's.
    if (!map.is_absolute()) {
      continue;
    }
    const std::filesystem::path pad = std::filesystem::canonical(map, fout) / kBureaubladModule;
    if (fout || !std::filesystem::exists(pad, fout)) {
      continue;
    }
    const std::string weigering = Weigering(pad);
    if (!weigering.empty()) {
      std::cerr << "rivamo: the desktop module was not loaded (" << pad.string() << ": "
                << weigering << ").\n";
      reden = "not safe to load";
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
  // Before anything is written: a reader that has gone (`rivamo ... Verslag=ja | head`) costs the
  // rest of the report, never the conversion's exit status.
  struct sigaction pijp {};
  pijp.sa_handler = NegeerPijp;
  pijp.sa_flags = SA_RESTART;
  sigemptyset(&pijp.sa_mask);
  ::sigaction(SIGPIPE, &pijp, nullptr);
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
  const int code = Opstarten(glo, stores, platform, woorden);
  if (!std::cout.flush()) {
    std::cerr << "rivamo: the standard output could not take everything written to it.\n";
  }
  return code;
}

}  // namespace rivamo
