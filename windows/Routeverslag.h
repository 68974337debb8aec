#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "shell/Verslag.h"

namespace rivamo {

// What the last run did to each file and route, to read and copy: Enter, Escape or the close box
// close it.
class Routeverslag : public QDialog {
 public:
  Routeverslag(const std::string& taal, const std::vector<Gedaan>& run, QWidget* ouder = nullptr);

 protected:
  // Long lines wrap; a larger window shows more of them.
  void resizeEvent(QResizeEvent* gebeurtenis) override;

 private:
  std::function<void(const QSize&)> schik_;
};

}  // namespace rivamo
