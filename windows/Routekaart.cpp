/*
 * Draws the route picture that TekenRoute computes from the shown route, its view and the widget's
 * current size, and shows the name of a dot in a tooltip. Toon only stores the route pointer, the
 * view and the empty text, then schedules a repaint. paintEvent and the tooltip handler each call
 * Beeld again, so both work on the same picture at the current size. The caller must keep the
 * route alive while it is shown.
 */
#include "windows/Routekaart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

// Room around the route for the flags above their points and for the names beside them.
constexpr double kMarge = 28;
// Radius of a dot; the tooltip test passes this plus 3 px to StipBij as its reach.
constexpr double kStipStraal = 4;

QPointF Punt(const Beeldpunt& p) {
  return {p.x, p.y};
}

// A name readable on the line: light around dark letters.
void Naam(QPainter& verf, const QPointF& voet, const QString& naam) {
  // The text is first traced as a 3 px outline in the background colour, then drawn in black over
  // it; the reverse order would bury the letters under the halo.
  QPainterPath pad;
  pad.addText(voet, verf.font(), naam);
  verf.setPen(QPen(kKaartGrond, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  verf.setBrush(Qt::NoBrush);
  verf.drawPath(pad);
  verf.setPen(Qt::black);
  verf.drawText(voet, naam);
}

void Vlag(QPainter& verf, const BeeldVlag& vlag) {
  const QPointF voet = Punt(vlag.plek);
  const QPointF top = voet - QPointF(0, kVlagHoogte);
  verf.setPen(QPen(Qt::black, 1.5));
  verf.drawLine(voet, top);
  verf.setPen(Qt::NoPen);
  verf.setBrush(kKaartVlag);
  // A pennant at the top of the pole: kVlagBreedte to the right, 7 px tall, its point at
  // mid-height (3.5 px).
  verf.drawPolygon(QPolygonF({top, top + QPointF(kVlagBreedte, 3.5), top + QPointF(0, 7)}));
  verf.drawEllipse(voet, 3, 3);
}

void Stip(QPainter& verf, const BeeldStip& stip) {
  // Orange for via points, grey for the others, each with a border half again as dark.
  const QColor kleur = stip.via ? kKaartVia : kKaartVorm;
  verf.setPen(QPen(kleur.darker(150), 1));
  verf.setBrush(kleur);
  verf.drawEllipse(Punt(stip.plek), kStipStraal, kStipStraal);
}

// A bar with end ticks in the bottom left corner, its length above it.
void Schaal(QPainter& verf, const Schaalstok& stok, int hoogte) {
  // The bar sits 10 px in from the left and bottom edges, and its label's baseline is 8 px above
  // it.
  const QPointF begin(10, hoogte - 10);
  const QPointF eind = begin + QPointF(stok.lengte, 0);
  verf.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
  verf.drawLine(begin, eind);
  verf.drawLine(begin, begin - QPointF(0, 5));
  verf.drawLine(eind, eind - QPointF(0, 5));
  Naam(verf, begin - QPointF(0, 8), QTekst(stok.tekst));
}

// An arrow up in the top right corner, "N" under it.
void Noorden(QPainter& verf, int breedte) {
  const QPointF punt(breedte - 16, 8);
  verf.setPen(Qt::NoPen);
  verf.setBrush(Qt::black);
  verf.drawPolygon(
      QPolygonF({punt, punt + QPointF(6, 16), punt + QPointF(0, 12), punt + QPointF(-6, 16)}));
  const QFontMetricsF maat(verf.font());
  // Centres "N" under the arrow by moving it left half its width; a baseline 18 px plus the ascent
  // below the tip puts the letter's top 2 px under the arrow's lowest corner (16 px).
  Naam(verf, punt + QPointF(-maat.horizontalAdvance("N") / 2, 18 + maat.ascent()), "N");
}

}  // namespace

Routekaart::Routekaart(const std::string& taal, QWidget* ouder) : QWidget(ouder), taal_(taal) {
  // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Routekaart::Toon(const RouteRapport* route, Weergave weergave, const QString& leeg) {
  route_ = route;
  weergave_ = weergave;
  leeg_ = leeg;
  update();
}

Routebeeld Routekaart::Beeld() const {
  if (route_ == nullptr) {
    return {};
  }
  const QFontMetricsF maat(font());
  NaamMaat naamMaat;
  // Captures maat by reference, and maat lives only until Beeld returns.
  naamMaat.breedte = [&maat](const std::string& naam) {
    return maat.horizontalAdvance(QTekst(naam));
  };
  naamMaat.hoogte = maat.height();
  // Computed at the current width and height each time, so the picture follows every resize.
  return TekenRoute(*route_, weergave_, width(), height(), kMarge, naamMaat);
}

QImage Routekaart::Afbeelding() {
  return grab().toImage();
}

void Routekaart::paintEvent(QPaintEvent* /*gebeurtenis*/) {
  QPainter verf(this);
  verf.fillRect(rect(), kKaartGrond);
  verf.setPen(kKaartVorm);
  // A 1 px pen draws one pixel past the rectangle's right and bottom edges, so the rectangle is
  // shrunk by one to keep the frame inside.
  verf.drawRect(rect().adjusted(0, 0, -1, -1));
  if (route_ == nullptr) {
    verf.setPen(Qt::black);
    verf.drawText(rect(), Qt::AlignCenter, leeg_);
    return;
  }
  verf.setRenderHint(QPainter::Antialiasing);
  const Routebeeld beeld = Beeld();
  QPolygonF lijn;
  for (const Beeldpunt& p : beeld.lijn) {
    lijn << Punt(p);
  }
  verf.setPen(QPen(kKaartLijn, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  verf.drawPolyline(lijn);
  for (const BeeldStip& stip : beeld.stippen) {
    Stip(verf, stip);
  }
  for (const BeeldVlag& vlag : beeld.vlaggen) {
    Vlag(verf, vlag);
  }
  // Over every flag, so that no flag covers a name.
  const double boven = QFontMetricsF(font()).ascent();
  for (const BeeldVlag& vlag : beeld.vlaggen) {
    // naamPlek is the top of the name, and drawing starts at the baseline, so the name is moved
    // down by the ascent.
    Naam(verf, Punt(vlag.naamPlek) + QPointF(0, boven), QTekst(vlag.naam));
  }
  Schaal(verf, beeld.schaal, height());
  Noorden(verf, width());
}

// The name of the folded point under the pointer.
bool Routekaart::event(QEvent* gebeurtenis) {
  if (gebeurtenis->type() != QEvent::ToolTip) {
    return QWidget::event(gebeurtenis);
  }
  const auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
  const Routebeeld beeld = Beeld();
  // The middle of the pixel under the pointer.
  const std::optional<std::size_t> stip =
      StipBij(beeld, {hulp->pos().x() + 0.5, hulp->pos().y() + 0.5}, kStipStraal + 3);
  if (stip) {
    QToolTip::showText(hulp->globalPos(), QTekst(StipTekst(taal_, beeld.stippen[*stip])), this);
  } else {
    // Hides a tooltip still showing from a dot the pointer has left.
    QToolTip::hideText();
    gebeurtenis->ignore();
  }
  return true;
}

}  // namespace rivamo
