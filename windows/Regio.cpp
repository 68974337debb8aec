#include "windows/Regio.h"

#include <QMouseEvent>
#include <QPainter>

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
}

void Regio::paintEvent(QPaintEvent* /*gebeurtenis*/) {
  if (kader_.isValid()) {
    QPainter verf(this);
    verf.setPen(kader_);
    verf.drawRect(rect().adjusted(0, 0, -1, -1));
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

void Regio::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
  if (klik_ && gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->pos())) {
    klik_();
  }
}

}  // namespace rivamo
