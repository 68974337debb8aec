#include "windows/GeefNaam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/Tekst.h"
#include "platform/Teksten.h"
#include "shell/Naamgeving.h"
#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

GeefNaam::GeefNaam(const std::string& taal, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Opbouw o(this, 157, 70);
  setWindowTitle(QTekst(VensterTekst(taal, teksten::kGeefNaamTitel)));
  o.Paneel(this, "?PANEL1", 3, 3, 151, 41, kRandPaneel);
  o.Paneel(this, "?PANEL2", 7, 7, 143, 34, kAchtergrond);
  o.Plaats(new QLabel(this), "?TEKST", 11, 11);
  invoer_ = o.Plaats(new QLineEdit(this), "?LOC:NAAM", 13, 22, 106, 10);
  invoer_->setMaxLength(kNaamBreedte);
  auto* gpx = o.Plaats(new QLabel(".gpx", this), "?STRING2", 123, 20);
  QFont vet = gpx->font();
  vet.setBold(true);
  gpx->setFont(vet);
  gpx->adjustSize();
  auto* ok =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "    &OK", this), "?OK", 46, 48, 65, 17);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  ZetTeksten(this, {{"?TEKST", "Naam geconverteerd bestand:", "Name converted file:"}}, taal);
  invoer_->setFocus();
}

void GeefNaam::Ok() {
  const std::string naam = StdTekst(invoer_->text());
  if (ZonderBlanks(naam).empty()) {
    invoer_->setFocus();
    return;
  }
  naam_ = NaamMetGpx(naam);
  accept();
}

}  // namespace rivamo
