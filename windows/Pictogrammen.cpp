#include "windows/Pictogrammen.h"

#include <QFile>

namespace rivamo {

namespace {
// Where the finger's tip lies in the 32 by 32 drawing of resources/pictogrammen/Hand.cur.svg.
constexpr int kHandPuntX = 10;
constexpr int kHandPuntY = 3;
}  // namespace

QIcon Icoon(const char* naam) {
  const QString pad = QStringLiteral(":/pictogrammen/") + QString::fromUtf8(naam);
  return QFile::exists(pad) ? QIcon(pad) : QIcon();
}

QPixmap Afbeelding(const char* naam) {
  return QPixmap(QStringLiteral(":/afbeeldingen/") + QString::fromUtf8(naam));
}

QCursor HandCursor() {
  return QCursor(QPixmap(QStringLiteral(":/pictogrammen/") + pictogram::kHand), kHandPuntX,
                 kHandPuntY);
}

}  // namespace rivamo
