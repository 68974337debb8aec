#pragma once

#include <QDialog>
#include <string_view>

namespace rivamo {

// The one-line status window of the layout detection: no title, no controls.
class Statusvenster : public QDialog {
 public:
  explicit Statusvenster(std::string_view tekst, QWidget* ouder = nullptr);
  // Shows the window and draws it at once, before the work it announces blocks the loop.
  void ToonNu();
};

}  // namespace rivamo
