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
  // object name, "titel" for the window title, and each line of the settings file by its key
  // ("ProgramName"; the section's line by "[MAIN]").
  std::map<std::string, QRect> delen;
};

// Renders every picture: the main window's controls (not the strip below them) in both languages
// in one-file mode and their upper part in multiple-file mode, the settings and name windows in
// both languages, each in a window frame of its own drawing, and the settings file as a text
// editor shows it. Needs a QApplication; the windows write nothing.
std::vector<Schermafdruk> MaakSchermafdrukken();

}  // namespace rivamo
