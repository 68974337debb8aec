#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "TestPlatform.h"
#include "Vensterhulp.h"
#include "tools/schermafdrukken/Schermafdrukken.h"
#include "windows/About.h"
#include "windows/HoofdScherm.h"
#include "windows/Pictogrammen.h"
#include "windows/Regio.h"
#include "windows/Schermpassing.h"
#include "windows/Vensteropbouw.h"
#include "windows/frmHelpEN.h"
#include "windows/frmHelpNL.h"
#include "windows/frmOpties.h"

namespace rivamo::test {
namespace {

enum class Kader { Geen, Rood, Groen };

struct Regio {
  const char* taal;
  int pagina;
  const char* naam;
  Kader kader;
  const char* tooltip;  // nullptr: none
  int doel;             // 0: not clickable
};

const std::vector<Regio>& Regios() {
  static const std::vector<Regio> regios = {
      {"NL", 1, "?PROGRAMMANAAM", Kader::Rood, "Je kunt de Naam wijzigen van het programma", 5},
      {"NL", 1, "?MEERDEREBESTANDEN", Kader::Rood, nullptr, 2},
      {"NL", 1, "?ZOEK", Kader::Groen, "Zoeken naar GPX bestand", 0},
      {"NL", 1, "?TRACKS", Kader::Groen,
       "Wel of niet de tracks kopi\xC3\xABren in het nieuwe bestand", 0},
      {"NL", 1, "?ROUTE", Kader::Groen,
       "Wel of niet de originele route kopi\xC3\xABren in het nieuwe bestand", 0},
      {"NL", 1, "?INSTELLINGEN", Kader::Rood, "Beheren instellingen...", 3},
      {"NL", 1, "?TIPS", Kader::Geen, nullptr, 6},
      {"NL", 2, "?REGION16", Kader::Geen, nullptr, 1},
      {"NL", 2, "?REGION15", Kader::Geen, nullptr, 1},
      {"NL", 3, "?NAAM", Kader::Rood, "Klik voor meer informatie...", 4},
      {"NL", 3, "?REGION6", Kader::Geen, nullptr, 1},
      {"NL", 4, "?REGION9", Kader::Geen, nullptr, 3},
      {"NL", 5, "?REGION11", Kader::Groen, nullptr, 0},
      {"NL", 5, "?REGION12", Kader::Geen, nullptr, 1},
      {"NL", 6, "?REGION13", Kader::Geen, nullptr, 1},
      {"EN", 1, "?PROGRAMMANAAM", Kader::Rood, "You may change the program name...", 5},
      {"EN", 1, "?REGION16", Kader::Rood, nullptr, 2},
      {"EN", 1, "?ZOEK", Kader::Groen, "Choose GPX file", 0},
      {"EN", 1, "?TRACKS", Kader::Groen, "Do or do not copy the tracks into the new file", 0},
      {"EN", 1, "?ROUTE", Kader::Groen, "Do or do not copy the original route into the new file",
       0},
      {"EN", 1, "?INSTELLINGEN", Kader::Rood, "Settings menu...", 3},
      {"EN", 1, "?TIPS", Kader::Geen, nullptr, 6},
      {"EN", 2, "?REGION17", Kader::Geen, nullptr, 1},
      {"EN", 2, "?REGION15", Kader::Geen, nullptr, 1},
      {"EN", 3, "?NAAM", Kader::Rood, "Click for more info...", 4},
      {"EN", 3, "?REGION6", Kader::Geen, nullptr, 1},
      {"EN", 4, "?REGION9", Kader::Geen, nullptr, 3},
      {"EN", 5, "?REGION11", Kader::Groen, nullptr, 0},
      {"EN", 5, "?REGION12", Kader::Geen, nullptr, 1},
      {"EN", 6, "?REGION13", Kader::Geen, nullptr, 1},
  };
  return regios;
}

std::unique_ptr<HelpVenster> Help(const std::string& taal) {
  std::unique_ptr<HelpVenster> venster;
  if (taal == "NL") {
    venster = std::make_unique<frmHelpNL>(taal);
  } else {
    venster = std::make_unique<frmHelpEN>(taal);
  }
  venster->show();
  return venster;
}

void ToonPagina(HelpVenster& venster, int pagina) {
  Kind<QStackedWidget>(&venster, "?SHEET1")->setCurrentIndex(pagina - 1);
}

QRect Plek(const QWidget* w, const QWidget* venster) {
  return {w->mapTo(venster, QPoint(0, 0)), w->size()};
}

std::string Maat(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

bool ZelfdeBeeld(const QPixmap& a, const QPixmap& b) {
  return !a.isNull() && a.toImage() == b.toImage();
}

// The object name of the modal window `actie` opens; `bij` sees it, then it is closed. Empty when
// none opens.
std::string Opent(const std::function<void()>& actie,
                  const std::function<void(QWidget*)>& bij = {}) {
  std::string naam;
  QTimer::singleShot(0, [&naam, &bij] {
    if (QWidget* venster = QApplication::activeModalWidget()) {
      naam = venster->objectName().toStdString();
      if (bij) {
        bij(venster);
      }
      venster->close();
    }
  });
  actie();
  QApplication::processEvents();  // no window opened: the check runs here
  return naam;
}

// Each region is on its page with its frame colour, its tooltip and the hand cursor exactly as
// listed; a click brings its page or, without one, leaves the page as it was. The sheet has no tab
// headers.
TEST(Help, RegionsFramesTooltipsCursorAndClicks) {
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    EXPECT_EQ(venster->windowTitle(), "Help");
    EXPECT_EQ(venster->Pagina(), 1);
    EXPECT_TRUE(venster->findChildren<QTabBar*>().isEmpty());
    std::map<std::string, std::string> tooltips;
    std::set<std::string> handen;
    for (const Regio& r : Regios()) {
      if (r.taal != taal) {
        continue;
      }
      if (r.tooltip != nullptr) {
        tooltips[r.naam] = r.tooltip;
      }
      if (r.doel != 0) {
        handen.insert(r.naam);
      }
      QWidget* regio = Kind(venster.get(), r.naam);
      ASSERT_NE(regio, nullptr);
      EXPECT_EQ(regio->parentWidget()->objectName(), QStringLiteral("?TAB%1").arg(r.pagina));

      ToonPagina(*venster, r.pagina);
      const QImage beeld = venster->grab().toImage();
      const QColor rand =
          beeld.pixelColor(regio->mapTo(venster.get(), QPoint(0, regio->height() / 2)));
      if (r.kader == Kader::Rood) {
        EXPECT_EQ(rand, kRood) << taal << r.naam;
      } else if (r.kader == Kader::Groen) {
        EXPECT_EQ(rand, kGroen) << taal << r.naam;
      } else {
        EXPECT_NE(rand, kRood) << taal << r.naam;
        EXPECT_NE(rand, kGroen) << taal << r.naam;
      }

      QTest::mouseClick(regio, Qt::LeftButton);
      EXPECT_EQ(venster->Pagina(), r.doel != 0 ? r.doel : r.pagina) << taal << r.naam;
    }
    std::map<std::string, std::string> tooltipsGezien;
    std::set<std::string> handenGezien;
    for (const QWidget* w : venster->findChildren<QWidget*>()) {
      if (!w->toolTip().isEmpty()) {
        tooltipsGezien[w->objectName().toStdString()] = w->toolTip().toStdString();
      }
      if (w->testAttribute(Qt::WA_SetCursor)) {
        handenGezien.insert(w->objectName().toStdString());
        EXPECT_TRUE(ZelfdeBeeld(w->cursor().pixmap(), HandCursor().pixmap()));
      }
    }
    EXPECT_EQ(tooltipsGezien, tooltips) << taal;
    EXPECT_EQ(handenGezien, handen) << taal;
  }
}

// The tips page tells where this system types the options' command: the DOS box of the help's
// own words on Windows, a terminal and the program's installed name elsewhere.
TEST(Help, TheTipsPageNamesThisSystemsCommandLine) {
  struct Geval {
    std::string taal;
    std::vector<std::string> regels;
  };
#ifdef _WIN32
  const std::vector<Geval> gevallen = {
      {"NL",
       {"Het is ook mogelijk om de TAVO Killer via een command regel op te starten:", "type",
        "Rivamo /?", "in een DOSbox voor meer informatie."}},
      {"EN",
       {"It is now possible to start the TAVO Killer with a DOS command line:", "Type", "Rivamo /?",
        "in a DOSbox for more information."}},
  };
#else
  const std::vector<Geval> gevallen = {
      {"NL",
       {"Het is ook mogelijk om de TAVO Killer via een command regel op te starten:", "type",
        "rivamo /?", "in een terminal voor meer informatie."}},
      {"EN",
       {"It is also possible to start the TAVO Killer from a command line:", "Type", "rivamo /?",
        "in a terminal for more information."}},
  };
#endif
  for (const Geval& geval : gevallen) {
    auto venster = Help(geval.taal);
    ToonPagina(*venster, 6);
    std::vector<std::string> getoond;
    for (const QLabel* label : venster->findChildren<QLabel*>()) {
      if (label->isVisible()) {
        getoond.push_back(label->text().toStdString());
      }
#ifndef _WIN32
      EXPECT_FALSE(label->text().contains("DOS")) << label->text().toStdString();
#endif
    }
    for (const std::string& regel : geval.regels) {
      EXPECT_NE(std::find(getoond.begin(), getoond.end(), regel), getoond.end())
          << geval.taal << ": " << regel;
    }
  }
}

// What the mouse reaches the keyboard reaches: Tab stops at every region with a click or a
// tooltip on the page in view, Enter brings a clickable region's page and shows the tooltip of
// one that only explains.
TEST(Help, TabReachesTheRegionsAndEnterDoesWhatTheMouseDoes) {
  for (const std::string taal : {"NL", "EN"}) {
    for (int pagina = 1; pagina <= 6; ++pagina) {
      auto venster = Help(taal);
      ASSERT_TRUE(Actief(*venster));
      ToonPagina(*venster, pagina);
      std::set<std::string> verwacht;
      for (const Regio& r : Regios()) {
        if (r.taal == taal && r.pagina == pagina && (r.doel != 0 || r.tooltip != nullptr)) {
          verwacht.insert(r.naam);
        }
      }
      QWidget* begin = Kind(venster.get(), "?CLOSE");
      begin->setFocus();
      std::set<std::string> gezien;
      for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == begin || focus == nullptr) {
          break;
        }
        if (dynamic_cast<rivamo::Regio*>(focus) != nullptr) {
          gezien.insert(focus->objectName().toStdString());
        }
      }
      EXPECT_EQ(gezien, verwacht) << taal << " page " << pagina;
    }
    for (const Regio& r : Regios()) {
      if (r.taal != taal || (r.doel == 0 && r.tooltip == nullptr)) {
        continue;
      }
      auto venster = Help(taal);
      ASSERT_TRUE(Actief(*venster));
      ToonPagina(*venster, r.pagina);
      QWidget* regio = Kind(venster.get(), r.naam);
      regio->setFocus();
      QToolTip::hideText();
      QTest::keyClick(regio, Qt::Key_Return);
      EXPECT_TRUE(venster->isVisible()) << taal << r.naam;
      EXPECT_EQ(venster->Pagina(), r.doel != 0 ? r.doel : r.pagina) << taal << r.naam;
      if (r.doel == 0) {
        EXPECT_EQ(QToolTip::text().toStdString(), r.tooltip) << taal << r.naam;
      }
    }
  }
}

// Every page has one underlined line, a link with its own clickable region over it, and every
// text stays inside the sheet.
TEST(Help, LinksAndTextsInTheirPlaces) {
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    const QRect sheet = Plek(Kind(venster.get(), "?SHEET1"), venster.get());
    std::set<std::string> overLinks;
    for (int pagina = 1; pagina <= 6; ++pagina) {
      ToonPagina(*venster, pagina);
      int links = 0;
      for (const QLabel* label : venster->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->pixmap().isNull()) {
          continue;
        }
        const QRect tekst = Plek(label, venster.get());
        EXPECT_TRUE(sheet.contains(tekst)) << taal << " " << label->text().toStdString();
        if (!label->font().underline()) {
          continue;
        }
        ++links;
        bool bedekt = false;
        for (const Regio& r : Regios()) {
          const QWidget* regio = venster->findChild<QWidget*>(r.naam);
          if (r.taal == taal && r.pagina == pagina && r.doel != 0 &&
              Plek(regio, venster.get()).contains(tekst.center())) {
            bedekt = true;
            overLinks.insert(r.naam);
          }
        }
        EXPECT_TRUE(bedekt) << taal << " " << label->text().toStdString();
      }
      EXPECT_EQ(links, 1) << taal << " page " << pagina;
    }
    EXPECT_EQ(overLinks.size(), 6u) << taal;
  }
}

// The regions over the pictures frame what they explain (the window's title, controls, the
// settings file's line) where the picture shows it: each lies in its picture, takes in the whole
// of its part, reaches only a little past it, and strikes through nothing else: no other part of
// the picture (a control, a line of the file) and no other region of its page.
TEST(Help, RegionsLieOverThePartsOfThePicturesTheyExplain) {
  struct Geval {
    const char* taal;
    const char* regio;
    const char* afbeelding;
    std::vector<std::string> deel;  // the part: these parts of the picture together
  };
  const std::vector<std::string> naamKeuze = {"?LOC:AUTOMATISCHHERNOEMEN:RADIO1",
                                              "?LOC:AUTOMATISCHHERNOEMEN:RADIO2", "?TEKST6"};
  const std::vector<Geval> gevallen = {
      {"NL", "?PROGRAMMANAAM", afbeelding::kMainNL, {"titel"}},
      {"NL", "?MEERDEREBESTANDEN", afbeelding::kMainNL, {"?GLO:AANTALBESTANDEN:RADIO2"}},
      {"NL", "?ZOEK", afbeelding::kMainNL, {"?LOOKUPFILE"}},
      {"NL", "?TRACKS", afbeelding::kMainNL, {"?GLO:TRACKUIT"}},
      {"NL", "?ROUTE", afbeelding::kMainNL, {"?GLO:BEIDEROUTES"}},
      {"NL", "?INSTELLINGEN", afbeelding::kMainNL, {"?INSTELLINGEN"}},
      {"NL", "?REGION16", afbeelding::kMeerdereBestanden, {"?GLO:AANTALBESTANDEN:RADIO1"}},
      {"NL", "?NAAM", afbeelding::kInstellingen, naamKeuze},
      {"NL", "?REGION11", afbeelding::kIni, {"ProgramName"}},
      {"EN", "?PROGRAMMANAAM", afbeelding::kMainEN, {"titel"}},
      {"EN", "?REGION16", afbeelding::kMainEN, {"?GLO:AANTALBESTANDEN:RADIO2"}},
      {"EN", "?ZOEK", afbeelding::kMainEN, {"?LOOKUPFILE"}},
      {"EN", "?TRACKS", afbeelding::kMainEN, {"?GLO:TRACKUIT"}},
      {"EN", "?ROUTE", afbeelding::kMainEN, {"?GLO:BEIDEROUTES"}},
      {"EN", "?INSTELLINGEN", afbeelding::kMainEN, {"?INSTELLINGEN"}},
      {"EN", "?REGION17", afbeelding::kMultipleFiles, {"?GLO:AANTALBESTANDEN:RADIO1"}},
      {"EN", "?NAAM", afbeelding::kSettings, naamKeuze},
      {"EN", "?REGION11", afbeelding::kIni, {"ProgramName"}},
  };
  std::map<std::string, Schermafdruk> afdrukken;
  for (Schermafdruk& s : MaakSchermafdrukken()) {
    afdrukken[s.naam] = std::move(s);
  }
  // A check box or radio button has a little room around its box and text: a frame may lie that
  // far inside a control. It may lie a little further outside what it explains.
  const Dialoogeenheden e(VensterFont());
  const QMargins binnen(e.X(1), e.Y(1), e.X(1), e.Y(1));
  const QMargins buiten(e.X(3), e.Y(3), e.X(3), e.Y(3));
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    for (const Geval& g : gevallen) {
      if (g.taal != taal) {
        continue;
      }
      const Schermafdruk& afdruk = afdrukken.at(g.afbeelding);
      const auto* beeld = Kind<QLabel>(venster.get(), g.afbeelding);
      // The picture the window shows is the one the maker renders.
      EXPECT_EQ(beeld->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                afdruk.beeld.convertToFormat(QImage::Format_RGB32))
          << g.afbeelding;
      const QRect plaatje = Plek(beeld, venster.get());
      // Where a part of the picture lies in the window.
      const auto Deel = [&](const std::string& naam) {
        return afdruk.delen.at(naam).translated(plaatje.topLeft());
      };
      QRect deel;
      for (const std::string& stuk : g.deel) {
        deel |= Deel(stuk);
      }
      const QWidget* regioVenster = Kind(venster.get(), g.regio);
      const QRect regio = Plek(regioVenster, venster.get());
      const std::string waar = taal + " " + g.regio + " " + Maat(regio) + " over " +
                               g.deel.front() + " " + Maat(deel) + " in " + Maat(plaatje);
      EXPECT_TRUE(plaatje.contains(regio)) << waar;
      EXPECT_TRUE(regio.contains(deel - binnen)) << waar;
      EXPECT_TRUE((deel + buiten).contains(regio)) << waar;
      // Another part may lie wholly inside or outside the region, or hold a piece of its part as
      // a panel holds its controls.
      for (const auto& [naam, ander] : afdruk.delen) {
        const QRect buur = ander.translated(plaatje.topLeft());
        const bool houdt = std::any_of(g.deel.begin(), g.deel.end(), [&](const std::string& stuk) {
          return naam == stuk || buur.contains(Deel(stuk));
        });
        EXPECT_TRUE(houdt || regio.contains(buur) || !regio.intersects(buur - binnen))
            << waar << " cuts " << naam << " " << Maat(buur);
      }
      for (const Regio& r : Regios()) {
        const QWidget* ander = regioVenster->parentWidget()->findChild<QWidget*>(r.naam);
        if (r.taal == taal && ander != nullptr && ander != regioVenster) {
          EXPECT_FALSE(regio.intersects(Plek(ander, venster.get()))) << waar << " cuts " << r.naam;
        }
      }
    }
  }
}

// The About button opens the About window in the language given; the help window keeps its page.
TEST(Help, AboutReturnsToTheSamePage) {
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    QTest::mouseClick(Kind(venster.get(), "?INSTELLINGEN"), Qt::LeftButton);
    ASSERT_EQ(venster->Pagina(), 3);
    std::string titel;
    EXPECT_EQ(Opent([&] { Klik(venster.get(), "?ABOUT"); },
                    [&titel](QWidget* about) {
                      titel = about->windowTitle().toStdString();
                      Klik(about, "?CLOSE");
                    }),
              "About");
    EXPECT_EQ(titel, taal == "EN" ? "About..." : "Over...");
    EXPECT_TRUE(venster->isVisible());
    EXPECT_EQ(venster->Pagina(), 3);
    EXPECT_EQ(Tekst(venster.get(), "?ABOUT"), taal == "EN" ? "&About..." : "Over...");
    Klik(venster.get(), "?CLOSE");
    EXPECT_FALSE(venster->isVisible());
  }
}

// Enter closes help, whatever page it shows: Close is the default button, not About.
TEST(Help, EnterCloses) {
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    EXPECT_EQ(Opent([&] { QTest::keyClick(venster.get(), Qt::Key_Return); }), "");
    EXPECT_FALSE(venster->isVisible()) << taal;
  }
}

// A window of its own size `eigen` as its screen lets it be: frame and all on the screen, its
// buttons wholly in view below what scrolls. When the screen has room for it: at its own size,
// all of what may scroll shown at once. Else what does not fit scrolls, with the keyboard too: a
// scroll bar on each side it does not fit, reaching its far edge, and none on the others.
void KeurSchermpassing(QWidget& venster, const QSize& eigen,
                       const std::vector<const char*>& knoppen, const std::string& waar) {
  QApplication::processEvents();
  const QRect vrij = venster.screen()->availableGeometry();
  const QRect buiten = venster.frameGeometry();
  EXPECT_TRUE(vrij.contains(buiten)) << waar << " " << Maat(buiten) << " on " << Maat(vrij);
  auto* blad = venster.findChild<QScrollArea*>();
  ASSERT_NE(blad, nullptr) << waar;
  for (const char* naam : knoppen) {
    const QWidget* knop = Kind(&venster, naam);
    EXPECT_TRUE(vrij.contains(QRect(knop->mapToGlobal(QPoint(0, 0)), knop->size())))
        << waar << naam;
    EXPECT_EQ(knop->visibleRegion(), QRegion(knop->rect())) << waar << naam;
    EXPECT_GT(knop->y(), blad->geometry().bottom()) << waar << naam;
  }

  const QMargins kader(venster.x() - buiten.x(), venster.y() - buiten.y(),
                       buiten.right() - venster.geometry().right(),
                       buiten.bottom() - venster.geometry().bottom());
  const QSize nodig = eigen.grownBy(kader);
  const QSize inhoud = blad->widget()->size();
  const QSize zicht = blad->viewport()->size();
  if (nodig.width() <= vrij.width() && nodig.height() <= vrij.height()) {
    EXPECT_EQ(venster.size(), eigen) << waar;
    EXPECT_EQ(zicht, inhoud) << waar;
  }
  struct Kant {
    QScrollBar* balk;
    int inhoud, zicht;
    Qt::Key toets;
  };
  bool scrollt = false;
  for (const Kant& k :
       {Kant{blad->verticalScrollBar(), inhoud.height(), zicht.height(), Qt::Key_Down},
        Kant{blad->horizontalScrollBar(), inhoud.width(), zicht.width(), Qt::Key_Right}}) {
    const bool past = k.inhoud <= k.zicht;
    EXPECT_EQ(k.balk->isVisible(), !past) << waar << " " << k.inhoud << " in " << k.zicht;
    if (!past) {
      scrollt = true;
      EXPECT_EQ(k.balk->maximum(), k.inhoud - k.zicht) << waar;
      k.balk->setValue(0);
      QTest::keyClick(blad, k.toets);
      EXPECT_GT(k.balk->value(), 0) << waar;
      k.balk->setValue(0);
    }
  }
  EXPECT_EQ(blad->focusPolicy(), scrollt ? Qt::StrongFocus : Qt::NoFocus) << waar;
}

// The help window fits the screen (a 1280 x 1024 one at a scale of 2 too) and its pages scroll
// from their heading down to their last line. Run also at a scale of 2 on a 1280 x 1024 screen
// (tests/windows/CMakeLists.txt).
TEST(Help, FitsTheScreenWithItsButtonsInView) {
  const Dialoogeenheden e(VensterFont());
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    KeurSchermpassing(*venster, QSize(e.X(333), e.Y(taal == "NL" ? 342 : 341)),
                      {"?ABOUT", "?CLOSE"}, taal);
    const QRect buiten = venster->frameGeometry();
    EXPECT_LE(buiten.width() * venster->devicePixelRatio(), 1280) << taal;
    EXPECT_LE(buiten.height() * venster->devicePixelRatio(), 1024) << taal;

    // Each page's heading in view at the top, its link at the bottom.
    const auto* blad = venster->findChild<QScrollArea*>();
    for (int pagina = 1; pagina <= 6; ++pagina) {
      ToonPagina(*venster, pagina);
      for (const QLabel* label : venster->findChildren<QLabel*>()) {
        const bool kop = label->font().pointSize() == 12;
        if (!label->isVisible() || !(kop || label->font().underline())) {
          continue;
        }
        blad->verticalScrollBar()->setValue(kop ? 0 : blad->verticalScrollBar()->maximum());
        const QRect tekst(label->mapTo(blad->viewport(), QPoint(0, 0)), label->size());
        EXPECT_TRUE(blad->viewport()->rect().contains(tekst))
            << taal << " " << label->text().toStdString() << " " << Maat(tekst) << " in "
            << Maat(blad->viewport()->rect());
      }
    }
  }
}

// Any window of a fixed size, larger than the screen on one side, on the other or on both, or only
// too tall once the scroll bar across takes its room.
TEST(Schermpassing, ScrollsWhatTheScreenHasNoRoomFor) {
  const QRect vrij = QApplication::primaryScreen()->availableGeometry();
  const QStyle* stijl = QApplication::style();
  const int rand = stijl->pixelMetric(QStyle::PM_TitleBarHeight) +
                   2 * stijl->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int balk = stijl->pixelMetric(QStyle::PM_ScrollBarExtent);
  const std::vector<std::pair<const char*, QSize>> gevallen = {
      {"fits", {300, 200}},
      {"too wide", {vrij.width() + 100, 200}},
      {"too tall", {300, vrij.height() + 100}},
      {"too wide and too tall", {vrij.width() + 100, vrij.height() + 100}},
      {"too tall with the bar across", {vrij.width() + 100, vrij.height() - rand - balk / 2}},
  };
  constexpr int kKnoppen = 40;  // the strip below what scrolls
  for (const auto& [wat, eigen] : gevallen) {
    QDialog venster;
    venster.setFixedSize(eigen);
    auto* inhoud = new QWidget;
    inhoud->setFixedSize(eigen.width(), eigen.height() - kKnoppen);
    auto* passing = new Schermpassing(&venster, inhoud);
    auto* knop = new QPushButton("OK", &venster);
    knop->setObjectName("?OK");
    knop->setGeometry(eigen.width() - 90, eigen.height() - 32, 80, 25);
    passing->Onder(knop, Qt::AlignRight);
    venster.show();
    KeurSchermpassing(venster, eigen, {"?OK"}, wat);
    // The button keeps to its corner.
    EXPECT_EQ(venster.size() - QSize(knop->x(), knop->y()), QSize(90, 32)) << wat;
  }
}

// No text of a help page is cut off: each line is as large as its text asks, lies on its page
// and runs into no other line and no picture; the buttons are as large as their texts ask. Run
// also at a scale of 2.
TEST(Help, NoTextCutOff) {
  for (const std::string taal : {"NL", "EN"}) {
    auto venster = Help(taal);
    const auto* sheet = Kind<QStackedWidget>(venster.get(), "?SHEET1");
    for (int pagina = 1; pagina <= 6; ++pagina) {
      const QWidget* blad = sheet->widget(pagina - 1);
      const QList<QLabel*> labels = blad->findChildren<QLabel*>();
      for (qsizetype i = 0; i < labels.size(); ++i) {
        const QLabel* label = labels[i];
        const std::string wat =
            taal + " page " + std::to_string(pagina) + " " +
            StdTekst(label->text().isEmpty() ? label->objectName() : label->text());
        EXPECT_TRUE(label->size().expandedTo(label->sizeHint()) == label->size())
            << wat << " " << label->width() << "x" << label->height() << " for "
            << label->sizeHint().width() << "x" << label->sizeHint().height();
        EXPECT_TRUE(blad->rect().contains(label->geometry())) << wat;
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
          EXPECT_FALSE(label->geometry().intersects(labels[j]->geometry()))
              << wat << " runs into "
              << StdTekst(labels[j]->text().isEmpty() ? labels[j]->objectName()
                                                      : labels[j]->text());
        }
      }
    }
    for (const char* naam : {"?ABOUT", "?CLOSE"}) {
      const QWidget* knop = Kind(venster.get(), naam);
      EXPECT_TRUE(knop->size().expandedTo(knop->sizeHint()) == knop->size()) << taal << naam;
    }
  }
}

TEST(About, TextsInBothLanguages) {
  for (const std::string taal : {"NL", "EN"}) {
    About venster(taal);
    venster.show();
    EXPECT_EQ(venster.windowTitle().toStdString(), taal == "EN" ? "About..." : "Over...");
    EXPECT_EQ(Tekst(&venster, "?STRING2:2"), "Rivamo project 2026");
    EXPECT_EQ(Tekst(&venster, "?TEKST"),
              (taal == "EN" ? "Written by: " : "Geschreven door: ") + std::string("Rivamo-team"));
    EXPECT_EQ(Tekst(&venster, "?STRING1:3"),
              taal == "EN" ? "Contact: see README" : "Contact: zie README");
    EXPECT_EQ(Tekst(&venster, "?CLOSE"), "  &OK");
    EXPECT_FALSE(Kind<QLabel>(&venster, "?IMAGE1:2")->pixmap().isNull());
    Klik(&venster, "?CLOSE");
    EXPECT_FALSE(venster.isVisible());
  }
}

// The options window: "Rivamo" in both languages, every other text in the language asked for,
// each at its place in its style.
TEST(Opties, TextsPlacesAndStyles) {
  struct Label {
    const char* naam;
    int x, y;
    int punten;  // 0: the window font's
    bool vet;
    QColor kleur;
    std::string nl, en;
  };
  const std::vector<Label> labels = {
      {"?TEXT", 38, 12, 12, true, kPaars, "Rivamo", "Rivamo"},
      {"?TEKST1", 78, 12, 12, true, kBlauw, "Bron [Doel] [Tracks=] [OrgRoute=]",
       "Source [Destination] [Tracks=] [OrgRoute=]"},
      {"?TEKSTBRON1", 11, 33, 0, true, kBlauw, "Bron:", "Source"},
      {"?TEKSTDOEL1", 11, 46, 0, true, kBlauw, "Doel:", "Destination"},
      {"?TEKSTTRACK1", 11, 60, 0, true, kBlauw, "Tracks= (Ja / Nee)", "Tracks= (Yes/No)"},
      {"?TEKSTROUTE1", 11, 87, 0, true, kBlauw, "OrgRoute= (Ja / Nee)", "OrgRoute= (Yes/No)"},
      {"?TEKSTTRACK3", 104, 70, 0, false, Qt::black,
       "(als je deze optie niet gebruikt wordt de standaard instelling genomen.)",
       "(if left blank the INI setting is used)"},
      {"?TEKSTVIA1", 11, 114, 0, true, kBlauw, "ViaPunten= (Ja / Nee)", "ViaPunten= (Yes/No)"},
      {"?TEKSTVIA2", 104, 114, 0, false, Qt::black,
       "Wel of niet behouden van de viapunten van de planner",
       "Do or do not keep the planner's via points"},
      {"?TEKSTBV1", 13, 134, 0, false, Qt::black, "B.v.:", "e.g."},
  // The example with the paths of the system the program runs on.
#ifdef _WIN32
      {"?TEKSTBV2", 10, 145, 0, false, kPaars,
       "Rivamo \"D:\\projecten\\Zumo routes\\Route.gpx\" "
       "\"D:\\Projecten\\Zumo Routes\\Temp\\RouteRV.gpx\" Tracks=Ja",
       "Rivamo \"D:\\projects\\Zumo routes\\Route.gpx\" "
       "\"D:\\Projects\\Zumo Routes\\Temp\\RouteRV.gpx\" Tracks=Yes"},
#else
      {"?TEKSTBV2", 10, 145, 0, false, kPaars,
       "rivamo \"$HOME/Zumo routes/Route.gpx\" \"$HOME/Zumo routes/Temp/RouteRV.gpx\" Tracks=Ja",
       "rivamo \"$HOME/Zumo routes/Route.gpx\" \"$HOME/Zumo routes/Temp/RouteRV.gpx\" Tracks=Yes"},
#endif
  };
  const Dialoogeenheden eenheden(VensterFont());
  for (const std::string taal : {"NL", "EN"}) {
    frmOpties venster(taal);
    venster.show();
    EXPECT_EQ(venster.windowTitle().toStdString(),
              taal == "EN" ? "Tavo killer command line options" : "Tavo killer opstart opties");
    EXPECT_EQ(Tekst(&venster, "?CLOSE"), taal == "EN" ? "&Close" : "&Sluiten");
    for (const Label& l : labels) {
      const auto* label = Kind<QLabel>(&venster, l.naam);
      EXPECT_EQ(label->text().toStdString(), taal == "EN" ? l.en : l.nl);
      EXPECT_EQ(label->pos(), QPoint(eenheden.X(l.x), eenheden.Y(l.y))) << l.naam;
      EXPECT_EQ(label->font().pointSize(), l.punten > 0 ? l.punten : VensterFont().pointSize());
      EXPECT_EQ(label->font().bold(), l.vet) << l.naam;
      EXPECT_EQ(label->palette().color(QPalette::WindowText), l.kleur) << l.naam;
      EXPECT_TRUE(venster.rect().contains(Plek(label, &venster))) << l.naam << " is cut off";
    }
    Klik(&venster, "?CLOSE");
    EXPECT_FALSE(venster.isVisible());
  }
}

TEST(Opties, TheDesktopShowsTheWindow) {
  DesktopPlatform platform;
  std::string titel;
  EXPECT_EQ(Opent([&] { platform.ToonOpties("EN"); },
                  [&titel](QWidget* v) { titel = v->windowTitle().toStdString(); }),
            "frmOpties");
  EXPECT_EQ(titel, "Tavo killer command line options");
}

// The options window fits the screen, its close button in view. Run also at a scale of 2 on a 1280
// x 1024 screen (tests/windows/CMakeLists.txt).
TEST(Opties, FitsTheScreenWithItsCloseButtonInView) {
  const Dialoogeenheden e(VensterFont());
  for (const std::string taal : {"NL", "EN"}) {
    frmOpties venster(taal);
    venster.show();
    KeurSchermpassing(venster, QSize(e.X(367), e.Y(203)), {"?CLOSE"}, taal);
  }
}

// The main window's help button opens the help window of the language, its version corner the
// About window.
TEST(Help, OpenedFromTheMainWindow) {
  struct Geval {
    std::string taal;
    std::string help;  // empty: none opens
  };
  const std::vector<Geval> gevallen = {{"NL", "frmHelpNL"}, {"EN", "frmHelpEN"}, {"FR", ""}};
  for (const Geval& g : gevallen) {
    TijdelijkeMap map;
    Glo glo;
    glo.Taal = g.taal;
    Stores stores;
    TestPlatform platform;
    HoofdScherm venster(glo, stores, platform, Ini("Rivamo.INI", map.Pad()));
    venster.show();
    int pagina = 0;
    EXPECT_EQ(
        Opent([&] { Klik(&venster, "?HELP"); },
              [&pagina](QWidget* help) { pagina = static_cast<HelpVenster*>(help)->Pagina(); }),
        g.help);
    EXPECT_EQ(pagina, g.help.empty() ? 0 : 1);
    QWidget* regio = Kind(&venster, "?REGION1");
    EXPECT_EQ(regio->toolTip(), "Over...");
    EXPECT_TRUE(ZelfdeBeeld(regio->cursor().pixmap(), HandCursor().pixmap()));
    EXPECT_EQ(Opent([&] { QTest::mouseClick(regio, Qt::LeftButton); }), "About");
  }
}

// Every icon and the cursor are there, drawn by the project at the size they were drawn.
TEST(Pictogrammen, EveryNameIsThere) {
  for (const char* naam :
       {pictogram::kZoeken, pictogram::kOk, pictogram::kAnnuleren, pictogram::kToevoegen,
        pictogram::kVerwijderen, pictogram::kAllesVerwijderen, pictogram::kStart,
        pictogram::kInstellingen, pictogram::kSluiten, pictogram::kHelp, pictogram::kOver,
        pictogram::kProgramma}) {
    EXPECT_EQ(Icoon(naam).availableSizes(), QList<QSize>{QSize(32, 32)}) << naam;
  }
  EXPECT_EQ(HandCursor().pixmap().size(), QSize(32, 32));
  EXPECT_EQ(HandCursor().hotSpot(), QPoint(10, 3));
  EXPECT_EQ(Afbeelding(afbeelding::kRadertjes).size(), QSize(226, 136));
}

}  // namespace
}  // namespace rivamo::test
