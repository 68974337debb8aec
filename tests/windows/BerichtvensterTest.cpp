/*
 * Tests the message box built from a caption, a text, an icon, a "|"-separated button list and a
 * default-button number. MaakBericht only builds the box, for inspection. ToonBericht shows it
 * modally and returns the number of the button that closed it. BijModaal queues the action to run
 * on the modal box before ToonBericht blocks.
 */
#include "windows/Berichtvenster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

#include "Vensterhulp.h"
#include "platform/Teksten.h"

namespace rivamo::test {
namespace {

TEST(Berichtvenster, CaptionIconButtonsAndLineBreaks) {
  // "||" becomes a blank line, and the buttons are split on "|" with the spaces around them
  // dropped. The 2 makes the second button, "knop2", the default.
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

// A message box says what its OK button does, after the text.
TEST(Berichtvenster, SaysWhatTheButtonDoes) {
  const auto box = MaakBericht(BerichtNL(teksten::kStoreOpenen, {"/w/Rivamo.tmp", "geen toegang"}));
  EXPECT_EQ(box->text(),
            "Bestand (/w/Rivamo.tmp) kon niet worden geopend.  Fout: geen toegang.  Press OK to "
            "end this application");
}

// A path longer than a line is broken, after a folder where it can, and shown whole.
TEST(Berichtvenster, ALongPathIsShownWhole) {
  // The path is 8 + 150 + 1 + 200 + 4 = 363 characters, far wider than one line of the label.
  const std::string pad = "/routes/" + std::string(150, 'a') + "/" + std::string(200, 'b') + ".gpx";
  const auto box = MaakBericht({"FOUT", "De conversie is niet gelukt.||Bestand: " + pad});
  // The box is shown so the label is laid out and its contentsRect width is the one the breaks
  // were fitted to.
  box->show();
  const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(label, nullptr);
  // With the newlines removed the text is exact, so wrapping only inserts line breaks and drops no
  // character.
  EXPECT_EQ(label->text().remove('\n').toStdString(),
            "De conversie is niet gelukt.Bestand: " + pad);
  EXPECT_TRUE(label->text().contains("/\n" + QString(10, 'b')));
  for (const QString& regel : label->text().split('\n')) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(regel), label->contentsRect().width())
        << regel.toStdString();
  }
  EXPECT_TRUE(box->rect().contains(label->geometry()));
}

TEST(Berichtvenster, ReturnsTheNumberOfTheButtonPressed) {
  for (const int knop : {1, 2}) {
    BijModaal([knop](QWidget* box) {
      QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("knop%1").arg(knop)),
                        Qt::LeftButton);
    });
    // The returned value is the 1-based position of the pressed button in the list.
    EXPECT_EQ(ToonBericht({"Let Op!", "a", Pictogram::Uitroepteken, "&Ja|&Nee", 2}), knop);
  }
}

// Esc, the close box and Alt+F4 answer a question "no"; a message of one button they close.
TEST(Berichtvenster, EscapeAndTheCloseBoxAnswerNo) {
  const std::vector<std::function<void(QWidget*)>> manieren = {
      [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
      [](QWidget* box) { box->close(); },
  };
  for (const auto& manier : manieren) {
    BijModaal(manier);
    // The default here is button 1, yet the answer is still 2, so Esc and closing choose the last
    // button, not the default.
    EXPECT_EQ(ToonBericht({"Let Op!", "a", Pictogram::Uitroepteken, "&Ja|&Nee", 1}), 2);
    BijModaal(manier);
    EXPECT_EQ(ToonBericht({"FOUT", "a"}), 1);
  }
}

}  // namespace
}  // namespace rivamo::test
