#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/ConsolePlatform.h"
#include "shell/Opstarten.h"

int main(int argc, char** argv) {
  rivamo::Glo glo;
  rivamo::Stores stores;
  rivamo::ConsolePlatform platform;
  const std::vector<std::string> woorden(argv + (argc > 0 ? 1 : 0), argv + argc);
  return rivamo::Opstarten(glo, stores, platform, woorden);
}
