/*
 * Tests the console window through its buttons, its text box and its status bar. The kernel's
 * print functions supply the text, and the tests start with the console cleared. Expected messages
 * and the names to choose are queued on `user` before the click that brings up the prompt.
 */
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <gmock/gmock.h>

#include <tests/gui_support/gui_test.h>

namespace {

using namespace test;
using testing::MatchesRegex;

class ConsoleLog : public GuiTest {
 protected:
  ConsoleLog() { ClearConsole(); }

  std::string Status() {
    return Find<QStatusBar>(ConsoleWindow(), "statusBar").currentMessage().toStdString();
  }
};

TEST_F(ConsoleLog, IsSavedAndLoadedAtTheCaret) {
  const DecimalComma locale;
  user.ExpectError("Nothing to save.");
  Click(ConsoleWindow(), "cb_s");

  Kernel().printdouble(0.5);
  Kernel().printtext("\nž");
  EXPECT_EQ(Status(), "Lines 2  Chars 6  / Buffer 0%");
  user.Choose("log");
  Click(ConsoleWindow(), "cb_s");
  // Saving adds the extension .txt to the chosen name and a line end to the last line.
  EXPECT_EQ(ReadFile("log.txt"), "0.5\nž\n");
  // A text that ends in a line end has an empty last line, and that is a line of the file too.
  Kernel().printtext("\n");
  user.Choose("ends.txt");
  Click(ConsoleWindow(), "cb_s");
  EXPECT_EQ(ReadFile("ends.txt"), "0.5\nž\n\n");

  // With the caret at the start, the loaded lines land before the old text, their CR LF turned
  // into a plain line end.
  Find<QPlainTextEdit>(ConsoleWindow(), "textb_1").moveCursor(QTextCursor::Start);
  user.Choose(WriteFile("other.txt", "a\r\nb\n"));
  Click(ConsoleWindow(), "cb_l");
  Kernel().MoveConsoleCaretToEnd();
  Click(ConsoleWindow(), "cb_2");
  EXPECT_THAT(Console(), MatchesRegex("a\nb\n0.5\nž\n\n------ User Reminder Line ---- "
                                      "[0-9]{2}:[0-9]{2}:[0-9]{2} ---- "
                                      "[1-9][0-9]?\\.[1-9][0-9]?\\.[0-9]{4} ----\n"));
}

TEST_F(ConsoleLog, FailuresAreReportedAndLoseNothing) {
  Kernel().printtext("longer than the disk");
  user.Choose("missing.txt");
  user.ExpectError("Error Reading Text File");
  Click(ConsoleWindow(), "cb_l");

  user.Choose(WriteFile("log.txt", "old"));
  user.ExpectOverwriteQuestion(gui::Answer::kYes);
  user.ExpectError("Error saving file.");
  // The text has 20 characters and cannot be stored now; the old content must survive although
  // overwriting was agreed to.
  const FullDisk disk(5);
  Click(ConsoleWindow(), "cb_s");
  EXPECT_EQ(ReadFile("log.txt"), "old");
}

TEST_F(ConsoleLog, OutputDoesNotReplaceASelection) {
  Kernel().printtext("selected to be copied\n");
  Find<QPlainTextEdit>(ConsoleWindow(), "textb_1").selectAll();
  Kernel().printtext("more\n");
  EXPECT_EQ(Console(), "selected to be copied\nmore\n");
}

TEST_F(ConsoleLog, KeepsItsEndInViewWhenResizedUnlessScrolledBack) {
  const auto resizeTo = [this](int height) {
    ConsoleWindow().resize(400, height);
    Settle();
  };
  QScrollBar& bar = *Find<QPlainTextEdit>(ConsoleWindow(), "textb_1").verticalScrollBar();
  Menu("MenuConsole");
  resizeTo(500);
  Kernel().printtext(std::string(200, '\n'));
  resizeTo(300);
  // A lower window shows fewer lines, so the maximum has grown and the value must have followed
  // it.
  EXPECT_EQ(bar.value(), bar.maximum());

  bar.setValue(10);
  resizeTo(400);
  EXPECT_EQ(bar.value(), 10);
}

TEST_F(ConsoleLog, DropsItsOldestTextAtNinetyPercent) {
  // These 58981 characters still show 89%; the next one makes the console drop the 6000 letters a
  // and put a notice in their place.
  Kernel().printtext(std::string(6000, 'a') + std::string(52981, 'b'));
  EXPECT_EQ(Status(), "Lines 1  Chars 58981  / Buffer 89%");
  Kernel().printtext("c");
  EXPECT_TRUE(Console() ==
              "Previous text deleted due to lack of memory.\n" + std::string(52981, 'b') + "c");
}

}  // namespace
