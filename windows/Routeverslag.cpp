/*
 * A dialog showing the last run's report, with one route picture chosen from a list and its lines
 * of text below it. The constructor copies the run, derives routes_ from that copy, builds the
 * controls (Bouw) and draws the first choice (Teken). The combo box and the radio buttons redraw
 * through Teken. Opslaan saves the widget's current picture to a file asked for through
 * vraagBestand. resizeEvent hands the new size to schik_, which Bouw sets up.
 */
#include "windows/Routeverslag.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSaveFile>

#include "platform/Teksten.h"
#include "windows/Berichtvenster.h"
#include "windows/Pictogrammen.h"
#include "windows/Routekaart.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

namespace {

// The legend's symbols in the picture's colours.
QString Legenda(const std::string& taal) {
  const auto deel = [&taal](const QColor& kleur, const char* teken, const Tweetalig& tekst) {
    return QString("<span style=\"color:%1\">%2</span>&nbsp;%3")
        .arg(kleur.name(), teken, QTekst(VensterTekst(taal, tekst)).toHtmlEscaped());
  };
  return deel(kKaartVlag, "&#9873;", teksten::kLegendaVlag) + "&nbsp;&nbsp;&nbsp; " +
         deel(kKaartVia, "&#9679;", teksten::kLegendaVia) + "&nbsp;&nbsp;&nbsp; " +
         deel(kKaartVorm, "&#9679;", teksten::kLegendaVorm);
}

}  // namespace

Routeverslag::Routeverslag(const std::string& taal, const std::vector<Gedaan>& run, QWidget* ouder)
    : QDialog(ouder), taal_(taal), run_(run) {
  setObjectName("Routeverslag");
  setWindowTitle(QTekst(VensterTekst(taal, teksten::kVerslagTitel)));
  // Built from the member run_, not the argument, so the pointers routes_ holds into it last as
  // long as the dialog.
  routes_ = RoutesMetPlek(taal_, run_);
  // The default asks with the platform's save dialog; being a public member, it can be swapped
  // before Opslaan runs.
  vraagBestand = [this](const QString& titel, const QString& voorstel, const QString& filter) {
    return QFileDialog::getSaveFileName(this, titel, voorstel, filter);
  };
  // Teken reads the combo box, the radio buttons and the map, so Bouw must create them first.
  Bouw();
  Teken();
}

void Routeverslag::Bouw() {
  // Made in the order of the window's controls, which is also the Tab order.
  Opbouw o(this, 340, 282);
  // Opbouw fixes the size; the limits are lifted further down so that the grip can enlarge the
  // window.
  setSizeGripEnabled(true);
  auto* routeTekst = o.Plaats(new QLabel(QTekst(VensterTekst(taal_, teksten::kRouteKeuze)), this),
                              "?ROUTETEKST", 7, 9);
  route_ = o.Plaats(new QComboBox(this), "?ROUTE", 38, 7, 295, 13);
  routeTekst->setBuddy(route_);
  for (const BeeldRoute& r : routes_) {
    // Item i is routes_[i], the match that Teken and Opslaan rely on. The items are added before
    // the signals are connected, so filling the list draws nothing.
    route_->addItem(QTekst(r.titel));
  }
  voor_ = o.Plaats(new QRadioButton(QTekst(VensterTekst(taal_, teksten::kVoorConversie)), this),
                   "?VOOR", 7, 24);
  na_ = o.Plaats(new QRadioButton(QTekst(VensterTekst(taal_, teksten::kNaConversie)), this), "?NA",
                 100, 24);
  na_->setChecked(true);
  // Called after Na is checked, so the single Tab stop falls on Na.
  EenTabStop({voor_, na_});
  opslaan_ =
      o.Plaats(new QPushButton(QTekst(VensterTekst(taal_, teksten::kAfbeeldingOpslaan)), this),
               "?OPSLAAN", 258, 22, 75, 15);
  // Enter closes the window wherever the focus is, as before.
  opslaan_->setAutoDefault(false);
  kaart_ = o.Plaats(new Routekaart(taal_, this), "?KAART", 7, 41, 326, 138);
  auto* legenda = o.Plaats(new QLabel(Legenda(taal_), this), "?LEGENDA", 7, 182);
  auto* tekst = o.Plaats(new QPlainTextEdit(this), "?REGELS", 7, 195, 326, 50);
  tekst->setReadOnly(true);
  // Tab leaves the text instead of inserting a tab.
  tekst->setTabChangesFocus(true);
  QString alles;
  for (const std::string& regel : VerslagRegels(taal_, run_)) {
    alles += QTekst(regel) + '\n';
  }
  tekst->setPlainText(alles);
  auto* ok =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "  &OK", this), "?OK", 132, 251, 75, 25);
  // Enter presses OK, which accepts the dialog.
  ok->setDefault(true);

  // Without a route to draw there is nothing to choose or save.
  const bool getekend = !routes_.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{routeTekst, route_, voor_, na_, opslaan_}) {
    w->setEnabled(getekend);
  }
  legenda->setVisible(getekend);

  connect(route_, &QComboBox::currentIndexChanged, this, [this] { Teken(); });
  // The two buttons share a parent and so exclude each other; a change always toggles voor_, so
  // one connection redraws once per change.
  connect(voor_, &QRadioButton::toggled, this, [this] { Teken(); });
  connect(opslaan_, &QPushButton::clicked, this, [this] { Opslaan(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // The picture takes two thirds of what the window grows in height, the text the rest; both
  // take all it grows in width. The button stays under them in the middle.
  const QRect kaartPlek = kaart_->geometry();
  const QPoint legendaPlek = legenda->pos();
  const QRect tekstPlek = tekst->geometry();
  const QRect routePlek = route_->geometry();
  const QPoint opslaanPlek = opslaan_->pos();
  const QPoint okPlek = ok->pos();
  const QSize eigen = size();
  // The design size is the minimum, so every growth in schik_ is zero or more.
  setMinimumSize(eigen);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  schik_ = [=](const QSize& maat) {
    const QSize meer = maat - eigen;
    // For example, a window 90 px taller and 40 px wider gives kaartMeer 60. The map grows 60 px
    // and the legend moves down 60 px. The text's top moves down 60 px and its bottom 90 px, so it
    // grows 30 px. All three grow 40 px in width, Save moves 40 px right, and OK moves 20 px right
    // and 90 px down.
    const int kaartMeer = meer.height() * 2 / 3;
    route_->setGeometry(routePlek.adjusted(0, 0, meer.width(), 0));
    opslaan_->move(opslaanPlek + QPoint(meer.width(), 0));
    kaart_->setGeometry(kaartPlek.adjusted(0, 0, meer.width(), kaartMeer));
    legenda->move(legendaPlek + QPoint(0, kaartMeer));
    tekst->setGeometry(tekstPlek.adjusted(0, kaartMeer, meer.width(), meer.height()));
    ok->move(okPlek + QPoint(meer.width() / 2, meer.height()));
  };
  // Focus starts on OK, not on the combo box made first.
  ok->setFocus();
}

void Routeverslag::Teken() {
  const int keuze = route_->currentIndex();
  // With no routes the combo box is empty and its index is -1; the map shows the text saying there
  // is no route to draw.
  if (keuze < 0 || static_cast<std::size_t>(keuze) >= routes_.size()) {
    kaart_->Toon(nullptr, Weergave::Na, QTekst(VensterTekst(taal_, teksten::kGeenRouteTeTekenen)));
    return;
  }
  // The pointer points into run_ and stays valid for the dialog's life.
  kaart_->Toon(routes_[keuze].route, voor_->isChecked() ? Weergave::Voor : Weergave::Na);
}

// Through a file of its own beside the chosen one, so that a failure leaves no half picture.
void Routeverslag::Opslaan() {
  const int keuze = route_->currentIndex();
  if (keuze < 0 || static_cast<std::size_t>(keuze) >= routes_.size()) {
    return;
  }
  const BeeldRoute& r = routes_[keuze];
  // The button text's mnemonic marker is removed for the dialog title.
  const QString titel = QTekst(VensterTekst(taal_, teksten::kAfbeeldingOpslaan)).remove('&');
  const QString filter = QTekst(VensterTekst(taal_, teksten::kAfbeeldingen)) + " (*.png)";
  const QString pad = vraagBestand(titel, QTekst(AfbeeldingNaam(r.bron, r.route->naam)), filter);
  // An empty path means the dialog was cancelled.
  if (pad.isEmpty()) {
    return;
  }
  const std::string naam = MetPng(StdPad(pad));
  QSaveFile bestand(QTekst(naam));
  // The widget's current picture, at the map's size on screen.
  const QImage beeld = kaart_->Afbeelding();
  // The steps run in order and stop at the first one that fails; the file replaces its target only
  // on commit.
  if (bestand.open(QIODevice::WriteOnly) && beeld.save(&bestand, "PNG") && bestand.commit()) {
    return;
  }
  const std::string oorzaak = StdTekst(bestand.errorString());
  if (const std::optional<Bericht> bericht =
          BerichtIn(taal_, teksten::kAfbeeldingNietOpgeslagen, naam, Tweetalig{oorzaak, oorzaak})) {
    ToonBericht(*bericht, this);
  }
}

void Routeverslag::resizeEvent(QResizeEvent* gebeurtenis) {
  QDialog::resizeEvent(gebeurtenis);
  // schik_ stays empty until Bouw has stored the design geometry, so an earlier resize moves
  // nothing.
  if (schik_) {
    schik_(size());
  }
}

}  // namespace rivamo
