#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

namespace rivamo {

// The name window: the name of the converted file, ".gpx" ensured. OK closes it with a name the
// system can take; Cancel, Esc and the close box close it without one (the file is skipped).
class GeefNaam : public QDialog {
 public:
  // `voorstel`: the name the entry starts with, selected, so typing replaces it.
  explicit GeefNaam(const std::string& taal, QWidget* ouder = nullptr,
                    const std::string& voorstel = {});
  // The name as accepted at OK; empty when cancelled.
  const std::string& Naam() const { return naam_; }

 private:
  void Ok();

  std::string taal_;
  QLineEdit* invoer_;
  std::string naam_;
};

}  // namespace rivamo
