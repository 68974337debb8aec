#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <memory>

namespace {

// The application is made when the tests run, not when they are only listed.
class QtOmgeving : public ::testing::Environment {
 public:
  void SetUp() override {
#ifdef RIVAMO_LETTERTYPEN
    qputenv("QT_QPA_FONTDIR", RIVAMO_LETTERTYPEN);
#endif
    app_ = std::make_unique<QApplication>(argc_, argv_);
#ifdef _WIN32
    // The help pictures the program shows are drawn on Linux, whose font settings hint glyphs
    // only vertically; the offscreen platform under Wine hints them fully, a few per cent wider.
    // The tests draw theirs as Linux does, to compare them with the program's.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
#endif
  }
  void TearDown() override {
    app_.reset();
  }

 private:
  int argc_ = 1;
  char naam_[16] = "windows_test";
  char* argv_[2] = {naam_, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtOmgeving);
  return RUN_ALL_TESTS();
}
