// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs every window of the program in Dutch and in English, to look them over:
//
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] rivamo_vensterfotos <output folder> [route]
//
// With a GPX file of routes, it is converted (into the temporary folder; the file stays as it
// is) and the report window shows the picture of its first route before and after the conversion
// ("routebeeld-voor", "routebeeld-na"). Each window is drawn under a plain title bar as wide as the
// window, so that a caption that would not fit shows cut. The windows run in a temporary folder: a
// settings file they write stays there.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "engine/Glo.h"
#include "engine/stages/Fase.h"
#include "engine/stores/Stores.h"
#include "platform/ConsolePlatform.h"
#include "platform/Teksten.h"
#include "shell/Ini.h"
#include "shell/Lijstconversie.h"
#include "windows/About.h"
#include "windows/Berichtvenster.h"
#include "windows/DesktopPlatform.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/KiesTaal.h"
#include "windows/Routeverslag.h"
#include "windows/Statusvenster.h"
#include "windows/Vensteropbouw.h"
#include "windows/Voortgangsvenster.h"
#include "windows/frmHelpEN.h"
#include "windows/frmHelpNL.h"
#include "windows/frmInstellingen.h"
#include "windows/frmOpties.h"

namespace rivamo {
namespace {

const char* const kMap = "/home/gebruiker/routes";

// A pass that goes on for as long as it is asked to.
struct Pass40 : Pass {
  Stap Volgende() override {
    ++gedaan;
    return Stap::Verder;
  }
  std::uint64_t Totaal() const override { return 100; }
  std::uint64_t Gedaan() const override { return gedaan; }
  std::uint64_t gedaan = 0;
};

class Fotograaf {
 public:
  explicit Fotograaf(const QDir& uit) : uit_(uit) {}
  bool goed = true;

  // The window under a title bar with room for an icon and three buttons, as TitelBreedte
  // reckons a desktop draws it.
  void Foto(QWidget& venster, const std::string& taal, const QString& naam) {
    venster.show();
    QApplication::processEvents();
    const QPixmap inhoud = venster.grab();
    const int balk = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QPixmap foto(inhoud.size() + QSize(0, balk) * inhoud.devicePixelRatio());
    foto.setDevicePixelRatio(inhoud.devicePixelRatio());
    foto.fill(QColor(10, 36, 106));
    QPainter verf(&foto);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    verf.setFont(font);
    verf.setPen(Qt::white);
    const int breedte = venster.width();
    verf.drawRect(balk / 4, balk / 4, balk / 2, balk / 2);
    for (int i = 1; i <= 3; ++i) {
      verf.drawRect(breedte - i * balk + balk / 4, balk / 4, balk / 2, balk / 2);
    }
    const QRect titel(balk + balk / 2, 0, breedte - 4 * balk - balk, balk);
    verf.drawText(
        titel, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(font).elidedText(venster.windowTitle(), Qt::ElideRight, titel.width()));
    verf.drawPixmap(0, balk, inhoud);
    verf.end();
    const QString pad = uit_.filePath(QString::fromStdString(taal) + "-" + naam + ".png");
    if (!foto.save(pad, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(pad));
      goed = false;
    }
    venster.hide();
  }

 private:
  QDir uit_;
};

// A route through the Ardennes as the engine reports it: its route points with what the planner
// marked them and whether they stay, and its line.
RouteRapport HogeVenen() {
  struct Punt {
    const char* naam;
    PuntSoort soort;
    bool behouden;
    double lat, lon;
  };
  const Punt punten[] = {
      {"Eupen", PuntSoort::Via, true, 50.630, 6.036},
      {"Vorm 1", PuntSoort::Vorm, false, 50.560, 6.080},
      {"Botrange", PuntSoort::Via, false, 50.501, 6.093},
      {"Vorm 2", PuntSoort::Vorm, false, 50.460, 6.060},
      {"Malmedy", PuntSoort::Via, true, 50.426, 6.028},
      {"Vorm 3", PuntSoort::Vorm, false, 50.410, 5.980},
      {"Stavelot", PuntSoort::Via, true, 50.394, 5.931},
      {"Vorm 4", PuntSoort::Vorm, false, 50.440, 5.880},
      {"Spa", PuntSoort::Via, true, 50.492, 5.864},
  };
  RouteRapport route;
  route.naam = "Hoge Venen";
  for (const Punt& p : punten) {
    route.punten.push_back({p.naam, p.soort, p.behouden, {p.lat, p.lon}});
    if (p.behouden) {
      route.behouden.push_back(p.naam);
    }
  }
  // Bends between the points, as the route-following points give them.
  for (std::size_t i = 0; i + 1 < route.punten.size(); ++i) {
    const Plek a = route.punten[i].plek;
    const Plek b = route.punten[i + 1].plek;
    route.lijn.push_back(a);
    route.lijn.push_back({(a.lat + b.lat) / 2 + 0.006, (a.lon + b.lon) / 2 - 0.008});
  }
  route.lijn.push_back(route.punten.back().plek);
  route.routepunten = route.punten.size();
  route.opgenomen = route.punten.size() - route.behouden.size();
  route.volgpunten = route.lijn.size() - route.behouden.size();
  route.extensies = route.routepunten;
  return route;
}

void FotografeerAlles(Fotograaf& f, const std::string& taal, const QString& werkmap) {
  Glo glo;
  glo.Taal = taal;
  glo.ProgrammaNaam = "TAVO Killer";
  glo.LaatsteMap = kMap;
  glo.AfwijkendeDir = 1;
  glo.LocatieNieuwBestand = std::string(kMap) + "/omgezet";
  glo.Import = std::string(kMap) + "/Ardennen.gpx";
  glo.Export = std::string(kMap) + "/Ardennen Rivamoged.gpx";
  Stores stores;
  stores.WerkBestand = QDir(werkmap).filePath("Rivamo.tmp").toStdString();
  for (const char* naam : {"/Ardennen.gpx", "/Eifel.gpx", "/Vogezen met een lange naam.gpx"}) {
    stores.extraBestanden.Voegtoe(kMap + std::string(naam));
  }
  DesktopPlatform platform;
  const Ini ini("Rivamo.INI", werkmap.toStdString());
  // Each page as it is after a run: one file converted, a list with one file that failed.
  // The failed file's reason as the engine gives it.
  const IngevuldeTekst geenGpx = Ingevuld(teksten::kGeenGpx, {"html"});
  const std::string reden = taal == "EN" ? geenGpx.en : geenGpx.nl;
  // What the engine reports of a converted file: one route folded, one without extensions.
  BestandsRapport rapport;
  rapport.geschreven = true;
  rapport.routes.push_back(HogeVenen());
  RouteRapport terug;
  terug.naam = "Terug";
  terug.routepunten = 2;
  terug.behouden = {"Spa", "Eupen"};
  terug.punten = {{"Spa", PuntSoort::Via, true, {50.492, 5.864}},
                  {"Eupen", PuntSoort::Via, true, {50.630, 6.036}}};
  rapport.routes.push_back(terug);
  const auto gedaan = [&reden, &rapport](const char* naam, Uitkomst uitkomst) {
    const bool gelukt = uitkomst == Uitkomst::Geconverteerd;
    return Gedaan{kMap + std::string("/") + naam + ".gpx",
                  kMap + std::string("/omgezet/") + naam + " Rivamoged.gpx", uitkomst,
                  gelukt ? std::string() : reden, gelukt ? rapport : BestandsRapport{}};
  };
  const std::vector<Gedaan> lijstRun = {
      gedaan("Ardennen", Uitkomst::Geconverteerd), gedaan("Eifel", Uitkomst::Mislukt),
      gedaan("Vogezen met een lange naam", Uitkomst::Geconverteerd)};
  for (const std::uint8_t pagina : {1, 2}) {
    glo.AantalBestanden = pagina;
    HoofdScherm venster(glo, stores, platform, ini);
    if (pagina == 1) {
      venster.ToonUitkomst({gedaan("Ardennen", Uitkomst::Geconverteerd)}, false);
    } else {
      venster.ToonUitkomst(lijstRun, true);
    }
    f.Foto(venster, taal, QString("hoofdscherm-%1").arg(pagina));
    if (pagina == 2) {
      // The list page made larger, as a user would for a longer list.
      venster.show();
      venster.resize(venster.size() + QSize(venster.width() / 2, venster.height() / 3));
      f.Foto(venster, taal, "hoofdscherm-2-groter");
    }
  }

  // The report of the list run, over the main window as a user opens it.
  Routeverslag verslag(taal, lijstRun);
  f.Foto(verslag, taal, "verslag");

  frmInstellingen instellingen(glo, platform);
  f.Foto(instellingen, taal, "instellingen");
  KiesTaal kiesTaal;
  f.Foto(kiesTaal, taal, "kiestaal");
  GeefNaam geefNaam(taal);
  geefNaam.findChild<QLineEdit*>("?LOC:NAAM")->setText("Ardennen");
  f.Foto(geefNaam, taal, "geefnaam");
  frmOpties opties(taal);
  f.Foto(opties, taal, "opties");
  About over(taal);
  f.Foto(over, taal, "about");

  std::unique_ptr<HelpVenster> help;
  if (taal == "EN") {
    help = std::make_unique<frmHelpEN>(taal);
  } else {
    help = std::make_unique<frmHelpNL>(taal);
  }
  for (int pagina = 1; pagina <= 6; ++pagina) {
    help->findChild<QStackedWidget*>("?SHEET1")->setCurrentIndex(pagina - 1);
    f.Foto(*help, taal, QString("help-%1").arg(pagina));
  }

  glo.AantalBestanden = 2;
  glo.BestandNr = 2;
  glo.BestandenTotaal = 3;
  Pass40 pass;
  Voortgangsvenster voortgang(pass, TekstenVoor(glo, Fase::BepalenWayPoint));
  voortgang.grootsteBatch = 40;
  f.Foto(voortgang, taal, "voortgang");
  Statusvenster status(Stap1Tekst(glo));
  f.Foto(status, taal, "status");

  const std::string pad = glo.Import;
  const IngevuldeTekst bestand = Ingevuld(teksten::kBestandRegel, {pad});
  const std::vector<std::pair<const char*, std::optional<Bericht>>> berichten = {
      {"niets-te-doen", BerichtIn(taal, teksten::kNietsTeDoen)},
      {"bestaat-al", BerichtIn(taal, teksten::kBestandBestaatAl, pad)},
      {"al-geselecteerd", BerichtIn(taal, teksten::kAlGeselecteerd, pad)},
      {"extensie", BerichtIn(taal, teksten::kExtensieOnjuist)},
      {"mislukt", BerichtIn(taal, teksten::kMisluktVenster, {}, bestand)},
      {"geannuleerd", BerichtIn(taal, teksten::kGeannuleerd, pad)},
  };
  for (const auto& [naam, bericht] : berichten) {
    const std::unique_ptr<QMessageBox> box = MaakBericht(*bericht);
    f.Foto(*box, taal, QString("bericht-") + naam);
  }
}

// The report of a real conversion of `bron`, its first route's picture before and after.
void FotografeerConversie(Fotograaf& f, const std::string& taal, const QString& werkmap,
                          const std::string& bron) {
  Glo glo;
  glo.Taal = taal;
  glo.Import = bron;
  glo.LaatsteMap = StdPad(werkmap);
  glo.Export = StdPad(QDir(werkmap).filePath("omgezet.gpx"));
  Stores stores;
  stores.WerkBestand = QDir(werkmap).filePath("Rivamo.tmp").toStdString();
  ConsolePlatform platform;
  Gedaan gedaan = ConverteerEen(glo, stores, platform);
  if (gedaan.uitkomst != Uitkomst::Geconverteerd) {
    std::fprintf(stderr, "%s not converted: %s\n", bron.c_str(), gedaan.reden.c_str());
    f.goed = false;
    return;
  }
  // Shown in the user's folder, as the other pictures, not in the temporary one.
  const QFileInfo naam(QTekst(bron));
  gedaan.bron = kMap + ("/" + StdTekst(naam.fileName()));
  gedaan.nieuw = kMap + ("/" + StdTekst(naam.completeBaseName()) + " Rivamoged.gpx");
  Routeverslag verslag(taal, {gedaan});
  // Larger than its own size, as a user makes it to look at a route.
  verslag.resize(verslag.size() * 3 / 2);
  verslag.findChild<QRadioButton*>("?VOOR")->setChecked(true);
  f.Foto(verslag, taal, "routebeeld-voor");
  verslag.findChild<QRadioButton*>("?NA")->setChecked(true);
  f.Foto(verslag, taal, "routebeeld-na");
}

}  // namespace
}  // namespace rivamo

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList woorden = QCoreApplication::arguments();
  if (woorden.size() != 2 && woorden.size() != 3) {
    std::fprintf(stderr, "use: rivamo_vensterfotos <output folder> [route file]\n");
    return 2;
  }
  // Named before the current folder changes.
  const std::string bron =
      woorden.size() == 3 ? rivamo::StdPad(QFileInfo(woorden[2]).absoluteFilePath()) : "";
  const QDir uit(QDir(woorden[1]).absolutePath());
  QTemporaryDir werkmap;
  if (!uit.mkpath(".") || !werkmap.isValid() || !QDir::setCurrent(werkmap.path())) {
    std::fprintf(stderr, "cannot make %s or a temporary folder\n", qPrintable(woorden[1]));
    return 1;
  }
  rivamo::Fotograaf fotograaf(uit);
  for (const std::string taal : {"NL", "EN"}) {
    rivamo::FotografeerAlles(fotograaf, taal, werkmap.path());
    if (!bron.empty()) {
      rivamo::FotografeerConversie(fotograaf, taal, werkmap.path(), bron);
    }
  }
  return fotograaf.goed ? 0 : 1;
}
