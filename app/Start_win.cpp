#include <windows.h>
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/Start.h"
#include "engine/stores/Bestandssysteem.h"
#include "platform/ConsolePlatform.h"
#include "shell/Opdrachtregel.h"
#include "shell/Opstarten.h"

#ifdef RIVAMO_BUREAUBLAD
#include "app/Bureaublad.h"
#endif

// Windows has two programs of this one source: rivamo.exe, which Explorer and the Start menu
// start, opens the windows, and rivamo.com, which a command prompt finds first for `rivamo`, works
// in the console: it has the console's texts, waits and exit status, which a program without a
// console cannot give its prompt.
#ifndef RIVAMO_VENSTERPROGRAMMA
#error "RIVAMO_VENSTERPROGRAMMA: 1 for the windows program, 0 for the console program"
#endif

namespace rivamo {

namespace {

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

#ifdef RIVAMO_BUREAUBLAD
// RIVAMO_UI chooses, as on Linux; without it each program keeps its own form.
bool Vensters() {
  const char* ui = std::getenv("RIVAMO_UI");
  if (ui != nullptr && std::strcmp(ui, "console") == 0) {
    return false;
  }
  if (ui != nullptr && std::strcmp(ui, "desktop") == 0) {
    return true;
  }
  return RIVAMO_VENSTERPROGRAMMA != 0;
}

std::filesystem::path MapVanProgramma() {
  std::wstring pad(MAX_PATH, L'\0');
  for (;;) {
    const DWORD lengte = ::GetModuleFileNameW(nullptr, pad.data(), static_cast<DWORD>(pad.size()));
    if (lengte < pad.size()) {
      pad.resize(lengte);
      return std::filesystem::path(pad).parent_path();
    }
    pad.resize(pad.size() * 2);
  }
}

std::filesystem::path BekendeMap(REFKNOWNFOLDERID id) {
  PWSTR pad = nullptr;
  std::filesystem::path map;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &pad))) {
    map = pad;
  }
  ::CoTaskMemFree(pad);
  return map;
}

bool Zelfde(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code fout;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, fout);
}

// The windows keep their settings file and work file in the current folder. Started from the
// Start menu that is the program's own folder, which only an administrator may write, and from
// Explorer's "Open with" it may be the system's: there the user's own Documents\Rivamo is taken
// instead, made when missing. Any other folder (a copy of the program in a folder of the user's)
// stays the user's choice.
void KiesWerkmap(bool geopend) {
  std::error_code fout;
  const std::filesystem::path huidig = std::filesystem::current_path(fout);
  if (!geopend && !Zelfde(huidig, MapVanProgramma()) &&
      !Zelfde(huidig, BekendeMap(FOLDERID_System)) &&
      !Zelfde(huidig, BekendeMap(FOLDERID_Windows))) {
    return;
  }
  const std::filesystem::path documenten = BekendeMap(FOLDERID_Documents);
  if (documenten.empty()) {
    return;
  }
  const std::filesystem::path map = documenten / L"Rivamo";
  std::filesystem::create_directories(map, fout);
  std::filesystem::current_path(map, fout);
}
#endif

}  // namespace

int Start([[maybe_unused]] int argc, [[maybe_unused]] char** argv, Glo& glo, Stores& stores) {
  const Utf8Console console;
  // Windows hands the command line over whole: it is split by the program's own rules, not the C
  // runtime's, and read in UTF-16, so a name outside the ANSI code page keeps its letters.
  std::vector<std::string> woorden = SplitsOpdrachtregel(NaarUtf8(::GetCommandLineW()));
#ifdef RIVAMO_BUREAUBLAD
  if (Vensters()) {
    const bool openen = !woorden.empty() && IsOpenen(woorden.front());
    if (openen && woorden.size() > 1) {
      // Whole, before the working folder may change.
      std::error_code fout;
      const std::filesystem::path bestand = std::filesystem::absolute(PadVan(woorden[1]), fout);
      if (!fout) {
        woorden[1] = NaarUtf8(bestand.wstring());
      }
    }
    if (woorden.empty() || openen) {
      KiesWerkmap(openen);
    }
    return RivamoBureaublad(argc, argv, &glo, &stores, &woorden);
  }
#endif
  ConsolePlatform platform;
  return Opstarten(glo, stores, platform, woorden);
}

}  // namespace rivamo
