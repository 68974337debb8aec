#pragma once

#include <QDialog>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>

#include "platform/Pass.h"
#include "platform/Platform.h"

class QLabel;
class QPaintEvent;
class QProgressBar;
class QPushButton;

namespace rivamo {

// The progress window of one pass. Its timer drives the pass: every tick runs as many records
// as fit in a time budget, then the bar and the percentage are redrawn, so a big file is not
// slowed by the timer and Cancel is seen between batches. The first batch waits until the window
// has been drawn: a short pass would otherwise end before it ever shows more than its outline.
class Voortgangsvenster : public QDialog {
 public:
  static constexpr int kTikMs = 100;
  static constexpr std::chrono::milliseconds kBudget{90};
  // A window that is never drawn (its main window minimised) holds its pass up no longer than
  // these ticks.
  static constexpr int kTikkenOngetekend = 10;

  Voortgangsvenster(Pass& pass, const PassTeksten& teksten, QWidget* ouder = nullptr);

  // Runs the pass to its end, a stop or Cancel; returns when the window has closed. What a step
  // threw is thrown again here, outside the window's event loop.
  void Draai();
  bool Geannuleerd() const { return geannuleerd_; }
  // Cancel, also by Esc or the close box: the pass ends here.
  void reject() override;

  // How long the pass runs before the window appears; a pass done sooner never shows it.
  std::chrono::milliseconds toonNa{0};

  // Called after every batch, once the window shows its progress.
  std::function<void(Voortgangsvenster&)> naBatch;
  // The most records of one batch; 0: as many as the time budget allows. Tests set it to see
  // a batch end before the input does.
  std::uint64_t grootsteBatch = 0;

 protected:
  void paintEvent(QPaintEvent* gebeurtenis) override;

 private:
  void Batch();
  void Klaar();

  Pass& pass_;
  QTimer timer_;
  QProgressBar* balk_;
  QLabel* percentage_;
  QPushButton* annuleren_;
  bool getekend_ = false;
  int tikkenOngetekend_ = 0;
  bool klaar_ = false;
  bool geannuleerd_ = false;
  std::exception_ptr fout_;
};

}  // namespace rivamo
