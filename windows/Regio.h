#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace rivamo {

// A region over a window: a rectangle with an optional coloured frame, optionally clickable
// (then with the hand cursor, and reached with Tab and pressed with Space or Enter as a button
// is) and with a tooltip when it has one. A region with a tooltip and no click is reached with Tab
// too, and Space or Enter shows its tooltip. It lets the picture under it show through.
class Regio : public QWidget {
 public:
  // `kader` invalid: no frame. `klik` empty: the region is not clickable.
  Regio(QWidget* ouder, const QColor& kader, const QString& tooltip, std::function<void()> klik);

 protected:
  void paintEvent(QPaintEvent* gebeurtenis) override;
  void mousePressEvent(QMouseEvent* gebeurtenis) override;
  void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
  void keyPressEvent(QKeyEvent* gebeurtenis) override;

 private:
  QColor kader_;
  std::function<void()> klik_;
};

}  // namespace rivamo
