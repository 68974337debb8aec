#include "windows/Regio.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include "windows/Pictogrammen.h"

namespace rivamo {

Regio::Regio(QWidget* ouder, const QColor& kader, const QString& tooltip,
             std::function<void()> klik)
    : QWidget(ouder), kader_(kader), klik_(std::move(klik)) {
  if (!tooltip.isEmpty()) {
    setToolTip(tooltip);
  }
  if (klik_) {
    setCursor(HandCursor());
  }
  // What the mouse can reach, the keyboard reaches too: a click, or an explanation to read.
  if (klik_ || !tooltip.isEmpty()) {
    setFocusPolicy(Qt::TabFocus);
  }
}

void Regio::paintEvent(QPaintEvent* /*gebeurtenis*/) {
  QPainter verf(this);
  if (kader_.isValid()) {
    verf.setPen(kader_);
    verf.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &verf, this);
  }
}

// A clickable region takes the press, so the release comes to it; any other lets the window have
// it.
void Regio::mousePressEvent(QMouseEvent* gebeurtenis) {
  if (klik_) {
    gebeurtenis->accept();
  } else {
    QWidget::mousePressEvent(gebeurtenis);
  }
}

void Regio::keyPressEvent(QKeyEvent* gebeurtenis) {
  const int toets = gebeurtenis->key();
  if (gebeurtenis->modifiers() == Qt::NoModifier &&
      (toets == Qt::Key_Space || toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
    if (klik_) {
      gebeurtenis->accept();
      klik_();
      return;
    }
    if (!toolTip().isEmpty()) {
      // What hovering shows, below the region.
      gebeurtenis->accept();
      QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
      return;
    }
  }
  QWidget::keyPressEvent(gebeurtenis);
}

void Regio::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
  if (klik_ && gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->pos())) {
    klik_();
  }
}

}  // namespace rivamo
