/*
 * Runs one Pass in timed batches under a modal progress dialog. Draai runs batches unseen until
 * toonNa is up, then starts the timer and blocks in exec(). Ticks call Batch once paintEvent has
 * seen the window drawn, or after kTikkenOngetekend undrawn ticks. Batch closes the dialog through
 * Klaar, or through reject when a step throws, and klaar_ stops every later batch.
 */
#include "windows/Voortgangsvenster.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

Voortgangsvenster::Voortgangsvenster(Pass& pass, const PassTeksten& teksten, QWidget* ouder)
    : QDialog(ouder), pass_(pass) {
  Opbouw o(this, 172, 88);
  setWindowTitle(QTekst(teksten.Titel));
  setModal(true);
  o.Paneel(this, "?PANEL1", 3, 3, 165, 59, kRandPaneel);
  o.Paneel(this, "?PANEL2", 7, 7, 158, 52, kAchtergrond);
  balk_ = o.Plaats(new QProgressBar(this), "?PROGRESS:THERMOMETER", 14, 25, 141, 12);
  balk_->setRange(0, 100);
  balk_->setValue(0);
  balk_->setTextVisible(false);
  o.Plaats(new QLabel(QTekst(teksten.Regel), this), "?PROGRESS:USERSTRING", 14, 12, 141, 10);
  percentage_ =
      o.Plaats(new QLabel(QTekst(teksten.Percentage), this), "?PROGRESS:PCTTEXT", 14, 41, 141, 10);
  annuleren_ =
      o.Plaats(new QPushButton(Icoon(pictogram::kAnnuleren), QTekst(teksten.Annuleren), this),
               "?PROGRESS:CANCEL", 53, 66, 65, 17);
  annuleren_->setToolTip("Cancel Process");
  annuleren_->setDefault(true);
  connect(annuleren_, &QPushButton::clicked, this, &Voortgangsvenster::reject);

  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kTikMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // While undrawn, the tenth 100 ms tick (about a second in) starts the batches; from then on
    // each tick runs one.
    if (getekend_ || ++tikkenOngetekend_ >= kTikkenOngetekend) {
      Batch();
    }
  });
}

void Voortgangsvenster::Draai() {
  // Batches without the window first: a short pass would only flash it.
  const auto tonen = std::chrono::steady_clock::now() + toonNa;
  // With toonNa at its default 0 this loop runs no batch.
  while (!klaar_ && std::chrono::steady_clock::now() < tonen) {
    Batch();
  }
  if (!klaar_) {
    timer_.start();
    exec();
  }
  if (fout_) {
    std::rethrow_exception(fout_);
  }
}

void Voortgangsvenster::paintEvent(QPaintEvent* gebeurtenis) {
  QDialog::paintEvent(gebeurtenis);
  if (!getekend_) {
    getekend_ = true;
    // The first batch as soon as this picture is on the screen, not a tick later.
    QTimer::singleShot(0, this, [this] { Batch(); });
  }
}

void Voortgangsvenster::Batch() {
  if (klaar_) {
    return;
  }
  const auto einde = std::chrono::steady_clock::now() + kBudget;
  try {
    // n starts at 1, so a grootsteBatch of 0 never matches and only the time budget ends a batch.
    for (std::uint64_t n = 1;; ++n) {
      const Pass::Stap stap = pass_.Volgende();
      if (stap != Pass::Stap::Verder) {
        balk_->setValue(100);
        percentage_->setText("100%");
        Klaar();
        return;
      }
      if (n == grootsteBatch) {
        break;
      }
      // The clock is read now and then only: a step costs far less than reading it.
      if (n % 64 == 0 && std::chrono::steady_clock::now() >= einde) {
        break;
      }
    }
  } catch (...) {
    // reject also sets geannuleerd_, so Geannuleerd() is true after a failure too; Draai rethrows
    // fout_ once exec() returns.
    fout_ = std::current_exception();
    reject();
    return;
  }
  const int procent = Procent(pass_);
  balk_->setValue(procent);
  percentage_->setText(QString::number(procent) + "%");
  // A batch that finished the pass returned above, so naBatch does not run for it.
  if (naBatch) {
    naBatch(*this);
  }
}

void Voortgangsvenster::Klaar() {
  timer_.stop();
  // klaar_ is set before accept, so a later reject leaves geannuleerd_ false.
  klaar_ = true;
  accept();
}

void Voortgangsvenster::reject() {
  timer_.stop();
  if (!klaar_) {
    klaar_ = true;
    geannuleerd_ = true;
  }
  QDialog::reject();
}

}  // namespace rivamo
