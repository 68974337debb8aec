#pragma once

#include <QDialog>
#include <string>

namespace rivamo {

// The command-line options window, in the language `taal`; only its close button does anything.
// On a screen too small for it, its texts scroll and the close button stays in view below them.
class frmOpties : public QDialog {
 public:
  explicit frmOpties(const std::string& taal, QWidget* ouder = nullptr);
};

}  // namespace rivamo
