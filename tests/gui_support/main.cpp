#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Real widgets on a screen that nobody sees. Set the variable to "xcb" to watch a test.
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KELVARIN_TEST_PLATFORM", "offscreen").toUtf8());
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
