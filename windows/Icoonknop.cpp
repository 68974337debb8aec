/*
 * Draws a push button whose text, when too wide for the room beside the icon, is broken at one
 * blank onto two lines. Regels measures that room and picks the break. On each paint, paintEvent
 * asks Regels for the lines and leaves a one-line text to the base class. For two lines, it lets
 * the style draw only the frame, then places icon and text itself as one centred block.
 */
#include "windows/Icoonknop.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace rivamo {

namespace {

// Between the icon and the text, as the style puts it.
constexpr int kTussenruimte = 4;

// With TextShowMnemonic the & of a mnemonic is drawn as an underline, so it adds no width.
int Breedte(const QFontMetrics& maat, const QString& regel) {
  return maat.size(Qt::TextShowMnemonic, regel).width();
}

}  // namespace

Icoonknop::Icoonknop(const QIcon& icoon, const QString& tekst, QWidget* ouder)
    : QPushButton(icoon, tekst, ouder) {}

QStringList Icoonknop::Regels() const {
  QStyleOptionButton optie;
  initStyleOption(&optie);
  // The room for text is the style's contents width less the icon and its gap, e.g. 80 - (16 + 4)
  // = 60.
  const int ruimte = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this).width() -
                     (icon().isNull() ? 0 : iconSize().width() + kTussenruimte);
  const QFontMetrics maat = fontMetrics();
  if (Breedte(maat, text()) <= ruimte) {
    return {text()};
  }
  const QString tekst = text().simplified();
  // With no blank, or no split narrower than the whole, the text stays on one line as it was set.
  QStringList beste = {text()};
  int smalste = Breedte(maat, text());
  // Each blank is tried: for "Alles verwijderen" the halves are "Alles" and "verwijderen", and the
  // wider one beats the whole.
  for (int i = tekst.indexOf(' '); i >= 0; i = tekst.indexOf(' ', i + 1)) {
    const QStringList helften = {tekst.left(i), tekst.mid(i + 1)};
    const int breedte = std::max(Breedte(maat, helften[0]), Breedte(maat, helften[1]));
    // Strictly narrower, so on a tie the earlier blank is kept.
    if (breedte < smalste) {
      smalste = breedte;
      beste = helften;
    }
  }
  return beste;
}

void Icoonknop::paintEvent(QPaintEvent* gebeurtenis) {
  const QStringList regels = Regels();
  if (regels.size() < 2) {
    QPushButton::paintEvent(gebeurtenis);
    return;
  }
  QStylePainter verf(this);
  QStyleOptionButton optie;
  initStyleOption(&optie);
  const QString tekst = regels.join('\n');
  const QRect inhoud = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this);
  // The frame, its pressed look and the focus as the style draws them; icon and text here.
  optie.text.clear();
  optie.icon = QIcon();
  verf.drawControl(QStyle::CE_PushButton, optie);

  int vlaggen = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &optie, this)) {
    vlaggen |= Qt::TextHideMnemonic;
  }
  const QSize tekstMaat = fontMetrics().size(vlaggen, tekst);
  const QSize icoonMaat = icon().isNull() ? QSize(0, 0) : iconSize();
  const int tussen = icon().isNull() ? 0 : kTussenruimte;
  QRect geheel(0, 0, icoonMaat.width() + tussen + tekstMaat.width(),
               std::max(icoonMaat.height(), tekstMaat.height()));
  geheel.moveCenter(inhoud.center());
  // A pressed or checked button shifts its contents by the style's own offsets.
  if (optie.state & (QStyle::State_Sunken | QStyle::State_On)) {
    geheel.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &optie, this),
                     style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &optie, this));
  }
  if (!icon().isNull()) {
    QRect icoonPlek(QPoint(0, 0), icoonMaat);
    icoonPlek.moveCenter(QPoint(geheel.left() + icoonMaat.width() / 2, geheel.center().y()));
    icon().paint(&verf, icoonPlek, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                 isChecked() ? QIcon::On : QIcon::Off);
  }
  const QRect tekstPlek(geheel.left() + icoonMaat.width() + tussen, geheel.top(), tekstMaat.width(),
                        geheel.height());
  verf.drawItemText(tekstPlek, vlaggen, palette(), isEnabled(), tekst, QPalette::ButtonText);
}

}  // namespace rivamo
