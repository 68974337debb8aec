#pragma once

#include <QImage>
#include <QRect>
#include <map>
#include <string>
#include <vector>

namespace rivamo {

// One picture of the help windows, made from the program's own window as built.
struct Schermafdruk {
  std::string naam;  // the file name the help windows load
  QImage beeld;
  // Where the parts the help regions explain lie in the picture, in pixels: each control by its
  // object name, "titel" for the window title, and "ProgramName" for that line of the settings
  // file.
  std::map<std::string, QRect> delen;
};

// Renders every picture: the main window in both languages in one-file mode and the upper part in
// multiple-file mode, the settings and name windows in both languages, each in a window frame of
// its own drawing, and the settings file in a plain text view. Needs a QApplication; the windows
// write nothing.
std::vector<Schermafdruk> MaakSchermafdrukken();

}  // namespace rivamo
