// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the pictures of the help windows from the program's own windows:
//
//   rivamo_schermafdrukken <output folder>
//
// Run it with QT_QPA_PLATFORM=offscreen; the build does, so the pictures follow every change of a
// window.

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "tools/schermafdrukken/Schermafdrukken.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList woorden = QCoreApplication::arguments();
  if (woorden.size() != 2) {
    std::fprintf(stderr, "use: rivamo_schermafdrukken <output folder>\n");
    return 2;
  }
  const QDir uit(woorden[1]);
  if (!uit.mkpath(".")) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(woorden[1]));
    return 1;
  }
  for (const rivamo::Schermafdruk& s : rivamo::MaakSchermafdrukken()) {
    // PNG whatever the name says: Qt reads pictures by their content, and PNG keeps text sharp.
    const QString pad = uit.filePath(QString::fromStdString(s.naam));
    if (!s.beeld.save(pad, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(pad));
      return 1;
    }
  }
  return 0;
}
