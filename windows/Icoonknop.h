#pragma once

#include <QPushButton>
#include <QStringList>

namespace rivamo {

// A push button that shows its icon and its text whole: when they do not fit its width side by
// side, the text goes on two lines beside the icon. The button keeps its place and size, and
// its text stays as set, mnemonic and all.
class Icoonknop : public QPushButton {
 public:
  Icoonknop(const QIcon& icoon, const QString& tekst, QWidget* ouder = nullptr);

  // The lines the text is drawn on at the button's present width: the text itself when it fits,
  // else the two halves of it, broken at the blank that makes the wider half narrowest.
  QStringList Regels() const;

 protected:
  void paintEvent(QPaintEvent* gebeurtenis) override;
};

}  // namespace rivamo
