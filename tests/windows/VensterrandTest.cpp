#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <memory>

#include "Vensterhulp.h"
#include "shell/Ini.h"
#include "windows/About.h"
#include "windows/Berichtvenster.h"
#include "windows/GeefNaam.h"
#include "windows/HoofdScherm.h"
#include "windows/KiesTaal.h"
#include "windows/Pictogrammen.h"
#include "windows/Statusvenster.h"
#include "windows/Toolkittaal.h"
#include "windows/Voortgangsvenster.h"
#include "windows/frmHelpEN.h"
#include "windows/frmHelpNL.h"
#include "windows/frmInstellingen.h"
#include "windows/frmOpties.h"

namespace rivamo::test {
namespace {

// A pass over `totaal` records that does nothing with them.
struct Leeg : Pass {
  explicit Leeg(std::uint64_t n) : totaal(n) {}
  Stap Volgende() override { return gedaan < totaal ? (++gedaan, Stap::Verder) : Stap::Einde; }
  std::uint64_t Totaal() const override { return totaal; }
  std::uint64_t Gedaan() const override { return gedaan; }
  std::uint64_t totaal;
  std::uint64_t gedaan = 0;
};

QImage Beeld(const QIcon& icoon) {
  return icoon.pixmap(32, 32).toImage();
}

// Title-bar buttons: a close box only where closing does something, a minimise button only on
// the main window, never a maximise button (every window has a fixed size) or a help button.
TEST(Vensterrand, EveryWindowHasTheProgramIconAndOnlyTitleButtonsThatWork) {
  TijdelijkeMap map;
  Glo glo;
  glo.LaatsteMap = map.Pad().string();
  Stores stores;
  stores.WerkBestand = map.Pad("Rivamo.tmp");
  DesktopPlatform platform;
  Leeg pass(1);
  struct Geval {
    const char* naam;
    std::function<std::unique_ptr<QWidget>()> maak;
    bool sluiten;
    bool minimaliseren;
  };
  const std::vector<Geval> gevallen = {
      {"HoofdScherm",
       [&] {
         return std::make_unique<HoofdScherm>(glo, stores, platform, Ini("Rivamo.INI", map.Pad()));
       },
       true, true},
      {"frmInstellingen", [&] { return std::make_unique<frmInstellingen>(glo, platform); }, false,
       false},
      {"KiesTaal", [] { return std::make_unique<KiesTaal>(); }, false, false},
      // Its close box is Cancel: the file is skipped.
      {"GeefNaam", [] { return std::make_unique<GeefNaam>("NL"); }, true, false},
      {"frmOpties", [] { return std::make_unique<frmOpties>("EN"); }, false, false},
      {"About", [] { return std::make_unique<About>("NL"); }, false, false},
      {"frmHelpNL", [] { return std::make_unique<frmHelpNL>("NL"); }, false, false},
      {"frmHelpEN", [] { return std::make_unique<frmHelpEN>("EN"); }, false, false},
      // Its close box is Cancel.
      {"Voortgangsvenster",
       [&] {
         return std::make_unique<Voortgangsvenster>(
             pass, PassTeksten{"Voortgang...", "0%", "Inlezen gpx", "&Annuleren"});
       },
       true, false},
      // Its work runs while it shows: nothing would answer a close box.
      {"Statusvenster", [] { return std::make_unique<Statusvenster>("Bepalen GPX indeling"); },
       false, false},
      // The close box presses the one button.
      {"message, one button",
       [] {
         return MaakBericht({"FOUT", "x"});
       },
       true, false},
      // The close box gives the last answer, "no".
      {"message, two buttons",
       [] {
         return MaakBericht({"Let Op!", "x", Pictogram::Uitroepteken, "&Ja|&Nee", 2});
       },
       true, false},
  };
  const QImage programma = Beeld(Icoon(pictogram::kProgramma));
  ASSERT_FALSE(programma.isNull());
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    const std::unique_ptr<QWidget> venster = geval.maak();
    EXPECT_TRUE(Beeld(venster->windowIcon()) == programma);
    const Qt::WindowFlags vlaggen = venster->windowFlags();
    EXPECT_EQ(vlaggen.testFlag(Qt::WindowCloseButtonHint), geval.sluiten);
    EXPECT_EQ(vlaggen.testFlag(Qt::WindowMinimizeButtonHint), geval.minimaliseren);
    EXPECT_FALSE(vlaggen.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(vlaggen.testFlag(Qt::WindowContextHelpButtonHint));
    if (geval.sluiten) {
      venster->show();
      EXPECT_TRUE(venster->close());
      EXPECT_FALSE(venster->isVisible());
    }
  }
}

// After a message or a stage window the keyboard goes on where it was, without a click.
TEST(Vensterrand, TheWindowBeneathIsActiveAgainWithItsFocusWhereItWas) {
  DesktopPlatform platform;
  Leeg pass(3);
  const std::vector<std::pair<const char*, std::function<void()>>> vensters = {
      {"message",
       [&] {
         BijModaal([](QWidget* box) { Klik(box, "knop1"); });
         EXPECT_EQ(platform.Toon({"FOUT", "Bestand: /a.gpx||is al geselecteerd."}), 1);
       }},
      {"progress",
       [&] {
         platform.DraaiPass(pass, {"Voortgang...", "0%", "Inlezen gpx", "&Annuleren"});
       }},
      {"status", [&] { platform.ToonStatus("Bepalen GPX indeling", [] {}); }},
  };
  for (const auto& [naam, toon] : vensters) {
    SCOPED_TRACE(naam);
    // Modal while it shows, as the main window is.
    QDialog onder;
    onder.setModal(true);
    new QLineEdit(&onder);
    auto* tweede = new QLineEdit(&onder);
    tweede->move(0, 30);
    ASSERT_TRUE(Actief(onder));
    tweede->setFocus();
    toon();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &onder);
    EXPECT_EQ(QApplication::focusWidget(), tweede);
  }
}

// The file dialog's own label and button, as a user meets them.
std::string Bestandsdialoog() {
  QFileDialog dialoog;
  dialoog.setOption(QFileDialog::DontUseNativeDialog);
  const auto* zoekIn = dialoog.findChild<QLabel*>("lookInLabel");
  const auto* knoppen = dialoog.findChild<QDialogButtonBox*>("buttonBox");
  if (zoekIn == nullptr || knoppen == nullptr ||
      knoppen->button(QDialogButtonBox::Open) == nullptr) {
    ADD_FAILURE() << "the file dialog is built otherwise";
    return {};
  }
  return (zoekIn->text() + "|" + knoppen->button(QDialogButtonBox::Open)->text()).toStdString();
}

TEST(Vensterrand, TheToolkitsOwnWordsAreInTheProgramsLanguage) {
  const std::string engels = "Look in:|&Open";
  const std::string nederlands = "Zoeken in:|&Openen";
  const char* zonder = "Qt's Dutch words come with Debian's qt6-translations-l10n";
  // Any window made before may have set them.
  ZetToolkitTaal("EN");
  ASSERT_EQ(Bestandsdialoog(), engels);
  ZetToolkitTaal("NL");
  EXPECT_EQ(Bestandsdialoog(), nederlands) << zonder;
  ZetToolkitTaal("EN");
  EXPECT_EQ(Bestandsdialoog(), engels);

  // Before the main window: the language question of the first start and the name window of a
  // command-line run set them too.
  DesktopPlatform platform;
  BijModaal([](QWidget* venster) { Klik(venster, "?OK"); });
  EXPECT_EQ(platform.KiesTaal(), "NL");
  EXPECT_EQ(Bestandsdialoog(), nederlands) << zonder;
  BijModaal([](QWidget* venster) {
    // The name window starts with the name offered.
    EXPECT_EQ(Kind<QLineEdit>(venster, "?LOC:NAAM")->text().toStdString(), "route Rivamoged_1");
    Kind<QLineEdit>(venster, "?LOC:NAAM")->setText("route");
    Klik(venster, "?OK");
  });
  EXPECT_EQ(platform.GeefNaam("EN", "route Rivamoged_1"), "route.gpx");
  EXPECT_EQ(Bestandsdialoog(), engels);
}

}  // namespace
}  // namespace rivamo::test
