#pragma once

#include <QDialog>
#include <string>

#include "engine/Glo.h"
#include "platform/Platform.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rivamo {

// The settings window: the default text, the other folder, numbering and the language. OK copies
// them into the globals when the default text holds ".gpx"; cancel changes nothing.
class frmInstellingen : public QDialog {
 public:
  // `platform` runs the folder chooser and shows the extension message.
  frmInstellingen(Glo& glo, Platform& platform, QWidget* ouder = nullptr);

 protected:
  bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

 private:
  void NeemOver();
  void Toon();
  void MapKeuze();
  void VulLegeMap();
  void Zoeken();
  void Ok();

  Glo& glo_;
  Platform& platform_;
  // The window's own variables, bound to its controls.
  std::string standaardNieuweNaam_;
  std::uint8_t afwijkendeDir_ = 0;
  std::string locatieNieuwBestand_;
  std::uint8_t automatischHernoemen_ = 0;
  std::string taal_ = "  ";
  std::string oudeLocatie_;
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
};

}  // namespace rivamo
