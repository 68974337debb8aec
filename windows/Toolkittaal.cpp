#include "windows/Toolkittaal.h"

#include <QCoreApplication>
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
  if (!vertaler->load(QString::fromStdString(vertaling),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete vertaler;
    return;
  }
  QCoreApplication::installTranslator(vertaler);
}

}  // namespace rivamo
