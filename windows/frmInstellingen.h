#pragma once

#include <QDialog>
#include <string>

#include "engine/Glo.h"
#include "platform/Platform.h"
#include "shell/InstellingenRegels.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rivamo {

class Opbouw;

// The settings window: the default text, the other folder, numbering, the language and whether
// the planner's via points stay. OK copies them into the globals as BewaarKeuze allows; cancel
// changes nothing.
class frmInstellingen : public QDialog {
 public:
  // `platform` runs the folder chooser and shows the extension message.
  frmInstellingen(Glo& glo, Platform& platform, QWidget* ouder = nullptr);

 protected:
  bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

 private:
  struct Knoppen {
    QPushButton* ok;
    QPushButton* annuleren;
  };
  void BouwNaam(Opbouw& o);
  void BouwMap(Opbouw& o);
  void BouwNummerEnTaal(Opbouw& o);
  void BouwViaPunten(Opbouw& o);
  Knoppen BouwKnoppen(Opbouw& o);
  void Verbind(const Knoppen& knoppen);
  void NeemOver();
  void Toon();
  void MapKeuze();
  void VulLegeMap();
  void Zoeken();
  void Ok();

  Glo& glo_;
  Platform& platform_;
  // The window's own variables, bound to its controls.
  InstellingenKeuze keuze_;
  std::string mapTekst_;  // shown in the folder chooser

  QLineEdit* naam_;
  QRadioButton* zelfdeMap_;
  QRadioButton* andereMap_;
  QPushButton* zoeken_;
  QLineEdit* map_;
  QRadioButton* nummeren_;
  QRadioButton* nietNummeren_;
  QRadioButton* nederlands_;
  QRadioButton* engels_;
  QCheckBox* viaPunten_;
};

}  // namespace rivamo
