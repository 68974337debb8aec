#include "app/Start.h"
#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "shell/Onderbreking.h"

int main(int argc, char** argv) {
  rivamo::Glo glo;
  rivamo::Stores stores;
  // Before any thread starts: an interruption then never leaves a half-written file.
  const rivamo::Onderbreking onderbreking(stores.opruimen);
  return rivamo::Start(argc, argv, glo, stores);
}
