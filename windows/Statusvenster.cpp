#include "windows/Statusvenster.h"

#include <QCoreApplication>
#include <QLabel>
#include <string>

#include "windows/Vensteropbouw.h"

namespace rivamo {

Statusvenster::Statusvenster(std::string_view tekst, QWidget* ouder) : QDialog(ouder) {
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
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rivamo
