#include "tools/schermafdrukken/Schermafdrukken.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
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
// How much of the main window the picture of multiple-file mode shows: down to the list's frame.
constexpr int kBovenDeel = 111;
// Where the centre of the settings file's "ProgramName" line lies in its picture.
constexpr int kProgramNameMidden = 54;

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

// The window as it shows on a desktop: its contents in a frame with a title bar, the program
// icon and caption buttons for the main window. Every named control becomes a part.
Schermafdruk Omlijst(const char* naam, QWidget& venster, bool hoofdvenster) {
  Wacht(venster);
  const Dialoogeenheden e(VensterFont());
  const int rand = e.X(kRand);
  const int boven = e.Y(kBoven);
  const QPixmap inhoud = venster.grab();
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
      s.delen[w->objectName().toStdString()] =
          QRect(w->mapTo(&venster, QPoint(0, 0)) + QPoint(rand, boven), w->size());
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
  return Omlijst(naam, venster, true);
}

Schermafdruk MeerdereBestanden(const char* naam, const std::string& taal) {
  Omgeving o(taal);
  o.glo.AantalBestanden = 2;
  for (const char* pad : {"/home/rivamo/routes/Ardennen.gpx", "/home/rivamo/routes/Eifel.gpx",
                          "/home/rivamo/routes/Vogezen.gpx"}) {
    o.stores.extraBestanden.Voegtoe(pad);
  }
  HoofdScherm venster(o.glo, o.stores, o.platform, o.Instellingen());
  Schermafdruk s = Omlijst(naam, venster, true);
  const Dialoogeenheden e(VensterFont());
  s.beeld = s.beeld.copy(0, 0, s.beeld.width(), e.Y(kBoven) + e.Y(kBovenDeel));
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

// A plain text view whose text can start lower than its top edge.
struct Tekstbeeld : QPlainTextEdit {
  using QAbstractScrollArea::setViewportMargins;
};

// The settings file as the program writes it, in a plain text view.
Schermafdruk Instellingenbestand(const char* naam) {
  Omgeving o("NL");
  Ini ini = o.Instellingen();
  SchrijfInstellingen(o.glo, ini);
  QFile bestand(o.map.filePath("Rivamo.INI"));
  bestand.open(QIODevice::ReadOnly);
  const QString tekst = QString::fromUtf8(bestand.readAll()).remove('\r').trimmed();

  Tekstbeeld beeld;
  beeld.setFont(VensterFont());
  beeld.setPlainText(tekst);
  beeld.setReadOnly(true);
  beeld.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  beeld.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const Dialoogeenheden e(VensterFont());
  const int regel = beeld.fontMetrics().lineSpacing();
  const int regels = static_cast<int>(tekst.count('\n')) + 1;
  const QTextBlock programName = beeld.document()->find("ProgramName=").block();
  // A top margin that puts the "ProgramName" line where the help's region expects it.
  const int boven = std::max(0, e.Y(kProgramNameMidden) - programName.blockNumber() * regel -
                                    regel / 2 - 2 * beeld.frameWidth() -
                                    static_cast<int>(beeld.document()->documentMargin()));
  beeld.setViewportMargins(0, boven, 0, 0);
  beeld.setStyleSheet("QPlainTextEdit { background: white; }");
  beeld.setFixedSize(e.X(190), boven + regels * regel + 2 * beeld.frameWidth() +
                                   2 * static_cast<int>(beeld.document()->documentMargin()) + 2);
  Wacht(beeld);
  Schermafdruk s{naam, beeld.grab().toImage(), {}};
  const QRect cursor = beeld.cursorRect(QTextCursor(programName));
  s.delen["ProgramName"] =
      QRect(beeld.viewport()->mapTo(&beeld, cursor.topLeft()),
            QSize(beeld.fontMetrics().horizontalAdvance(programName.text()), cursor.height()));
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
