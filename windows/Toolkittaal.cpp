#include "windows/Toolkittaal.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/Teksten.h"

namespace rivamo {

namespace {
// The translator lives as a child of the application, so each application has its own and it
// goes with it.
constexpr const char* kVertaler = "rivamo-toolkittaal";
}  // namespace

void ZetToolkitTaal(const std::string& taal) {
  QCoreApplication* app = QCoreApplication::instance();
  auto* vertaler = app->findChild<QTranslator*>(kVertaler, Qt::FindDirectChildrenOnly);
  // The windows' language rule: Dutch unless the language is "EN".
  const std::string vertaling = VensterTekst(taal, {"qtbase_nl", ""});
  if (vertaling.empty()) {
    // Removes itself from the application: the words are English again.
    delete vertaler;
    return;
  }
  if (vertaler != nullptr) {
    return;
  }
  vertaler = new QTranslator(app);
  vertaler->setObjectName(kVertaler);
  // Built into the program where the toolkit has no translations of its own (Windows); the
  // system's elsewhere.
  const QString ingebouwd = QStringLiteral(":/vertalingen");
  const QString map = QFile::exists(ingebouwd + "/" + QString::fromStdString(vertaling) + ".qm")
                          ? ingebouwd
                          : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!vertaler->load(QString::fromStdString(vertaling), map)) {
    delete vertaler;
    return;
  }
  QCoreApplication::installTranslator(vertaler);
}

}  // namespace rivamo
