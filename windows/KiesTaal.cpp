/*
 * Builds the first-start language dialog at fixed places through Opbouw, with Nederlands checked
 * beforehand. OK records "EN" when English is checked and "NL" otherwise, then accepts.
 */
#include "windows/KiesTaal.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

KiesTaal::KiesTaal(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Opbouw o(this, 131, 77);
  setWindowTitle("Setup");
  o.Paneel(this, "?PANEL1", 3, 3, 125, 46, kRandPaneel);
  o.Paneel(this, "?PANEL2", 7, 7, 117, 39, kAchtergrond);
  o.Plaats(new QLabel("Standaard taal / default language", this), "?STRING1", 11, 11);
  auto* groep = o.Plaats(new QWidget(this), "?LOC:TAAL", 9, 21, 103, 20);
  auto* nederlands =
      o.Plaats(new QRadioButton("Nederlands", groep), "?LOC:TAAL:RADIO1", 15, 26, -1, -1, 9, 21);
  engels_ = o.Plaats(new QRadioButton("English", groep), "?LOC:TAAL:RADIO2", 69, 26, -1, -1, 9, 21);
  nederlands->setChecked(true);
  EenTabStop({nederlands, engels_});
  auto* ok =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "    &OK", this), "?OK", 33, 54, 65, 17);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    taal_ = engels_->isChecked() ? "EN" : "NL";
    accept();
  });
}

}  // namespace rivamo
