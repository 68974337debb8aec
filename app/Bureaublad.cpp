#include "app/Bureaublad.h"

#include <QApplication>

#include "shell/Opstarten.h"
#include "windows/DesktopPlatform.h"

extern "C" RIVAMO_BUREAUBLAD_ZICHTBAAR int RivamoBureaublad(
    int argc, char** argv, rivamo::Glo* glo, rivamo::Stores* stores,
    const std::vector<std::string>* woorden) {
  QApplication app(argc, argv);
  // Desktops that take a window's icon from the program's desktop entry (Wayland) find it by
  // this name; the others get the icon the platform gives every window.
  QGuiApplication::setDesktopFileName(QStringLiteral("rivamo"));
  rivamo::DesktopPlatform platform;
  return rivamo::Opstarten(*glo, *stores, platform, *woorden);
}

// The loader finds the start by name; this checks that it has the type the loader calls.
static_assert(std::is_same_v<decltype(&RivamoBureaublad), rivamo::BureaubladStart>);
