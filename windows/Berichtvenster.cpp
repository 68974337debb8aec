#include "windows/Berichtvenster.h"

#include <QPushButton>

#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

QMessageBox::Icon QtIcoon(Pictogram icoon) {
  switch (icoon) {
    case Pictogram::Informatie:
      return QMessageBox::Information;
    case Pictogram::Uitroepteken:
      return QMessageBox::Warning;
    case Pictogram::Vraag:
      return QMessageBox::Question;
    case Pictogram::Stop:
      return QMessageBox::Critical;
    case Pictogram::Geen:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> MaakBericht(const Bericht& bericht, QWidget* ouder) {
  auto box = std::make_unique<QMessageBox>(ouder);
  box->setWindowTitle(QTekst(bericht.Titel));
  box->setIcon(QtIcoon(bericht.Icoon));
  box->setTextFormat(Qt::PlainText);
  box->setText(QTekst(bericht.Tekst).replace('|', '\n'));
  const QStringList labels = QTekst(bericht.Knoppen).split('|');
  for (int i = 0; i < labels.size(); ++i) {
    QPushButton* knop = box->addButton(labels[i].trimmed(), QMessageBox::AcceptRole);
    knop->setObjectName(QStringLiteral("knop%1").arg(i + 1));
    if (i + 1 == bericht.StandaardKnop) {
      box->setDefaultButton(knop);
    }
  }
  return box;
}

int ToonBericht(const Bericht& bericht, QWidget* ouder) {
  const std::unique_ptr<QMessageBox> box = MaakBericht(bericht, ouder);
  box->exec();
  const QList<QAbstractButton*> knoppen = box->buttons();
  // The buttons in the order they were added, whatever order the box shows them in.
  for (int i = 0; i < knoppen.size(); ++i) {
    if (box->clickedButton() != nullptr &&
        box->clickedButton()->objectName() == QStringLiteral("knop%1").arg(i + 1)) {
      return i + 1;
    }
  }
  return 0;
}

}  // namespace rivamo
