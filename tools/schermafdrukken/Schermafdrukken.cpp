#include "tools/schermafdrukken/Schermafdrukken.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "shell/Ini.h"
#include "shell/Instellingen.h"
#include "windows/DesktopPlatform.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"
#include "windows/frmInstellingen.h"

namespace rivamo {

namespace {

// The frame drawn around a window, in dialog units: the help windows' regions expect the window's
// contents this far from the picture's left and top edges.
constexpr int kRand = 4;
constexpr int kBoven = 17;
// The help explains the main window's controls, not the result strip below them.
constexpr int kHoofdvensterHoogte = 208;
// How much of the main window the picture of multiple-file mode shows: down to the list's frame.
constexpr int kBovenDeel = 111;

const QColor kKader(212, 208, 200);
const QColor kDonker(64, 64, 64);

// Shown and laid out, without a blinking text cursor.
void Wacht(QWidget& venster) {
  venster.show();
  QApplication::processEvents();
  if (QWidget* focus = venster.focusWidget()) {
    focus->clearFocus();
  }
}

// A small caption button: a raised grey square with a glyph.
void TitelKnop(QPainter& verf, const QRect& plek, bool kruis) {
  verf.fillRect(plek, kKader);
  verf.setPen(Qt::white);
  verf.drawLine(plek.topLeft(), plek.topRight());
  verf.drawLine(plek.topLeft(), plek.bottomLeft());
  verf.setPen(kDonker);
  verf.drawLine(plek.bottomLeft(), plek.bottomRight());
  verf.drawLine(plek.topRight(), plek.bottomRight());
  QPen pen(Qt::black, 2);
  verf.setPen(pen);
  const QRect binnen = plek.adjusted(4, 4, -4, -4);
  if (kruis) {
    verf.drawLine(binnen.topLeft(), binnen.bottomRight());
    verf.drawLine(binnen.topRight(), binnen.bottomLeft());
  } else {
    verf.drawLine(binnen.bottomLeft(), binnen.bottomRight());
  }
}

// What the window shows of a control: what sticks out of a control around it is cut off.
QRect Zichtbaar(const QWidget* w, const QWidget& venster) {
  QRect plek = w->rect();
  for (; w != &venster; w = w->parentWidget()) {
    plek = plek.translated(w->pos()) & w->parentWidget()->rect();
  }
  return plek;
}

// The parts as far as the picture shows them; those it does not show are gone.
void HoudDelenInBeeld(Schermafdruk& s) {
  for (auto deel = s.delen.begin(); deel != s.delen.end();) {
    deel->second &= s.beeld.rect();
    deel = deel->second.isEmpty() ? s.delen.erase(deel) : std::next(deel);
  }
}

// The window as it shows on a desktop: its contents (the top `hoogte` dialog units of them, or
// all when 0) in a frame with a title bar, the program icon and caption buttons for the main
// window. Every named control in the picture becomes a part.
Schermafdruk Omlijst(const char* naam, QWidget& venster, bool hoofdvenster, int hoogte = 0) {
  Wacht(venster);
  const Dialoogeenheden e(VensterFont());
  const int rand = e.X(kRand);
  const int boven = e.Y(kBoven);
  const QRect getoond(0, 0, venster.width(), hoogte > 0 ? e.Y(hoogte) : venster.height());
  const QPixmap inhoud = venster.grab(getoond);
  Schermafdruk s{
      naam,
      QImage(inhoud.width() + 2 * rand, inhoud.height() + boven + rand, QImage::Format_RGB32),
      {}};
  QPainter verf(&s.beeld);
  const QRect buiten = s.beeld.rect();
  verf.fillRect(buiten, kKader);
  verf.setPen(kDonker);
  verf.drawRect(buiten.adjusted(0, 0, -1, -1));
  verf.setPen(Qt::white);
  verf.drawLine(1, 1, buiten.width() - 2, 1);
  verf.drawLine(1, 1, 1, buiten.height() - 2);

  const QRect balk(3, 3, buiten.width() - 6, boven - 5);
  QLinearGradient verloop(balk.topLeft(), balk.topRight());
  verloop.setColorAt(0, QColor(10, 36, 106));
  verloop.setColorAt(1, QColor(166, 202, 240));
  verf.fillRect(balk, verloop);
  int x = balk.left() + 4;
  if (hoofdvenster) {
    const int maat = 16;
    venster.windowIcon().paint(&verf, QRect(x, balk.center().y() - maat / 2 + 1, maat, maat));
    x += maat + 4;
  }
  QFont titelFont = VensterFont();
  titelFont.setBold(true);
  verf.setFont(titelFont);
  verf.setPen(Qt::white);
  const QRect titel = verf.boundingRect(QRect(x, balk.top(), balk.width(), balk.height()),
                                        Qt::AlignLeft | Qt::AlignVCenter, venster.windowTitle());
  verf.drawText(titel, Qt::AlignLeft | Qt::AlignVCenter, venster.windowTitle());
  s.delen["titel"] = titel;
  if (hoofdvenster) {
    const int knop = balk.height() - 4;
    const QRect sluit(balk.right() - 2 - knop, balk.top() + 2, knop + 2, knop);
    TitelKnop(verf, sluit, true);
    TitelKnop(verf, sluit.translated(-knop - 6, 0), false);
  }
  verf.drawPixmap(rand, boven, inhoud);
  verf.end();

  for (const QWidget* w : venster.findChildren<QWidget*>()) {
    if (w->objectName().startsWith('?') && w->isVisible()) {
      const QRect deel = Zichtbaar(w, venster) & getoond;
      if (!deel.isEmpty()) {
        s.delen[w->objectName().toStdString()] = deel.translated(rand, boven);
      }
    }
  }
  return s;
}

struct Omgeving {
  QTemporaryDir map;
  Glo glo;
  Stores stores;
  DesktopPlatform platform;

  explicit Omgeving(const std::string& taal) {
    glo.Taal = taal;
    glo.ProgrammaNaam = "TAVO Killer";
    glo.LaatsteMap = "/home/rivamo/routes";
    stores.WerkBestand = map.filePath("Rivamo.tmp").toStdString();
  }
  Ini Instellingen() const { return Ini("Rivamo.INI", map.path().toStdString()); }
};

Schermafdruk Hoofdvenster(const char* naam, const std::string& taal) {
  Omgeving o(taal);
  o.glo.Import = "/home/rivamo/routes/Ardennen.gpx";
  o.glo.Export = "/home/rivamo/routes/Ardennen Rivamoged.gpx";
  HoofdScherm venster(o.glo, o.stores, o.platform, o.Instellingen());
  return Omlijst(naam, venster, true, kHoofdvensterHoogte);
}

Schermafdruk MeerdereBestanden(const char* naam, const std::string& taal) {
  Omgeving o(taal);
  o.glo.AantalBestanden = 2;
  for (const char* pad : {"/home/rivamo/routes/Ardennen.gpx", "/home/rivamo/routes/Eifel.gpx",
                          "/home/rivamo/routes/Vogezen.gpx"}) {
    o.stores.extraBestanden.Voegtoe(pad);
  }
  HoofdScherm venster(o.glo, o.stores, o.platform, o.Instellingen());
  Schermafdruk s = Omlijst(naam, venster, true, kHoofdvensterHoogte);
  const Dialoogeenheden e(VensterFont());
  s.beeld = s.beeld.copy(0, 0, s.beeld.width(), e.Y(kBoven) + e.Y(kBovenDeel));
  HoudDelenInBeeld(s);
  return s;
}

Schermafdruk Instellingenvenster(const char* naam, const std::string& taal) {
  Omgeving o(taal);
  o.glo.StandaardNieuweNaam = "Rivamoged.gpx";
  o.glo.AfwijkendeDir = 1;
  o.glo.LocatieNieuwBestand = "/home/rivamo/routes/omgezet";
  o.glo.AutomatischHernoemen = 1;
  frmInstellingen venster(o.glo, o.platform);
  return Omlijst(naam, venster, false);
}

Schermafdruk Naamvenster(const char* naam, const std::string& taal) {
  GeefNaam venster(taal);
  venster.findChild<QLineEdit*>("?LOC:NAAM")->setText("Ardennen");
  return Omlijst(naam, venster, false);
}

// The settings file as the program writes it, as a text editor shows it: black on white in a
// thin frame, the lines a little apart so that the help's frame around one of them touches no
// other.
Schermafdruk Instellingenbestand(const char* naam) {
  Omgeving o("NL");
  Ini ini = o.Instellingen();
  SchrijfInstellingen(o.glo, ini);
  QFile bestand(o.map.filePath("Rivamo.INI"));
  bestand.open(QIODevice::ReadOnly);
  const QStringList regels =
      QString::fromUtf8(bestand.readAll()).remove('\r').trimmed().split('\n');

  const QFont font = VensterFont();
  const QFontMetrics maat(font);
  const Dialoogeenheden e(font);
  const int links = e.X(2);
  const int boven = e.Y(1);
  const int afstand = maat.height() + e.Y(3);
  Schermafdruk s{
      naam,
      QImage(e.X(190), boven + static_cast<int>(regels.size()) * afstand, QImage::Format_RGB32),
      {}};
  s.beeld.fill(Qt::white);
  QPainter verf(&s.beeld);
  verf.setPen(kKader.darker(150));
  verf.drawRect(s.beeld.rect().adjusted(0, 0, -1, -1));
  verf.setFont(font);
  verf.setPen(Qt::black);
  int y = boven;
  for (const QString& regel : regels) {
    const QRect plek(links, y, maat.horizontalAdvance(regel), maat.height());
    verf.drawText(plek.left(), plek.top() + maat.ascent(), regel);
    s.delen[regel.section('=', 0, 0).toStdString()] = plek;
    y += afstand;
  }
  return s;
}

}  // namespace

std::vector<Schermafdruk> MaakSchermafdrukken() {
  std::vector<Schermafdruk> uit;
  uit.push_back(Hoofdvenster(afbeelding::kMainNL, "NL"));
  uit.push_back(Hoofdvenster(afbeelding::kMainEN, "EN"));
  uit.push_back(MeerdereBestanden(afbeelding::kMeerdereBestanden, "NL"));
  uit.push_back(MeerdereBestanden(afbeelding::kMultipleFiles, "EN"));
  uit.push_back(Instellingenvenster(afbeelding::kInstellingen, "NL"));
  uit.push_back(Instellingenvenster(afbeelding::kSettings, "EN"));
  uit.push_back(Naamvenster(afbeelding::kNaam, "NL"));
  uit.push_back(Naamvenster(afbeelding::kName, "EN"));
  uit.push_back(Instellingenbestand(afbeelding::kIni));
  return uit;
}

}  // namespace rivamo
