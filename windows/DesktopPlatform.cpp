#include "windows/DesktopPlatform.h"

#include <QApplication>
#include <QFileDialog>

#include "windows/Berichtvenster.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/KiesTaal.h"
#include "windows/Statusvenster.h"
#include "windows/Vensteropbouw.h"
#include "windows/Voortgangsvenster.h"
#include "windows/frmOpties.h"

namespace rivamo {

namespace {

QString Filter(const BestandsDialoog& dialoog) {
  return QTekst(dialoog.FilterNaam + " (" + dialoog.Patroon + ")");
}

}  // namespace

int DesktopPlatform::Toon(const Bericht& bericht) {
  return ToonBericht(bericht, QApplication::activeWindow());
}

void DesktopPlatform::DraaiPass(Pass& pass, const PassTeksten& teksten) {
  Voortgangsvenster venster(pass, teksten, *this, QApplication::activeWindow());
  if (bijVoortgang) {
    bijVoortgang(venster);
  }
  venster.Draai();
}

void DesktopPlatform::ToonStatus(std::string_view tekst, const std::function<void()>& werk) {
  Statusvenster venster(tekst, QApplication::activeWindow());
  venster.ToonNu();
  if (bijStatus) {
    bijStatus(venster);
  }
  werk();
}

void DesktopPlatform::ToonOpties(const std::string& taal) {
  frmOpties venster(taal, QApplication::activeWindow());
  venster.exec();
}

std::string DesktopPlatform::KiesTaal() {
  rivamo::KiesTaal venster(QApplication::activeWindow());
  venster.exec();
  return venster.Taal();
}

std::string DesktopPlatform::GeefNaam(const std::string& taal) {
  rivamo::GeefNaam venster(taal, QApplication::activeWindow());
  venster.exec();
  return venster.Naam();
}

bool DesktopPlatform::ToonHoofdScherm(Glo& glo, Stores& stores) {
  HoofdScherm venster(glo, stores, *this, Ini());
  venster.exec();
  if (venster.Fout()) {
    std::rethrow_exception(venster.Fout());
  }
  return true;
}

std::string DesktopPlatform::KiesBestand(const BestandsDialoog& dialoog) {
  return StdTekst(QFileDialog::getOpenFileName(QApplication::activeWindow(), QTekst(dialoog.Titel),
                                               QTekst(dialoog.StartMap), Filter(dialoog)));
}

std::vector<std::string> DesktopPlatform::KiesBestanden(const BestandsDialoog& dialoog) {
  std::vector<std::string> paden;
  for (const QString& pad :
       QFileDialog::getOpenFileNames(QApplication::activeWindow(), QTekst(dialoog.Titel),
                                     QTekst(dialoog.StartMap), Filter(dialoog))) {
    paden.push_back(StdTekst(pad));
  }
  return paden;
}

std::string DesktopPlatform::KiesMap(const std::string& tekst, const std::string& startMap) {
  return StdTekst(QFileDialog::getExistingDirectory(QApplication::activeWindow(), QTekst(tekst),
                                                    QTekst(startMap)));
}

}  // namespace rivamo
