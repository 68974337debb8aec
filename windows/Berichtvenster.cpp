#include "windows/Berichtvenster.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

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

// The widest a line of a message is kept whole, as wide as Qt lets a message grow on a large
// screen before it breaks the lines.
constexpr int kBreedsteRegel = 500;

// A word wider than `breedte` (a long path) would be cut where the box ends, for a box breaks
// its lines at blanks only: it is broken where it fits, after a folder separator when it can.
QString BreekLangeWoorden(const QString& tekst, const QFontMetrics& maat, int breedte) {
  QStringList regels;
  for (const QString& regel : tekst.split('\n')) {
    QStringList woorden;
    for (QString woord : regel.split(' ')) {
      QString gebroken;
      while (maat.horizontalAdvance(woord) > breedte) {
        int past = 1;
        while (past < woord.size() && maat.horizontalAdvance(woord.left(past + 1)) <= breedte) {
          ++past;
        }
        const int scheiding =
            std::max(woord.lastIndexOf('/', past - 1), woord.lastIndexOf('\\', past - 1));
        if (scheiding > 0) {
          past = scheiding + 1;
        }
        gebroken += woord.left(past) + '\n';
        woord.remove(0, past);
      }
      woorden.push_back(gebroken + woord);
    }
    regels.push_back(woorden.join(' '));
  }
  return regels.join('\n');
}

}  // namespace

int TitelBreedte(const QString& titel) {
  // The font Qt itself takes for title bars, bold as most desktops draw it; the icon and the
  // usual three buttons each about as wide as the bar is high, and a margin at both ends.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const int balk = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(titel))) + 5 * balk;
}

std::unique_ptr<QMessageBox> MaakBericht(const Bericht& bericht, QWidget* ouder) {
  auto box = std::make_unique<QMessageBox>(ouder);
  box->setWindowTitle(QTekst(bericht.Titel));
  box->setIcon(QtIcoon(bericht.Icoon));
  box->setTextFormat(Qt::PlainText);
  box->setText(QTekst(bericht.Tekst + bericht.OverKnoppen).replace('|', '\n'));
  const QStringList labels = QTekst(bericht.Knoppen).split('|');
  for (int i = 0; i < labels.size(); ++i) {
    QPushButton* knop = box->addButton(labels[i].trimmed(), QMessageBox::AcceptRole);
    knop->setObjectName(QStringLiteral("knop%1").arg(i + 1));
    if (i + 1 == bericht.StandaardKnop) {
      box->setDefaultButton(knop);
    }
  }
  // A question lists its answers from yes to no ("&Ja|&Nee"): Esc and the close box give the
  // last one, as they would on any desktop. With one button they press that one.
  if (labels.size() > 1) {
    box->setEscapeButton(box->findChild<QPushButton*>(QStringLiteral("knop%1").arg(labels.size())));
  }
  // The box sizes itself for its text; a short text would leave the caption cut in the title
  // bar. The buttons' row spans the box, so its least width widens the box.
  if (auto* knoppen = box->findChild<QDialogButtonBox*>()) {
    const QMargins marges = box->layout()->contentsMargins();
    knoppen->setMinimumWidth(TitelBreedte(box->windowTitle()) - marges.left() - marges.right());
  }
  // Qt breaks a text at less than half the screen's width, also where the message breaks its
  // lines itself: a line that fits three quarters of the screen stays whole.
  if (auto* tekst = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    const QScreen* scherm = ouder != nullptr ? ouder->screen() : QGuiApplication::primaryScreen();
    const int grens = std::min(kBreedsteRegel, scherm->availableGeometry().width() * 3 / 4);
    tekst->setText(BreekLangeWoorden(tekst->text(), tekst->fontMetrics(), grens));
    tekst->setWordWrap(false);
    tekst->setMinimumWidth(std::min(tekst->sizeHint().width(), grens));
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
