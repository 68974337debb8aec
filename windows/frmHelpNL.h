#pragma once

#include <string>

#include "windows/HelpVenster.h"

namespace rivamo {

// The help window in Dutch; `taal` is the language of the About window it opens.
class frmHelpNL : public HelpVenster {
 public:
  explicit frmHelpNL(const std::string& taal, QWidget* ouder = nullptr);
};

}  // namespace rivamo
