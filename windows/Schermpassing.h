#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <vector>

class QScrollArea;
class QWidget;

namespace rivamo {

// Fits a window of a fixed size onto a screen too small for it. The window takes what the screen
// has, frame and all; what lies above its buttons scrolls, with a scroll bar only on a side that
// does not fit and the keyboard scrolling too, and the buttons stay in view below it. On a screen
// with room for it the window keeps its own size and every control its place.
class Schermpassing : public QObject {
 public:
  // Made when `venster` has its own size: `inhoud`, as wide as the window, goes into a scroll
  // area in the window's top left corner. The buttons below it come after (Onder).
  Schermpassing(QWidget* venster, QWidget* inhoud);

  // A button below the scroll area; `kant` (Qt::AlignLeft, AlignHCenter or AlignRight) is the
  // side of the window it keeps to when the window is narrower or wider than its own size.
  void Onder(QWidget* knop, Qt::Alignment kant);

 protected:
  bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

 private:
  struct Knop {
    QWidget* knop;
    Qt::Alignment kant;
    QPoint plek;  // in a window of its own size
  };

  void PasInScherm();
  void Volg();

  QWidget* venster_;
  QScrollArea* blad_;
  QSize ontwerp_;  // the window's own size, in pixels
  int bladHoogte_;
  std::vector<Knop> knoppen_;
};

}  // namespace rivamo
