#include "windows/Schermpassing.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "windows/Vensteropbouw.h"

namespace rivamo {

Schermpassing::Schermpassing(QWidget* venster, QWidget* inhoud)
    : QObject(venster),
      venster_(venster),
      blad_(new QScrollArea(venster)),
      ontwerp_(venster->size()),
      bladHoogte_(inhoud->height()) {
  blad_->setFrameShape(QFrame::NoFrame);
  KleurAchtergrond(blad_->viewport(), kAchtergrond);
  blad_->setWidget(inhoud);
  blad_->setGeometry(0, 0, venster->width(), bladHoogte_);
  blad_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  blad_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  blad_->setFocusPolicy(Qt::NoFocus);
  venster->installEventFilter(this);
}

void Schermpassing::Onder(QWidget* knop, Qt::Alignment kant) {
  knoppen_.push_back({knop, kant, knop->pos()});
}

// Before the window's own show event, which places a dialog on the screen at the size it has.
bool Schermpassing::eventFilter(QObject* object, QEvent* gebeurtenis) {
  if (object == venster_) {
    if (gebeurtenis->type() == QEvent::Show && !gebeurtenis->spontaneous()) {
      PasInScherm();
    } else if (gebeurtenis->type() == QEvent::Resize) {
      Volg();
    }
  }
  return QObject::eventFilter(object, gebeurtenis);
}

// The window's own size when the screen has room for it, with its frame; else what the screen
// has, with room for the scroll bars. The window manager's frame is known only once the window
// has been shown; until then the style's title bar and frame stand in for it.
void Schermpassing::PasInScherm() {
  const QStyle* stijl = venster_->style();
  const int kader = stijl->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, venster_);
  QMargins rand(kader, stijl->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, venster_) + kader,
                kader, kader);
  if (const QWindow* scherm = venster_->windowHandle()) {
    const QMargins echt = scherm->frameMargins();
    rand = QMargins(std::max(rand.left(), echt.left()), std::max(rand.top(), echt.top()),
                    std::max(rand.right(), echt.right()), std::max(rand.bottom(), echt.bottom()));
  }
  const QSize ruimte = venster_->screen()->availableGeometry().size().shrunkBy(rand);
  const int balk = stijl->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, blad_);
  // A scroll bar takes room from the other side, which may then need one too.
  bool hoog = ontwerp_.height() > ruimte.height();
  const bool breed = ontwerp_.width() + (hoog ? balk : 0) > ruimte.width();
  hoog = ontwerp_.height() + (breed ? balk : 0) > ruimte.height();
  venster_->setFixedSize(std::min(ontwerp_.width() + (hoog ? balk : 0), ruimte.width()),
                         std::min(ontwerp_.height() + (breed ? balk : 0), ruimte.height()));
  blad_->setVerticalScrollBarPolicy(hoog ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  blad_->setHorizontalScrollBarPolicy(breed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // What scrolls scrolls with the keyboard too.
  blad_->setFocusPolicy(hoog || breed ? Qt::StrongFocus : Qt::NoFocus);
}

// The scroll area takes what the window has above the buttons; the buttons keep to its bottom
// and to their side.
void Schermpassing::Volg() {
  const QSize meer = venster_->size() - ontwerp_;
  blad_->resize(venster_->width(), std::max(0, bladHoogte_ + meer.height()));
  for (const Knop& k : knoppen_) {
    int opzij = 0;
    if (k.kant & Qt::AlignRight) {
      opzij = meer.width();
    } else if (k.kant & Qt::AlignHCenter) {
      opzij = meer.width() / 2;
    }
    k.knop->move(k.plek + QPoint(opzij, meer.height()));
  }
}

}  // namespace rivamo
