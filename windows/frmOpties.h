#pragma once

#include <QDialog>
#include <string>

namespace rivamo {

// The command-line options window, in the language `taal`; only its close button does anything.
class frmOpties : public QDialog {
 public:
  explicit frmOpties(const std::string& taal, QWidget* ouder = nullptr);
};

}  // namespace rivamo
