#include <gtest/gtest.h>

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <set>

#include "Vensterhulp.h"
#include "windows/Routekaart.h"
#include "windows/Routeverslag.h"
#include "windows/Vensteropbouw.h"

namespace rivamo::test {
namespace {

RoutePunt Punt(const std::string& naam, PuntSoort soort, bool behouden, double lat, double lon) {
  return {naam, soort, behouden, {lat, lon}};
}

// Two kept points with a via point and a shaping point folded between them, far enough apart
// that no flag or name covers another point.
RouteRapport Eerste() {
  RouteRapport route;
  route.naam = "Eerste";
  route.punten = {Punt("Start", PuntSoort::Geen, true, 52.0, 5.0),
                  Punt("Via1", PuntSoort::Via, false, 52.1, 5.2),
                  Punt("Vorm1", PuntSoort::Vorm, false, 51.9, 5.4),
                  Punt("Eind", PuntSoort::Geen, true, 52.05, 5.6)};
  route.routepunten = 4;
  route.behouden = {"Start", "Eind"};
  route.opgenomen = 2;
  route.volgpunten = 2;
  route.extensies = 4;
  for (const RoutePunt& punt : route.punten) {
    route.lijn.push_back(punt.plek);
  }
  return route;
}

RouteRapport Tweede() {
  RouteRapport route;
  route.naam = "Tweede";
  route.punten = {Punt("Noord", PuntSoort::Geen, true, 53.0, 6.0),
                  Punt("Zuid", PuntSoort::Geen, true, 52.5, 6.1)};
  route.routepunten = 2;
  route.behouden = {"Noord", "Zuid"};
  return route;
}

// A file with two routes and one that failed.
std::vector<Gedaan> TweeBestanden() {
  Gedaan a{"/r/a.gpx", "/r/a R.gpx", Uitkomst::Geconverteerd, "", {}};
  a.rapport.geschreven = true;
  a.rapport.routes = {Eerste(), Tweede()};
  return {a, Gedaan{"/r/b.gpx", "/r/b R.gpx", Uitkomst::Mislukt, "kapot", {}}};
}

// The picture's colour at a place of the picture, in the screen's pixels.
QColor Kleur(const QImage& foto, const Beeldpunt& p) {
  const double schaal = foto.devicePixelRatio();
  return foto.pixelColor(static_cast<int>(p.x * schaal), static_cast<int>(p.y * schaal));
}

std::vector<std::string> Namen(const std::vector<BeeldVlag>& vlaggen) {
  std::vector<std::string> namen;
  for (const BeeldVlag& vlag : vlaggen) {
    namen.push_back(vlag.naam);
  }
  return namen;
}

// The picture shows a flag where Routebeeld puts one and a dot in its colour at each folded
// point; before the conversion every route point is a flag.
TEST(Routeverslag, FlagsAndDotsWhereThePictureHasThem) {
  Routeverslag venster("NL", TweeBestanden());
  venster.show();
  auto* kaart = Kind<Routekaart>(&venster, "?KAART");
  ASSERT_NE(kaart, nullptr);
  EXPECT_TRUE(Kind<QRadioButton>(&venster, "?NA")->isChecked());

  Routebeeld beeld = kaart->Beeld();
  EXPECT_EQ(Namen(beeld.vlaggen), (std::vector<std::string>{"Start", "Eind"}));
  ASSERT_EQ(beeld.stippen.size(), 2u);
  QImage foto = kaart->Afbeelding();
  for (const BeeldVlag& vlag : beeld.vlaggen) {
    EXPECT_EQ(Kleur(foto, vlag.plek), kKaartVlag) << vlag.naam;
  }
  EXPECT_EQ(Kleur(foto, beeld.stippen[0].plek), kKaartVia);
  EXPECT_EQ(Kleur(foto, beeld.stippen[1].plek), kKaartVorm);
  const Beeldpunt via = beeld.stippen[0].plek;

  Klik(&venster, "?VOOR");
  beeld = kaart->Beeld();
  EXPECT_EQ(Namen(beeld.vlaggen), (std::vector<std::string>{"Start", "Via1", "Vorm1", "Eind"}));
  EXPECT_TRUE(beeld.stippen.empty());
  foto = kaart->Afbeelding();
  EXPECT_EQ(Kleur(foto, via), kKaartVlag);

  Klik(&venster, "?NA");
  EXPECT_EQ(kaart->Beeld().vlaggen.size(), 2u);
  EXPECT_EQ(Kleur(kaart->Afbeelding(), via), kKaartVia);
}

// The pointer on a folded point names it.
TEST(Routeverslag, AFoldedPointsNameOnHover) {
  for (const std::string taal : {"NL", "EN"}) {
    Routeverslag venster(taal, TweeBestanden());
    ASSERT_TRUE(Actief(venster));
    auto* kaart = Kind<Routekaart>(&venster, "?KAART");
    const Beeldpunt via = kaart->Beeld().stippen[0].plek;
    const QPoint op(static_cast<int>(via.x) + 1, static_cast<int>(via.y));
    QHelpEvent hulp(QEvent::ToolTip, op, kaart->mapToGlobal(op));
    QApplication::sendEvent(kaart, &hulp);
    EXPECT_EQ(QToolTip::text().toStdString(), taal == "EN"
                                                  ? "Via1 (via point, folded into the route line)"
                                                  : "Via1 (viapunt, opgenomen in de routelijn)");
    QToolTip::hideText();
  }
}

// Every route of the run with places is a choice, named after its file; the failed file has none.
TEST(Routeverslag, EachRouteOfTheRunIsAChoice) {
  Routeverslag venster("EN", TweeBestanden());
  venster.show();
  auto* keuze = Kind<QComboBox>(&venster, "?ROUTE");
  ASSERT_EQ(keuze->count(), 2);
  EXPECT_EQ(keuze->itemText(0).toStdString(), "a.gpx \xE2\x80\x94 Eerste");
  EXPECT_EQ(keuze->itemText(1).toStdString(), "a.gpx \xE2\x80\x94 Tweede");
  EXPECT_TRUE(keuze->isEnabled());
  keuze->setCurrentIndex(1);
  EXPECT_EQ(Namen(Kind<Routekaart>(&venster, "?KAART")->Beeld().vlaggen),
            (std::vector<std::string>{"Noord", "Zuid"}));
  // The report's text stays under the picture.
  EXPECT_NE(Kind<QPlainTextEdit>(&venster, "?REGELS")->toPlainText().indexOf("Route Tweede"), -1);
}

// A run without a route to draw says so in the picture, and offers nothing to choose or save.
TEST(Routeverslag, NoRouteToDraw) {
  std::vector<Gedaan> run = TweeBestanden();
  run.erase(run.begin());
  Gedaan zonderRoute{"/r/c.gpx", "/r/c R.gpx", Uitkomst::Geconverteerd, "", {}};
  zonderRoute.rapport.geschreven = true;
  run.push_back(zonderRoute);
  Routeverslag venster("NL", run);
  venster.show();
  auto* kaart = Kind<Routekaart>(&venster, "?KAART");
  EXPECT_TRUE(kaart->Beeld().lijn.empty());
  for (const char* naam : {"?ROUTE", "?VOOR", "?NA", "?OPSLAAN"}) {
    EXPECT_FALSE(Kind(&venster, naam)->isEnabled()) << naam;
  }
  EXPECT_FALSE(Kind(&venster, "?LEGENDA")->isVisible());
  const QImage foto = kaart->Afbeelding();
  bool vlag = false;
  for (int y = 0; y < foto.height(); ++y) {
    for (int x = 0; x < foto.width(); ++x) {
      vlag = vlag || foto.pixelColor(x, y) == kKaartVlag;
    }
  }
  EXPECT_FALSE(vlag);
}

// The picture goes into a PNG file of the name the dialog gives, ".png" added; a file that cannot
// be written is told with its name and cause, and leaves nothing behind.
TEST(Routeverslag, SavePictureWritesAPng) {
  TijdelijkeMap map;
  Routeverslag venster("EN", TweeBestanden());
  std::vector<std::string> vragen;
  std::string antwoord = map.Pad("kaart");
  venster.vraagBestand = [&](const QString& titel, const QString& voorstel, const QString& filter) {
    vragen.push_back(StdTekst(titel + "|" + voorstel + "|" + filter));
    return QTekst(antwoord);
  };
  venster.show();
  Klik(&venster, "?OPSLAAN");
  ASSERT_EQ(vragen.size(), 1u);
  EXPECT_EQ(vragen[0], "Save picture|/r/Eerste.png|PNG pictures (*.png)");
  QImage opgeslagen(QTekst(map.Pad("kaart.png")), "PNG");
  ASSERT_FALSE(opgeslagen.isNull());
  // The picture as drawn: its size, its flags and dots.
  auto* kaart = Kind<Routekaart>(&venster, "?KAART");
  opgeslagen.setDevicePixelRatio(kaart->devicePixelRatioF());
  EXPECT_EQ(opgeslagen.size(), kaart->Afbeelding().size());
  const Routebeeld beeld = kaart->Beeld();
  for (const BeeldVlag& vlag : beeld.vlaggen) {
    EXPECT_EQ(Kleur(opgeslagen, vlag.plek), kKaartVlag) << vlag.naam;
  }
  EXPECT_EQ(Kleur(opgeslagen, beeld.stippen[0].plek), kKaartVia);
  EXPECT_EQ(Kleur(opgeslagen, beeld.stippen[1].plek), kKaartVorm);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.Pad()),
                          std::filesystem::directory_iterator()),
            1);

  // Cancelled: nothing.
  antwoord.clear();
  Klik(&venster, "?OPSLAAN");
  EXPECT_EQ(vragen.size(), 2u);

  antwoord = map.Pad("geen map/kaart.png");
  std::string melding;
  BijModaal([&melding](QWidget* box) {
    melding = StdTekst(Kind<QLabel>(box, "qt_msgbox_label")->text());
    QTest::keyClick(box, Qt::Key_Return);
  });
  Klik(&venster, "?OPSLAAN");
  EXPECT_EQ(melding.find("The picture could not be saved: " + StdPad(QTekst(antwoord))), 0u)
      << melding;
  EXPECT_GT(melding.size(), melding.find("kaart.png\n\n") + 11) << "no cause: " << melding;
  EXPECT_FALSE(std::filesystem::exists(map / "geen map"));
}

TEST(Routeverslag, TextsAndMnemonicsInBothLanguages) {
  struct Geval {
    std::string taal;
    std::vector<std::pair<const char*, std::string>> teksten;
    std::vector<std::string> legenda;
    Qt::Key voor, na, opslaan;
  };
  const std::vector<Geval> gevallen = {
      {"NL",
       {{"?ROUTETEKST", "&Route:"},
        {"?VOOR", "&Voor de conversie"},
        {"?NA", "&Na de conversie"},
        {"?OPSLAAN", "Afbeelding op&slaan"}},
       {"aangekondigd punt", "opgenomen viapunt", "opgenomen vormpunt"},
       Qt::Key_V,
       Qt::Key_N,
       Qt::Key_S},
      {"EN",
       {{"?ROUTETEKST", "&Route:"},
        {"?VOOR", "&Before conversion"},
        {"?NA", "&After conversion"},
        {"?OPSLAAN", "&Save picture"}},
       {"announced point", "folded via point", "folded shaping point"},
       Qt::Key_B,
       Qt::Key_A,
       Qt::Key_S},
  };
  for (const Geval& geval : gevallen) {
    Routeverslag venster(geval.taal, TweeBestanden());
    int gevraagd = 0;
    venster.vraagBestand = [&gevraagd](const QString&, const QString&, const QString&) {
      ++gevraagd;
      return QString();
    };
    ASSERT_TRUE(Actief(venster));
    EXPECT_EQ(venster.windowTitle().toStdString(),
              geval.taal == "EN" ? "Conversion report" : "Verslag van de conversie");
    for (const auto& [naam, tekst] : geval.teksten) {
      EXPECT_EQ(Tekst(&venster, naam), tekst) << geval.taal;
    }
    const std::string legenda = Tekst(&venster, "?LEGENDA");
    for (const std::string& deel : geval.legenda) {
      EXPECT_NE(legenda.find(deel), std::string::npos) << geval.taal << ": " << legenda;
    }
    // A mnemonic presses its button as a click does, once the press has shown.
    auto* voor = Kind<QRadioButton>(&venster, "?VOOR");
    auto* na = Kind<QRadioButton>(&venster, "?NA");
    QTest::keyClick(&venster, geval.voor, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([voor] { return voor->isChecked(); })) << geval.taal;
    QTest::keyClick(&venster, geval.na, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([na] { return na->isChecked(); })) << geval.taal;
    QTest::keyClick(&venster, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Kind(&venster, "?ROUTE")) << geval.taal;
    QTest::keyClick(&venster, geval.opslaan, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&gevraagd] { return gevraagd == 1; })) << geval.taal;
    EXPECT_TRUE(venster.isVisible());
  }
}

// Tab goes round every control once; Enter closes the window wherever the focus is, also on the
// save button, and Escape too.
TEST(Routeverslag, TabReachesEveryControlAndEnterAndEscapeClose) {
  Routeverslag venster("EN", TweeBestanden());
  int gevraagd = 0;
  venster.vraagBestand = [&gevraagd](const QString&, const QString&, const QString&) {
    ++gevraagd;
    return QString();
  };
  ASSERT_TRUE(Actief(venster));
  EXPECT_EQ(QApplication::focusWidget(), Kind(&venster, "?OK"));
  std::vector<std::string> namen;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    namen.push_back(QApplication::focusWidget()->objectName().toStdString());
    if (namen.back() == "?OK") {
      break;
    }
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"?ROUTE", "?NA", "?OPSLAAN", "?REGELS", "?OK"}));

  for (const auto& [naam, toets] : std::vector<std::pair<const char*, Qt::Key>>{
           {"?OPSLAAN", Qt::Key_Return}, {"?ROUTE", Qt::Key_Return}, {"?NA", Qt::Key_Escape}}) {
    ASSERT_TRUE(Actief(venster));
    Kind(&venster, naam)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), toets);
    EXPECT_FALSE(venster.isVisible()) << naam;
  }
  EXPECT_EQ(gevraagd, 0);
}

// A larger window gives the picture most of what it grows, the text the rest; the button stays
// under them.
TEST(Routeverslag, ThePictureGrowsWithTheWindow) {
  Routeverslag venster("NL", TweeBestanden());
  venster.show();
  const QSize eigen = venster.size();
  const QSize kaart = Kind(&venster, "?KAART")->size();
  const QSize tekst = Kind(&venster, "?REGELS")->size();
  venster.resize(eigen + QSize(300, 150));
  EXPECT_EQ(Kind(&venster, "?KAART")->size(), kaart + QSize(300, 100));
  EXPECT_EQ(Kind(&venster, "?REGELS")->size(), tekst + QSize(300, 50));
  const QWidget* ok = Kind(&venster, "?OK");
  EXPECT_TRUE(venster.rect().contains(ok->geometry()));
  EXPECT_GT(ok->y(), Kind(&venster, "?REGELS")->geometry().bottom());
  venster.resize(eigen - QSize(100, 100));
  EXPECT_EQ(venster.size(), eigen);
}

}  // namespace
}  // namespace rivamo::test
