/*
 * Builds the About dialog in the language `taal`: a white window with navy text, a boxed panel,
 * the maker's line in purple, a picture, and the author and contact lines, closed by an OK button
 * that accepts the dialog. Every control is placed through `Opbouw` at a fixed position and often
 * a size, and gets a name starting with '?', which is how the picture tool finds the controls it
 * marks.
 */
#include "windows/About.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Teksten.h"
#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {
// The project's own words: no person's name or address.
constexpr const char* kMaker = "Rivamo project 2026";
constexpr const char* kAuteur = "Rivamo-team";

// A label in the window font at `punten` points, bold when `vet`; `ouder` owns it as its Qt
// parent.
QLabel* Tekst(const QString& tekst, int punten, bool vet, QWidget* ouder) {
  auto* label = new QLabel(tekst, ouder);
  QFont font = VensterFont();
  font.setPointSize(punten);
  font.setBold(vet);
  label->setFont(font);
  return label;
}
}  // namespace

About::About(const std::string& taal, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("About");
  Opbouw o(this, 310, 127);
  KleurAchtergrond(this, Qt::white);
  QPalette palet = palette();
  palet.setColor(QPalette::WindowText, kNavy);
  setPalette(palet);
  setWindowTitle(QTekst(VensterTekst(taal, teksten::kOverTitel)));

  auto* paneel = o.Plaats(new QFrame(this), "?PANEL2", -1, 0, 311, 127);
  paneel->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* maker = Tekst(kMaker, 12, true, this);
  // The maker's own palette overrides the navy text colour the dialog set, for this label only.
  QPalette paars = maker->palette();
  paars.setColor(QPalette::WindowText, kPaars);
  maker->setPalette(paars);
  o.Plaats(maker, "?STRING2:2", 146, 5);
  auto* beeld = new QLabel(this);
  beeld->setPixmap(Afbeelding(afbeelding::kRadertjes));
  o.Plaats(beeld, "?IMAGE1:2", 7, 5);
  o.Plaats(Tekst(QTekst(VensterTekst(taal, teksten::kGeschrevenDoor)) + kAuteur, 10, false, this),
           "?TEKST", 162, 33, -1, 10);
  o.Plaats(Tekst(QTekst(VensterTekst(taal, teksten::kContact)), 10, false, this), "?STRING1:3", 162,
           45, 114, 10);
  auto* ok =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "  &OK", this), "?CLOSE", 117, 98, 75, 25);
  // The default button also takes Enter, so Enter accepts the dialog just as a click does.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace rivamo
