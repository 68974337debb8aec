// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the project's SVG drawings into the files the windows load: each "<name>.svg" becomes
// "<name>" in the output folder, a PNG at the drawing's own size (Qt reads pictures by their
// content, whatever the name's extension says). With --ico each becomes a Windows icon file of
// 256 pixels square instead, for the Windows program's own icon.
//
//   rivamo_svg [--ico] <output folder> <drawing.svg>...

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList woorden = QCoreApplication::arguments();
  const bool ico = woorden.size() > 1 && woorden[1] == "--ico";
  if (ico) {
    woorden.removeAt(1);
  }
  if (woorden.size() < 3) {
    std::fprintf(stderr, "use: rivamo_svg [--ico] <output folder> <drawing.svg>...\n");
    return 2;
  }
  const QDir uit(woorden[1]);
  if (!uit.mkpath(".")) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(woorden[1]));
    return 1;
  }
  for (int i = 2; i < woorden.size(); ++i) {
    QSvgRenderer tekening(woorden[i]);
    if (!tekening.isValid()) {
      std::fprintf(stderr, "%s is no valid SVG\n", qPrintable(woorden[i]));
      return 1;
    }
    // Windows scales its icon down from the largest size an icon file may hold.
    QImage beeld(ico ? QSize(256, 256) : tekening.defaultSize(),
                 QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter verf(&beeld);
    tekening.render(&verf);
    verf.end();
    const QString naam = QFileInfo(woorden[i]).completeBaseName();
    if (!beeld.save(uit.filePath(naam), ico ? "ICO" : "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(uit.filePath(naam)));
      return 1;
    }
  }
  return 0;
}
