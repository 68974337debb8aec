#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// The application is made when the tests run, not when they are only listed.
class QtOmgeving : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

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
