#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <string>

#include "shell/Routebeeld.h"

namespace rivamo {

// The colours of the picture, which its legend shows too.
inline const QColor kKaartGrond(250, 248, 240);
inline const QColor kKaartLijn(40, 90, 190);
inline const QColor kKaartVlag(210, 0, 0);
inline const QColor kKaartVia(255, 140, 0);
inline const QColor kKaartVorm(140, 140, 140);

// The picture of one route as Routebeeld reckons it at the widget's size: the route line, a flag
// with its name at each point the device announces, a dot at each folded point (its name when
// the pointer is on it), a scale bar and an arrow to the north. No map under it.
class Routekaart : public QWidget {
 public:
  explicit Routekaart(const std::string& taal, QWidget* ouder = nullptr);

  // `route` nullptr: `leeg` instead of a picture. The route stays the caller's.
  void Toon(const RouteRapport* route, Weergave weergave, const QString& leeg = {});
  // The picture as the widget draws it now.
  Routebeeld Beeld() const;
  // The picture in the screen's pixels.
  QImage Afbeelding();

 protected:
  void paintEvent(QPaintEvent* gebeurtenis) override;
  bool event(QEvent* gebeurtenis) override;

 private:
  std::string taal_;
  const RouteRapport* route_ = nullptr;
  Weergave weergave_ = Weergave::Na;
  QString leeg_;
};

}  // namespace rivamo
