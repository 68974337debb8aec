#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

class QRadioButton;

namespace rivamo {

// The colours every window shares.
inline const QColor kAchtergrond(184, 193, 207);  // window, inner panel
inline const QColor kRandPaneel(100, 126, 147);   // outer panel
// The colours of the help, options and About windows' texts and frames.
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlauw(0, 0, 255);
inline const QColor kPaars(128, 0, 128);
inline const QColor kGroen(0, 128, 0);
inline const QColor kRood(255, 0, 0);

// The font the windows are laid out for ("MS Sans Serif" 8 pt) or the nearest sans font there is.
QFont VensterFont();

// Dialog units of a font: a quarter of its average character width across, an eighth of its
// height down, rounded as the desktop the windows were designed on rounds them.
class Dialoogeenheden {
 public:
  explicit Dialoogeenheden(const QFont& font);
  int X(int x) const;
  int Y(int y) const;
  QRect Rechthoek(int x, int y, int b, int h) const { return {X(x), Y(y), X(b), Y(h)}; }

 private:
  int basisX_;
  int basisY_;
};

// Builds one window's controls at their places in dialog units.
class Opbouw {
 public:
  // Gives `venster` its font, background and size (in dialog units).
  Opbouw(QWidget* venster, int b, int h);

  const Dialoogeenheden& Eenheden() const { return eenheden_; }

  // Names `w` and puts it at x, y of the window; a width or height below 0 is the control's own
  // size for its text, kept when the text changes (ZetTeksten). A control inside a container
  // gets the container's window position as x0, y0.
  template <typename W>
  W* Plaats(W* w, const char* naam, int x, int y, int b = -1, int h = -1, int x0 = 0, int y0 = 0) {
    PlaatsWidget(w, naam, x, y, b, h, x0, y0);
    return w;
  }
  // A frame: an etched line around the rectangle; a caption is a label over its top line.
  QFrame* Kader(QWidget* ouder, const char* naam, int x, int y, int b, int h, int x0 = 0,
                int y0 = 0);
  // A filled panel with a sunken edge.
  QFrame* Paneel(QWidget* ouder, const char* naam, int x, int y, int b, int h, const QColor& kleur);

 private:
  void PlaatsWidget(QWidget* w, const char* naam, int x, int y, int b, int h, int x0, int y0);
  Dialoogeenheden eenheden_;
};

// A control's text in both languages; `en` nullptr: the Dutch text stays in English.
struct ControleTekst {
  const char* naam;
  const char* nl;
  const char* en;
};

// Sets every listed control's text for `taal` (as VensterTekst chooses) and resizes the controls
// that take their own size.
void ZetTeksten(QWidget* venster, const std::vector<ControleTekst>& teksten,
                const std::string& taal);

// Tab stops once at a group of radio buttons, on its chosen one, as on any desktop; the arrow keys
// choose within the group. With none chosen, Tab stops at each.
void EenTabStop(const std::vector<QRadioButton*>& groep);

// Fills the widget's background with `kleur`.
void KleurAchtergrond(QWidget* w, const QColor& kleur);

QString QTekst(const std::string& tekst);
std::string StdTekst(const QString& tekst);
// A path from Qt (a dialog, a dropped file), written as the platform writes paths: Qt gives "/"
// on Windows too, where the program's paths part at "\".
std::string StdPad(const QString& pad);

}  // namespace rivamo
