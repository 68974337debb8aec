#include "windows/Pictogrammen.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <cstring>

namespace rivamo {

QIcon Icoon(const char* naam) {
  const QString pad = QStringLiteral(":/pictogrammen/") + QString::fromUtf8(naam);
  if (QFile::exists(pad)) {
    return QIcon(pad);
  }
  struct Vervanger {
    const char* naam;
    QStyle::StandardPixmap standaard;
  };
  static const Vervanger vervangers[] = {
      {pictogram::kZoeken, QStyle::SP_DirOpenIcon},
      {pictogram::kOk, QStyle::SP_DialogOkButton},
      {pictogram::kAnnuleren, QStyle::SP_DialogCancelButton},
      {pictogram::kSluiten, QStyle::SP_DialogCloseButton},
      {pictogram::kHelp, QStyle::SP_DialogHelpButton},
  };
  for (const Vervanger& v : vervangers) {
    if (std::strcmp(v.naam, naam) == 0) {
      return QApplication::style()->standardIcon(v.standaard);
    }
  }
  return {};
}

}  // namespace rivamo
