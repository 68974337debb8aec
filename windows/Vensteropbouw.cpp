/*
 * Lays out windows in the dialog units of VensterFont and holds small widget and text helpers.
 * Opbouw measures the units from that font, gives the window the font, the background and a fixed
 * size, and turns each control's dialog-unit rectangle into pixels. A control placed with a
 * negative width or height is marked with the kEigenMaat property, and ZetTeksten resizes marked
 * controls to fit their new text.
 */
#include "windows/Vensteropbouw.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>

#include "platform/Teksten.h"

namespace rivamo {

namespace {
// Marks a control that takes its own size from its text.
const char* const kEigenMaat = "rivamoEigenMaat";
}  // namespace

QFont VensterFont() {
  QFont font;
  // Qt takes the first family in the list that is installed.
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial",
                    "DejaVu Sans", "Sans Serif"});
  font.setPointSize(8);
  return font;
}

Dialoogeenheden::Dialoogeenheden(const QFont& font) {
  const QFontMetrics maat(font);
  const int breedte =
      maat.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average width of the 52 letters, rounded half up: a width of 312 px gives 312 / 26 = 12,
  // then (12 + 1) / 2 = 6.
  basisX_ = (breedte / 26 + 1) / 2;
  basisY_ = maat.height();
}

int Dialoogeenheden::X(int x) const {
  // Rounds to the nearest pixel: with basisX_ 6, X(4) = (24 + 2) / 4 = 6. With basisY_ 13, Y(8) =
  // (104 + 4) / 8 = 13.
  return (x * basisX_ + 2) / 4;
}

int Dialoogeenheden::Y(int y) const {
  return (y * basisY_ + 4) / 8;
}

// The units come from the same font the window gets, so the sizes match the text its controls
// inherit.
Opbouw::Opbouw(QWidget* venster, int b, int h) : eenheden_(VensterFont()) {
  venster->setFont(VensterFont());
  KleurAchtergrond(venster, kAchtergrond);
  venster->setFixedSize(eenheden_.X(b), eenheden_.Y(h));
}

QFrame* Opbouw::Kader(QWidget* ouder, const char* naam, int x, int y, int b, int h, int x0,
                      int y0) {
  auto* kader = new QFrame(ouder);
  kader->setFrameStyle(QFrame::Box | QFrame::Sunken);
  return Plaats(kader, naam, x, y, b, h, x0, y0);
}

QFrame* Opbouw::Paneel(QWidget* ouder, const char* naam, int x, int y, int b, int h,
                       const QColor& kleur) {
  auto* paneel = new QFrame(ouder);
  paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  KleurAchtergrond(paneel, kleur);
  return Plaats(paneel, naam, x, y, b, h);
}

void Opbouw::PlaatsWidget(QWidget* w, const char* naam, int x, int y, int b, int h, int x0,
                          int y0) {
  w->setObjectName(naam);
  // x0 and y0 turn a window position into one inside the container.
  const QRect plek = eenheden_.Rechthoek(x - x0, y - y0, b, h);
  // Only the position is taken from plek; the size comes from the control's size hint. The mark
  // lets ZetTeksten resize the control again.
  if (b < 0 || h < 0) {
    w->setProperty(kEigenMaat, true);
    w->adjustSize();
    w->move(plek.topLeft());
  } else {
    w->setGeometry(plek);
  }
}

void ZetTeksten(QWidget* venster, const std::vector<ControleTekst>& teksten,
                const std::string& taal) {
  for (const ControleTekst& t : teksten) {
    QWidget* w = venster->findChild<QWidget*>(t.naam);
    if (w == nullptr) {
      continue;
    }
    const QString tekst =
        QString::fromStdString(VensterTekst(taal, {t.nl, t.en != nullptr ? t.en : t.nl}));
    // Other widgets get no text, but a marked one is still resized.
    if (auto* knop = qobject_cast<QAbstractButton*>(w)) {
      knop->setText(tekst);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(tekst);
    } else if (auto* groep = qobject_cast<QGroupBox*>(w)) {
      groep->setTitle(tekst);
    }
    if (w->property(kEigenMaat).toBool()) {
      w->adjustSize();
    }
  }
}

void EenTabStop(const std::vector<QRadioButton*>& groep) {
  // The group is captured by copy, because the function runs from slots long after this call has
  // returned.
  const auto zet = [groep] {
    const bool gekozen = std::any_of(groep.begin(), groep.end(),
                                     [](const QRadioButton* r) { return r->isChecked(); });
    for (QRadioButton* r : groep) {
      // A click still gives the focus; the arrow keys reach every button of an exclusive group.
      r->setFocusPolicy(!gekozen || r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  zet();
  for (QRadioButton* r : groep) {
    // With the button as context, each connection ends with its button.
    QObject::connect(r, &QRadioButton::toggled, r, zet);
  }
}

void KleurAchtergrond(QWidget* w, const QColor& kleur) {
  QPalette palet = w->palette();
  palet.setColor(QPalette::Window, kleur);
  w->setPalette(palet);
  // Without this, a child widget's palette colour is not painted behind it.
  w->setAutoFillBackground(true);
}

QString QTekst(const std::string& tekst) {
  return QString::fromStdString(tekst);
}

std::string StdTekst(const QString& tekst) {
  return tekst.toStdString();
}

std::string StdPad(const QString& pad) {
  // Gives "\" in place of "/" on Windows; elsewhere the path stays as it is.
  return StdTekst(QDir::toNativeSeparators(pad));
}

}  // namespace rivamo
