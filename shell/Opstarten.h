#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace rivamo {

// Exit status of the program.
enum Afsluitcode : int {
  kGeconverteerd = 0,  // converted, or the options asked for with "/?"
  kMislukt = 1,        // the conversion failed; its message was shown
  kGeenBron = 2,       // the options were shown because there was no source to convert
  kStoreFout = 3,      // a store could not be opened or created
};

// The program after its platform is chosen: reads the words, dispatches once, removes the work
// the file and returns the exit status. `uit`: where "Verslag=ja" prints the routes' report.
int Opstarten(Glo& glo, Stores& stores, Platform& platform, const std::vector<std::string>& woorden,
              std::ostream& uit = std::cout);

}  // namespace rivamo
