#include "windows/Routeverslag.h"
#include "platform/Teksten.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

Routeverslag::Routeverslag(const std::string& taal, const std::vector<Gedaan>& run, QWidget* ouder)
    : QDialog(ouder) {
  setObjectName("Routeverslag");
  setWindowTitle(QTekst(VensterTekst(taal, teksten::kVerslagTitel)));
  Opbouw o(this, 340, 210);
  setSizeGripEnabled(true);
  auto* tekst = o.Plaats(new QPlainTextEdit(this), "?REGELS", 7, 7, 326, 169);
  tekst->setReadOnly(true);
  tekst->setTabChangesFocus(true);
  QString alles;
  for (const std::string& regel : VerslagRegels(taal, run)) {
    alles += QTekst(regel) + '\n';
  }
  tekst->setPlainText(alles);
  auto* ok =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "  &OK", this), "?OK", 132, 182, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The text grows with the window, the button stays under it in the middle.
  const QRect tekstPlek = tekst->geometry();
  const QRect okPlek = ok->geometry();
  const QSize eigen = size();
  setMinimumSize(eigen);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  schik_ = [=](const QSize& maat) {
    const QSize meer = maat - eigen;
    tekst->setGeometry(tekstPlek.adjusted(0, 0, meer.width(), meer.height()));
    ok->move(okPlek.topLeft() + QPoint(meer.width() / 2, meer.height()));
  };
  ok->setFocus();
}

void Routeverslag::resizeEvent(QResizeEvent* gebeurtenis) {
  QDialog::resizeEvent(gebeurtenis);
  if (schik_) {
    schik_(size());
  }
}

}  // namespace rivamo
