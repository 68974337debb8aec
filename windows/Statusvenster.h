#pragma once

#include <QDialog>
#include <chrono>
#include <functional>
#include <string_view>

class QEventLoop;
class QPaintEvent;

namespace rivamo {

// The one-line status window of the layout detection: no title, no controls. Its work runs
// while it shows, so nothing would answer a close box: it has none.
class Statusvenster : public QDialog {
 public:
  // A window that is never drawn (its main window minimised) holds its work up no longer than
  // this.
  static constexpr int kWachtMs = 1000;

  explicit Statusvenster(std::string_view tekst, QWidget* ouder = nullptr);
  // Shows the window and returns once it has been drawn, before the work it announces blocks
  // the loop.
  void ToonNu();
  // Runs `werk` on a thread of its own and shows the window only when it lasts longer than
  // `toonNa`; returns when it is done, throwing again what it threw. The work must not touch the
  // windows.
  void Terwijl(const std::function<void()>& werk, std::chrono::milliseconds toonNa);

 protected:
  void paintEvent(QPaintEvent* gebeurtenis) override;

 private:
  bool getekend_ = false;
  QEventLoop* wacht_ = nullptr;
};

}  // namespace rivamo
