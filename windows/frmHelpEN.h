#pragma once

#include <string>

#include "windows/HelpVenster.h"

namespace rivamo {

// The help window in English; `taal` is the language of the About window it opens.
class frmHelpEN : public HelpVenster {
 public:
  explicit frmHelpEN(const std::string& taal, QWidget* ouder = nullptr);
};

}  // namespace rivamo
