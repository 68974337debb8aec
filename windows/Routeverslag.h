#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/Routebeeld.h"
#include "shell/Verslag.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace rivamo {

class Routekaart;

// What the last run did to each file and route: a picture of each route before or after the
// conversion, which can be saved, over the report's text to read and copy. Enter, Escape or the
// close box close it.
class Routeverslag : public QDialog {
 public:
  Routeverslag(const std::string& taal, const std::vector<Gedaan>& run, QWidget* ouder = nullptr);

  // The file dialog that asks where the picture goes: its title, the name it proposes and the
  // filter; an empty answer saves nothing.
  std::function<QString(const QString& titel, const QString& voorstel, const QString& filter)>
      vraagBestand;

 protected:
  // Long lines wrap; a larger window shows more of the picture and of the lines.
  void resizeEvent(QResizeEvent* gebeurtenis) override;

 private:
  void Bouw();
  void Teken();
  void Opslaan();

  std::string taal_;
  std::vector<Gedaan> run_;
  std::vector<BeeldRoute> routes_;  // into run_
  std::function<void(const QSize&)> schik_;
  QComboBox* route_ = nullptr;
  QRadioButton* voor_ = nullptr;
  QRadioButton* na_ = nullptr;
  QPushButton* opslaan_ = nullptr;
  Routekaart* kaart_ = nullptr;
};

}  // namespace rivamo
