#include "windows/DesktopPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include "windows/Berichtvenster.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/KiesTaal.h"
#include "windows/Pictogrammen.h"
#include "windows/Statusvenster.h"
#include "windows/Toolkittaal.h"
#include "windows/Vensteropbouw.h"
#include "windows/Voortgangsvenster.h"
#include "windows/frmOpties.h"

namespace rivamo {

namespace {

QString Filter(const BestandsDialoog& dialoog) {
  return QTekst(dialoog.FilterNaam + " (" + dialoog.Patroon + ")");
}

// The window a new window opens over, and the control that had its focus: the modal window in
// front (the main window runs modally too), none before the main window and in a command-line
// run. Not the active window: between two stages no window of the program may be active. Once
// the new window has closed both are given back: a desktop does not always activate the window
// beneath again, and without an active window the keyboard does nothing until it is clicked.
class Onderliggend {
 public:
  Onderliggend()
      : venster_(QApplication::activeModalWidget()),
        focus_(venster_ != nullptr ? venster_->focusWidget() : nullptr) {}
  ~Onderliggend() {
    if (venster_ == nullptr || !venster_->isVisible()) {
      return;
    }
    if (focus_ != nullptr && focus_->window() == venster_) {
      focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    venster_->activateWindow();
  }
  Onderliggend(const Onderliggend&) = delete;
  Onderliggend& operator=(const Onderliggend&) = delete;

  QWidget* Venster() const { return venster_; }

 private:
  QPointer<QWidget> venster_;
  QPointer<QWidget> focus_;
};

}  // namespace

DesktopPlatform::DesktopPlatform() {
  // A window without an icon of its own takes its parent's or else the application's.
  QApplication::setWindowIcon(Icoon(pictogram::kProgramma));
}

int DesktopPlatform::Toon(const Bericht& bericht) {
  const Onderliggend onder;
  return ToonBericht(bericht, onder.Venster());
}

void DesktopPlatform::DraaiPass(Pass& pass, const PassTeksten& teksten) {
  const Onderliggend onder;
  Voortgangsvenster venster(pass, teksten, onder.Venster());
  venster.toonNa = toonNa;
  if (bijVoortgang) {
    bijVoortgang(venster);
  }
  venster.Draai();
}

void DesktopPlatform::ToonStatus(std::string_view tekst, const std::function<void()>& werk) {
  const Onderliggend onder;
  Statusvenster venster(tekst, onder.Venster());
  if (bijStatus) {
    bijStatus(venster);
  }
  if (toonNa.count() == 0) {
    venster.ToonNu();
    werk();
    return;
  }
  venster.Terwijl(werk, toonNa);
}

void DesktopPlatform::ToonOpties(const std::string& taal) {
  const Onderliggend onder;
  frmOpties venster(taal, onder.Venster());
  venster.exec();
}

std::string DesktopPlatform::KiesTaal() {
  const Onderliggend onder;
  rivamo::KiesTaal venster(onder.Venster());
  venster.exec();
  // The windows that follow before the main window speak the language chosen, the toolkit's
  // words too.
  ZetToolkitTaal(venster.Taal());
  return venster.Taal();
}

std::string DesktopPlatform::GeefNaam(const std::string& taal, const std::string& voorstel) {
  // Also asked in a command-line run, where no main window has set the toolkit's language.
  ZetToolkitTaal(taal);
  const Onderliggend onder;
  rivamo::GeefNaam venster(taal, onder.Venster(), voorstel);
  venster.exec();
  return venster.Naam();
}

bool DesktopPlatform::ToonHoofdScherm(Glo& glo, Stores& stores, const std::string& teOpenen) {
  HoofdScherm venster(glo, stores, *this, Ini());
  if (!teOpenen.empty()) {
    venster.NeemStraks({teOpenen});
  }
  venster.exec();
  if (venster.Fout()) {
    std::rethrow_exception(venster.Fout());
  }
  return true;
}

std::string DesktopPlatform::KiesBestand(const BestandsDialoog& dialoog) {
  const Onderliggend onder;
  return StdPad(QFileDialog::getOpenFileName(onder.Venster(), QTekst(dialoog.Titel),
                                             QTekst(dialoog.StartMap), Filter(dialoog)));
}

std::vector<std::string> DesktopPlatform::KiesBestanden(const BestandsDialoog& dialoog) {
  const Onderliggend onder;
  std::vector<std::string> paden;
  for (const QString& pad : QFileDialog::getOpenFileNames(
           onder.Venster(), QTekst(dialoog.Titel), QTekst(dialoog.StartMap), Filter(dialoog))) {
    paden.push_back(StdPad(pad));
  }
  return paden;
}

std::string DesktopPlatform::KiesMap(const std::string& tekst, const std::string& startMap) {
  const Onderliggend onder;
  return StdPad(
      QFileDialog::getExistingDirectory(onder.Venster(), QTekst(tekst), QTekst(startMap)));
}

}  // namespace rivamo
