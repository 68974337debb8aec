#include "windows/Berichtvenster.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "Vensterhulp.h"

namespace rivamo::test {
namespace {

TEST(Berichtvenster, CaptionIconButtonsAndLineBreaks) {
  const auto box = MaakBericht({"Question", "File already exists...||/a b.gpx||Overwrite?",
                                Pictogram::Uitroepteken, "&Yes | &No", 2});
  EXPECT_EQ(box->windowTitle(), "Question");
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  EXPECT_EQ(box->text(), "File already exists...\n\n/a b.gpx\n\nOverwrite?");
  const QList<QAbstractButton*> knoppen = box->buttons();
  ASSERT_EQ(knoppen.size(), 2);
  EXPECT_EQ(box->findChild<QPushButton*>("knop1")->text(), "&Yes");
  EXPECT_EQ(box->findChild<QPushButton*>("knop2")->text(), "&No");
  EXPECT_EQ(box->defaultButton(), box->findChild<QPushButton*>("knop2"));
  EXPECT_EQ(MaakBericht({"FOUT", "x", Pictogram::Geen, "&OK", 1})->icon(), QMessageBox::NoIcon);
}

TEST(Berichtvenster, ReturnsTheNumberOfTheButtonPressed) {
  for (const int knop : {1, 2}) {
    BijModaal([knop](QWidget* box) {
      QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("knop%1").arg(knop)),
                        Qt::LeftButton);
    });
    EXPECT_EQ(ToonBericht({"Let Op!", "a", Pictogram::Uitroepteken, "&Ja|&Nee", 2}), knop);
  }
}

}  // namespace
}  // namespace rivamo::test
