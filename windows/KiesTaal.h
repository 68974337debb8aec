#pragma once

#include <QDialog>
#include <string>

class QRadioButton;

namespace rivamo {

// The language window of the first start. Only OK closes it.
class KiesTaal : public QDialog {
 public:
  explicit KiesTaal(QWidget* ouder = nullptr);
  // "NL" or "EN", as chosen at OK.
  const std::string& Taal() const { return taal_; }
  // No cancel: Esc and the close box do nothing.
  void reject() override {}

 private:
  QRadioButton* engels_;
  std::string taal_ = "NL";
};

}  // namespace rivamo
