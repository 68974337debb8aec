#include "windows/frmOpties.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Teksten.h"
#include "windows/Pictogrammen.h"
#include "windows/Schermpassing.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

// The panels end above this, the close button begins below it.
constexpr int kBladHoogte = 168;

// Where each text of the options window goes and how it looks.
struct Plek {
  const char* naam;
  int x, y;
  int punten;  // 0: the window font's size
  bool vet;
  QColor kleur;
};

const std::vector<Plek>& Plekken() {
  static const std::vector<Plek> plekken = {
      {"?TEXT", 38, 12, 12, true, kPaars},
      {"?TEKST1", 78, 12, 12, true, kBlauw},
      {"?TEKSTBRON1", 11, 33, 0, true, kBlauw},
      {"?TEKSTBRON2", 104, 33, 0, false, Qt::black},
      {"?TEKSTDOEL2", 104, 46, 0, false, Qt::black},
      {"?TEKSTDOEL1", 11, 46, 0, true, kBlauw},
      {"?TEKSTTRACK2", 104, 60, 0, false, Qt::black},
      {"?TEKSTTRACK1", 11, 60, 0, true, kBlauw},
      {"?TEKSTTRACK3", 104, 70, 0, false, Qt::black},
      {"?TEKSTROUTE1", 11, 87, 0, true, kBlauw},
      {"?TEKSTROUTE2", 104, 87, 0, false, Qt::black},
      {"?TEKSTROUTE3", 104, 97, 0, false, Qt::black},
      {"?TEKSTVIA1", 11, 114, 0, true, kBlauw},
      {"?TEKSTVIA2", 104, 114, 0, false, Qt::black},
      {"?TEKSTVIA3", 104, 124, 0, false, Qt::black},
      {"?TEKSTBV1", 13, 134, 0, false, Qt::black},
      {"?TEKSTBV2", 10, 145, 0, false, kPaars},
  };
  return plekken;
}

}  // namespace

frmOpties::frmOpties(const std::string& taal, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOpties");
  Opbouw o(this, 367, 203);
  setWindowTitle(QTekst(VensterTekst(taal, teksten::kOptiesTitel)));
  // The panels and their texts scroll as one, in the window's top left corner.
  auto* boven = new QWidget;
  KleurAchtergrond(boven, kAchtergrond);
  boven->setFixedSize(width(), o.Eenheden().Y(kBladHoogte));
  o.Paneel(boven, "?PANEL1", 3, 3, 361, 163, kRandPaneel);
  o.Paneel(boven, "?PANEL2", 7, 7, 354, 156, kAchtergrond);
  for (const Plek& p : Plekken()) {
    auto* label = new QLabel(boven);
    QFont font = VensterFont();
    if (p.punten > 0) {
      font.setPointSize(p.punten);
    }
    font.setBold(p.vet);
    label->setFont(font);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, p.kleur);
    label->setPalette(palet);
    o.Plaats(label, p.naam, p.x, p.y);
  }
  auto* passing = new Schermpassing(this, boven);
  auto* sluiten =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "", this), "?CLOSE", 145, 171, 75, 25);
  passing->Onder(sluiten, Qt::AlignHCenter);
  sluiten->setDefault(true);
  connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);

  // The catalogue's texts are literals, so their views end in a terminating zero.
  std::vector<ControleTekst> controles;
  for (const teksten::ControleTweetalig& c : teksten::kOptiesTeksten) {
    controles.push_back({c.naam.data(), c.tekst.nl.data(), c.tekst.en.data()});
  }
  controles.push_back({"?CLOSE", teksten::kSluiten.nl.data(), teksten::kSluiten.en.data()});
  ZetTeksten(this, controles, taal);
}

}  // namespace rivamo
