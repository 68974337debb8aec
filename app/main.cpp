#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/ConsolePlatform.h"
#include "shell/Opstarten.h"

#ifdef RIVAMO_BUREAUBLAD
#include <QApplication>

#include "windows/DesktopPlatform.h"
#endif

namespace {

[[maybe_unused]] bool Gezet(const char* naam) {
  const char* waarde = std::getenv(naam);
  return waarde != nullptr && *waarde != '\0';
}

// The desktop windows when there is a display and the console is not asked for.
[[maybe_unused]] bool Bureaublad() {
  const char* ui = std::getenv("RIVAMO_UI");
  if (ui != nullptr && std::strcmp(ui, "console") == 0) {
    return false;
  }
  return Gezet("DISPLAY") || Gezet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  rivamo::Glo glo;
  rivamo::Stores stores;
  // Taken before Qt sees the arguments: the words are the program's, as the shell passed them.
  const std::vector<std::string> woorden(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef RIVAMO_BUREAUBLAD
  if (Bureaublad()) {
    QApplication app(argc, argv);
    rivamo::DesktopPlatform platform;
    return rivamo::Opstarten(glo, stores, platform, woorden);
  }
#endif
  rivamo::ConsolePlatform platform;
  return rivamo::Opstarten(glo, stores, platform, woorden);
}
