#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "Bestanden.h"
#include "engine/Tekst.h"
#include "windows/DesktopPlatform.h"

namespace rivamo::test {

// The control of that object name; the test fails when it is not there.
template <typename W = QWidget>
W* Kind(const QWidget* venster, const char* naam) {
  W* w = venster->findChild<W*>(naam);
  if (w == nullptr) {
    ADD_FAILURE() << "no control " << naam;
  }
  return w;
}

inline void Klik(const QWidget* venster, const char* naam) {
  if (auto* knop = Kind<QAbstractButton>(venster, naam)) {
    QTest::mouseClick(knop, Qt::LeftButton);
  }
}

inline std::string Tekst(const QWidget* venster, const char* naam) {
  const QWidget* w = Kind(venster, naam);
  if (const auto* knop = qobject_cast<const QAbstractButton*>(w)) {
    return knop->text().toStdString();
  }
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    return label->text().toStdString();
  }
  if (const auto* invoer = qobject_cast<const QLineEdit*>(w)) {
    return invoer->text().toStdString();
  }
  return {};
}

// Answers the modal window that opens next, from the event loop it runs.
inline void BijModaal(std::function<void(QWidget*)> antwoord) {
  QTimer::singleShot(0, [antwoord] {
    QWidget* venster = QApplication::activeModalWidget();
    ASSERT_NE(venster, nullptr);
    antwoord(venster);
  });
}

inline bool Actief(QWidget& venster) {
  venster.show();
  QApplication::setActiveWindow(&venster);
  return QTest::qWaitForWindowActive(&venster);
}

// The desktop platform with its messages answered by a script instead of a person.
// Its stage windows appear at once, so tests see and press them.
class ProefPlatform : public DesktopPlatform {
 public:
  ProefPlatform() { toonNa = std::chrono::milliseconds(0); }
  int Toon(const Bericht& bericht) override {
    berichten.push_back(bericht);
    return bericht.StandaardKnop;
  }
  std::vector<Bericht> berichten;
};

// The example route, copied into `map` under `naam`.
inline std::string Voorbeeld(const TijdelijkeMap& map, const std::string& naam) {
  SchrijfBestand(map / naam, LeesBestand(RIVAMO_VOORBEELD));
  return map.Pad(naam);
}

}  // namespace rivamo::test
