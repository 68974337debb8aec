#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

namespace rivamo {

// The name window: the name of the converted file, ".gpx" ensured. Only OK closes it, and only
// with a name.
class GeefNaam : public QDialog {
 public:
  explicit GeefNaam(const std::string& taal, QWidget* ouder = nullptr);
  // The name as accepted at OK.
  const std::string& Naam() const { return naam_; }
  // No cancel: Esc and the close box do nothing.
  void reject() override {}

 private:
  void Ok();

  QLineEdit* invoer_;
  std::string naam_;
};

}  // namespace rivamo
