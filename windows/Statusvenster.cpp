#include "windows/Statusvenster.h"

#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <exception>
#include <string>

#include "windows/Vensteropbouw.h"

namespace rivamo {

Statusvenster::Statusvenster(std::string_view tekst, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Opbouw o(this, 122, 34);
  setModal(true);
  setWindowTitle(" ");
  o.Paneel(this, "?PANEL1", 3, 3, 116, 28, kRandPaneel);
  o.Paneel(this, "?PANEL2", 7, 7, 109, 20, kAchtergrond);
  // Room for the 20 characters of its text.
  o.Plaats(new QLabel(QTekst(std::string(tekst.substr(0, 20))), this), "?LOC:TEKST", 16, 12, 95,
           10);
}

void Statusvenster::ToonNu() {
  show();
  if (getekend_) {
    return;
  }
  // The desktop draws the window only when it has put it on the screen; until then the window
  // would show as an empty outline during the work.
  QEventLoop wacht;
  wacht_ = &wacht;
  QTimer::singleShot(kWachtMs, &wacht, &QEventLoop::quit);
  wacht.exec(QEventLoop::ExcludeUserInputEvents);
  wacht_ = nullptr;
}

void Statusvenster::Terwijl(const std::function<void()>& werk, std::chrono::milliseconds toonNa) {
  std::exception_ptr fout;
  QEventLoop lus;
  // Neither the window nor the loop is touched from the thread: its end reaches the loop as an
  // event.
  QThread* draad = QThread::create([&werk, &fout] {
    try {
      werk();
    } catch (...) {
      fout = std::current_exception();
    }
  });
  connect(draad, &QThread::finished, &lus, &QEventLoop::quit);
  QTimer::singleShot(toonNa, this, [this] { show(); });
  draad->start();
  // No input meanwhile: the window beneath must not start anything while the work runs.
  lus.exec(QEventLoop::ExcludeUserInputEvents);
  draad->wait();
  delete draad;
  hide();
  if (fout) {
    std::rethrow_exception(fout);
  }
}

void Statusvenster::paintEvent(QPaintEvent* gebeurtenis) {
  QDialog::paintEvent(gebeurtenis);
  getekend_ = true;
  if (wacht_ != nullptr) {
    // Ends the wait once this picture has gone to the screen.
    wacht_->quit();
  }
}

}  // namespace rivamo
