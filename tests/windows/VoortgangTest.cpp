/*
 * Tests the progress and status windows that stage work opens: their texts in both languages,
 * Cancel, empty input, where and when they appear, and errors thrown from their work. The tests
 * use helpers from Vensterhulp.h. ProefPlatform records messages instead of showing them and shows
 * stage windows at once. Hooks such as bijVoortgang, bijStatus and naBatch let a test read a
 * window or press its Cancel button while the work is still running. The passes defined here stand
 * in for real work with a set number of records.
 */
#include "windows/Voortgangsvenster.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <set>
#include <stdexcept>
#include <thread>

#include "Vensterhulp.h"
#include "engine/run/Converteren.h"
#include "shell/Ini.h"
#include "windows/HoofdScherm.h"
#include "windows/Statusvenster.h"

namespace rivamo::test {
namespace {

// A route of `n` shaping points between two waypoints, lines ended by CR LF.
std::string Route(int n) {
  // The header has two waypoints, Begin and Eind, and opens a route named Lang.
  std::string gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n"
      "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\" version=\"1.1\">\r\n"
      "  <wpt lat=\"52.1\" lon=\"5.1\">\r\n    <name>Begin</name>\r\n  </wpt>\r\n"
      "  <wpt lat=\"52.9\" lon=\"5.9\">\r\n    <name>Eind</name>\r\n  </wpt>\r\n"
      "  <rte>\r\n    <name>Lang</name>\r\n";
  // i runs from 0 to n+1, which gives n+2 route points; for n = 2 they are Begin, Via 1, Via 2 and
  // Eind, each with one gpxx:rpt shaping point.
  for (int i = 0; i <= n + 1; ++i) {
    const std::string naam = i == 0 ? "Begin" : i == n + 1 ? "Eind" : "Via " + std::to_string(i);
    gpx += "    <rtept lat=\"52." + std::to_string(i) + "\" lon=\"5.1\">\r\n      <name>" + naam +
           "</name>\r\n      <extensions>\r\n        <gpxx:RoutePointExtension>\r\n"
           "          <gpxx:rpt lat=\"52.1\" lon=\"5." +
           std::to_string(i) +
           "\"/>\r\n        </gpxx:RoutePointExtension>\r\n      </extensions>\r\n"
           "    </rtept>\r\n";
  }
  return gpx + "  </rte>\r\n</gpx>\r\n";
}

// The four texts of one progress window: title, stage line, percentage and Cancel button.
struct Venster {
  std::string titel, regel, percentage, annuleren;
  // The equality operator and the printer let gtest compare whole vectors of windows and print any
  // that differ.
  bool operator==(const Venster& ander) const {
    return titel == ander.titel && regel == ander.regel && percentage == ander.percentage &&
           annuleren == ander.annuleren;
  }
};

std::ostream& operator<<(std::ostream& uit, const Venster& v) {
  return uit << v.titel << "|" << v.regel << "|" << v.percentage << "|" << v.annuleren;
}

TEST(Voortgangsvenster, ListRunShowsEachStageWithItsFileNumberInBothLanguages) {
  // The Dutch stage text is written as UTF-8 bytes, so it matches what toStdString returns.
  const std::string kopieren = "Kopi\xC3\xABren route";
  struct Taal {
    std::string taal;
    std::string status;
    std::vector<Venster> tweede;  // the windows of the second file
  };
  // The expected texts of the second of three files, with one entry for each of its four stages.
  const std::vector<Taal> talen = {
      {"NL",
       "Bepalen GPX indeling",
       {{"Voortgang...", "Inlezen gpx (bestand 2 van 3)", "0% Verwerkt", "&Annuleren"},
        {"Voortgang...", "Filteren Waypoints (bestand 2 van 3)", "0%", "&Annuleren"},
        {"Voortgang...", kopieren + " (bestand 2 van 3)", "0%", "&Annuleren"},
        {"Voortgang...", "Aanmaken bestand (bestand 2 van 3)", "0%", "&Annuleren"}}},
      {"EN",
       "determine gpx format",
       {{"Progress...", "Reading gpx (file 2 of 3)", "0%", "&Cancel"},
        {"Progress...", "Filtering Waypoints (file 2 of 3)", "0%", "&Cancel"},
        {"Progress...", "Copy route (file 2 of 3)", "0%", "&Cancel"},
        {"Progress...", "Writing file (file 2 of 3)", "0%", "&Cancel"}}},
  };
  for (const Taal& taal : talen) {
    TijdelijkeMap map;
    Glo glo;
    glo.Taal = taal.taal;
    glo.BeideRoutes = 1;
    glo.AantalBestanden = 2;
    glo.LaatsteMap = map.Pad().string();
    Stores stores;
    stores.WerkBestand = map.Pad("Rivamo.tmp");
    // Three copies of the same example route, so the run handles three files.
    for (const char* naam : {"a.gpx", "b.gpx", "c.gpx"}) {
      stores.extraBestanden.Voegtoe(Voorbeeld(map, naam));
    }
    ProefPlatform platform;
    std::vector<Venster> gezien;
    std::vector<std::string> statussen;
    // Called with each progress window the run opens; it stores the window's four texts in order.
    platform.bijVoortgang = [&gezien](Voortgangsvenster& v) {
      gezien.push_back({v.windowTitle().toStdString(), Tekst(&v, "?PROGRESS:USERSTRING"),
                        Tekst(&v, "?PROGRESS:PCTTEXT"), Tekst(&v, "?PROGRESS:CANCEL")});
    };
    platform.bijStatus = [&statussen](Statusvenster& v) {
      statussen.push_back(Tekst(&v, "?LOC:TEKST"));
    };
    HoofdScherm hoofdscherm(glo, stores, platform, Ini("Rivamo.INI", map.Pad()));
    hoofdscherm.show();
    // The checks below expect the whole run to have finished by the time the click returns.
    Klik(&hoofdscherm, "?START");

    EXPECT_EQ(statussen, std::vector<std::string>(3, taal.status));
    // Twelve windows means four stages for each of the three files. Entries 4 to 7 belong to the
    // second file, 0 is the first stage of file 1 and 11 is the last stage of file 3.
    ASSERT_EQ(gezien.size(), 12u);
    EXPECT_EQ(std::vector<Venster>(gezien.begin() + 4, gezien.begin() + 8), taal.tweede);
    EXPECT_NE(gezien[0].regel.find(taal.taal == "EN" ? "(file 1 of 3)" : "(bestand 1 van 3)"),
              std::string::npos);
    EXPECT_NE(gezien[11].regel.find(taal.taal == "EN" ? "(file 3 of 3)" : "(bestand 3 van 3)"),
              std::string::npos);
    const std::string a = LeesBestand(map / "a Rivamoged.gpx");
    EXPECT_FALSE(a.empty());
    // a.gpx and c.gpx came from the same example, so their outputs must be byte for byte the same.
    EXPECT_EQ(LeesBestand(map / "c Rivamoged.gpx"), a);
    // No recorded message means no file was reported as failed.
    EXPECT_TRUE(platform.berichten.empty());
  }
}

// Converts `bron` in window form, pressing Cancel after the first batch of the pass whose stage
// line is `regel`; a cancelled writer is told in a message.
std::string Converteer(const TijdelijkeMap& map, const std::string& bron, const std::string& regel,
                       bool* geannuleerd, Uitkomst verwacht = Uitkomst::Geconverteerd) {
  Glo glo;
  glo.Import = bron;
  glo.Export = map.Pad("uit.gpx");
  glo.LaatsteMap = map.Pad().string();
  Stores stores;
  stores.WerkBestand = map.Pad("Rivamo.tmp");
  ProefPlatform platform;
  // Only the pass whose stage line equals `regel` is cancelled. The first call in the cancel test
  // passes an empty line and expects nothing to be cancelled.
  platform.bijVoortgang = [&](Voortgangsvenster& v) {
    if (Tekst(&v, "?PROGRESS:USERSTRING") != regel) {
      return;
    }
    // A batch of at most ten records makes naBatch run early in a 302-point route, while records
    // are still left.
    v.grootsteBatch = 10;
    // Presses Cancel after a batch, then records whether the window took the press.
    v.naBatch = [&](Voortgangsvenster& venster) {
      Klik(&venster, "?PROGRESS:CANCEL");
      *geannuleerd = venster.Geannuleerd();
    };
  };
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster), verwacht);
  std::vector<std::string> titels;
  for (const Bericht& bericht : platform.berichten) {
    titels.push_back(bericht.Titel);
  }
  // A cancelled run must give exactly one message, titled "Geannuleerd"; a finished conversion
  // gives none.
  EXPECT_EQ(titels, verwacht == Uitkomst::Geannuleerd ? std::vector<std::string>{"Geannuleerd"}
                                                      : std::vector<std::string>{});
  // Returns whatever uit.gpx holds after the run, finished or not.
  return LeesBestand(map / "uit.gpx");
}

TEST(Voortgangsvenster, CancelInAStageEndsTheRunAndKeepsTheLastFile) {
  TijdelijkeMap map;
  SchrijfBestand(map / "lang.gpx", Route(300));
  bool geannuleerd = false;
  // The uncancelled run writes the reference output that the cancelled runs are compared with.
  const std::string heel = Converteer(map, map.Pad("lang.gpx"), "", &geannuleerd);
  ASSERT_FALSE(geannuleerd);
  ASSERT_GT(heel.size(), 1000u);

  // Cancelled while writing: the file of the last run stays as it was.
  const std::string deel =
      Converteer(map, map.Pad("lang.gpx"), "Aanmaken bestand", &geannuleerd, Uitkomst::Geannuleerd);
  EXPECT_TRUE(geannuleerd);
  // The cancelled write left the earlier uit.gpx unchanged.
  EXPECT_EQ(deel, heel);

  // Cancelled while filtering: a cancel too, the file of the last run untouched.
  geannuleerd = false;
  const std::string gefilterd = Converteer(map, map.Pad("lang.gpx"), "Filteren Waypoints",
                                           &geannuleerd, Uitkomst::Geannuleerd);
  EXPECT_TRUE(geannuleerd);
  EXPECT_EQ(gefilterd, heel);
}

TEST(Voortgangsvenster, EmptyInputReportsNoRecords) {
  TijdelijkeMap map;
  // A file of zero bytes.
  SchrijfBestand(map / "leeg.gpx", "");
  Glo glo;
  glo.Import = map.Pad("leeg.gpx");
  glo.Export = map.Pad("uit.gpx");
  glo.LaatsteMap = map.Pad().string();
  Stores stores;
  stores.WerkBestand = map.Pad("Rivamo.tmp");
  ProefPlatform platform;
  EXPECT_EQ(Converteren(glo, stores, platform, Vorm::Venster), Uitkomst::Mislukt);
  // The empty input gives two messages in Dutch: first "Geen records", then a "FOUT" message.
  ASSERT_EQ(platform.berichten.size(), 2u);
  EXPECT_EQ(platform.berichten[0].Titel, "Geen records");
  EXPECT_EQ(platform.berichten[0].Tekst, "Er zijn geen records beschikbaar om te verwerken.");
  EXPECT_EQ(platform.berichten[1].Titel, "FOUT");
}

// Which objects have had a paint event while it lives.
class Getekend : public QObject {
 public:
  // Watching the whole application catches paint events for every object, stage windows included.
  Getekend() { QCoreApplication::instance()->installEventFilter(this); }
  bool Is(const QObject* object) const { return objecten_.count(object) > 0; }

 protected:
  // Returning false lets every event still reach its target; the filter only notes which objects
  // were painted.
  bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
    if (gebeurtenis->type() == QEvent::Paint) {
      objecten_.insert(object);
    }
    return false;
  }

 private:
  std::set<const QObject*> objecten_;
};

// A pass of one record whose step runs `stap` first.
struct EenRecord : Pass {
  explicit EenRecord(std::function<void()> bijStap) : stap(std::move(bijStap)) {}
  // The first call runs `stap` and counts the record; every later call returns Einde.
  Stap Volgende() override {
    if (gedaan == 1) {
      return Stap::Einde;
    }
    stap();
    gedaan = 1;
    return Stap::Verder;
  }
  std::uint64_t Totaal() const override { return 1; }
  std::uint64_t Gedaan() const override { return gedaan; }
  std::function<void()> stap;
  std::uint64_t gedaan = 0;
};

// Neither an empty outline while the work runs nor a window somewhere else on the screen.
TEST(Voortgangsvenster, StageWindowsAreDrawnOverTheWindowBeneathBeforeTheirWorkStarts) {
  // Off the screen's centre, where a window without a parent would open.
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog onder;
  // Places the window at the top left of the screen at three quarters of its size, so its centre
  // is not the screen's centre.
  onder.setGeometry(scherm.x(), scherm.y(), scherm.width() * 3 / 4, scherm.height() * 3 / 4);
  // Modal while it shows, as the main window is.
  onder.setModal(true);
  onder.show();
  ProefPlatform platform;
  const Getekend getekend;
  int gezien = 0;
  // Runs inside each window's work. The active modal widget must be the stage window, already
  // painted, parented to `onder` and centred on it within two pixels.
  const auto bijWerk = [&] {
    QWidget* venster = QApplication::activeModalWidget();
    ASSERT_NE(venster, &onder);
    EXPECT_TRUE(getekend.Is(venster));
    EXPECT_EQ(venster->parentWidget(), &onder);
    const QPoint verschil = venster->frameGeometry().center() - onder.frameGeometry().center();
    EXPECT_LE(verschil.manhattanLength(), 2) << verschil.x() << "," << verschil.y();
    ++gezien;
  };
  EenRecord pass(bijWerk);
  // Two calls, one for a progress window and one for a status window; gezien reaching 2 shows both
  // ran their work.
  platform.DraaiPass(pass, {"Voortgang...", "0% Verwerkt", "Inlezen gpx", "&Annuleren"});
  platform.ToonStatus("Bepalen GPX indeling", bijWerk);
  EXPECT_EQ(gezien, 2);
}

// A stage's window appears only when its work lasts: a short one is done before it would show,
// a long one shows it while it works.
TEST(Voortgangsvenster, AWindowAppearsOnlyForWorkThatLasts) {
  struct Geval {
    std::chrono::milliseconds toonNa;
    int records;  // each takes a millisecond at least
    bool getoond;
  };
  // One record within 60 s must stay hidden. 300 records of at least 1 ms each take at least 300
  // ms, well past the 20 ms delay, so that window must show.
  const std::vector<Geval> gevallen = {
      {std::chrono::seconds(60), 1, false},
      {std::chrono::milliseconds(20), 300, true},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.records);
    DesktopPlatform platform;
    platform.toonNa = geval.toonNa;
    const Getekend getekend;
    struct Traag : Pass {
      explicit Traag(int n) : totaal(n) {}
      Stap Volgende() override {
        if (gedaan == totaal) {
          return Stap::Einde;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++gedaan;
        return Stap::Verder;
      }
      std::uint64_t Totaal() const override { return totaal; }
      std::uint64_t Gedaan() const override { return gedaan; }
      std::uint64_t totaal;
      std::uint64_t gedaan = 0;
    } pass(geval.records);
    bool voortgangGezien = false;
    platform.bijVoortgang = [&](Voortgangsvenster& v) {
      v.naBatch = [&](Voortgangsvenster& venster) {
        // Once any batch has seen the window visible, the flag stays true.
        voortgangGezien = voortgangGezien || venster.isVisible();
      };
    };
    platform.DraaiPass(pass, {"Voortgang...", "0% Verwerkt", "Inlezen gpx", "&Annuleren"});
    // The pass runs to its end whether or not the window showed.
    EXPECT_EQ(pass.gedaan, pass.totaal);
    EXPECT_EQ(voortgangGezien, geval.getoond);

    // Whether the status window was drawn before it closed tells whether it showed.
    bool statusGezien = false;
    // The window was painted only if it was shown, so the check is made just as the window is
    // destroyed.
    platform.bijStatus = [&](Statusvenster& v) {
      QObject::connect(&v, &QObject::destroyed,
                       [&getekend, &statusGezien, &v] { statusGezien = getekend.Is(&v); });
    };
    platform.ToonStatus("Bepalen GPX indeling", [&] {
      // Sleeps 1 ms in the first case and 300 ms in the second, measured against the same toonNa.
      std::this_thread::sleep_for(std::chrono::milliseconds(geval.records));
    });
    EXPECT_EQ(statusGezien, geval.getoond);
  }
}

// What the work of a status window threw on its thread is thrown again after it.
TEST(Voortgangsvenster, WhatTheStatusWorkThrowsIsThrownAfterIt) {
  DesktopPlatform platform;
  // The exception thrown by the status work reaches the caller of ToonStatus as the same type.
  EXPECT_THROW(platform.ToonStatus("x", [] { throw std::runtime_error("kapot"); }),
               std::runtime_error);
}

TEST(Voortgangsvenster, WhatAStepThrowsIsThrownAfterTheWindowClosed) {
  struct Fout : Pass {
    // Throws on the very first step, before any record is done.
    Stap Volgende() override { throw std::runtime_error("kapot"); }
    std::uint64_t Totaal() const override { return 1; }
    std::uint64_t Gedaan() const override { return 0; }
  } pass;
  ProefPlatform platform;
  Voortgangsvenster venster(pass, {"Voortgang...", "0%", "", "&Annuleren"});
  EXPECT_THROW(venster.Draai(), std::runtime_error);
  // The window is hidden again once the exception leaves Draai.
  EXPECT_FALSE(venster.isVisible());
}

}  // namespace
}  // namespace rivamo::test
