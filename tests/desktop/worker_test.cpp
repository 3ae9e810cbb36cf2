/*
 * Runs small work functions through RunProcedure while the progress dialog is open, and checks
 * what reaches the dialog, the console and the other windows. The work runs beside the GUI thread,
 * and Run returns once the dialog is done. Anything the user does in a dialog must therefore be
 * queued before Run.
 */
#include <latch>

#include <QComboBox>
#include <QProgressBar>
#include <gmock/gmock.h>

#include <kelvarin/procedures/procedure.h>
#include <kelvarin/windows/results.h>
#include <tests/gui_support/gui_test.h>

namespace {

using namespace ombrel;
using namespace test;
using testing::EndsWith;

class Worker : public GuiTest {
 protected:
  void Run(const std::function<int()>& work) {
    RunProcedure(&form, k, "Procedure : Test", "TestThread", work);
  }

  // The flag that ended the wait becomes the status of the procedure, as if the work had noticed
  // the cancel itself.
  int AwaitCancel() {
    while (k.GetStopFlag() == kRunning) std::this_thread::yield();
    return k.GetStopFlag();
  }

  placebo& k = Kernel();
};

TEST_F(Worker, ShowsProgressAndCancelsWithoutAnErrorBox) {
  user.InDialog("Progress", [](QDialog& dialog) {
    EXPECT_EQ(Text(dialog, "label_1"), "Procedure : Test");
    // The worker sets text, 40 and 50 one after the other, so the label may pass through other
    // states first.
    EXPECT_TRUE(WaitFor([&] { return Text(dialog, "label_2") == "Status : busy  <40,0,50>"; }));
    EXPECT_EQ(Find<QProgressBar>(dialog, "progb_1").value(), 40);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(Text(dialog, "label_2"), "Process is being cancelled ...");
  });
  Run([&] {
    k.SetProcessText("busy");
    k.SetProcessFlag(40);
    k.SetOverallProgress(50);
    return AwaitCancel();
  });
  // No error box is queued, so one that appeared would fail the test.
  EXPECT_THAT(Console(), EndsWith("ERROR -1: Process cancelled by user.\n\n"));
  EXPECT_EQ(k.GetStopFlag(), kFailed);
  EXPECT_EQ(k.GetProcessText(), "-");
}

TEST_F(Worker, LateCancelNeitherHangsNorHidesAFailure) {
  for (const int status : {kOk, kSingularMatrix}) {
    // The latch keeps the work from ending before the dialog is shown. The dialog then holds the
    // GUI thread until the flag leaves kRunning, so the cancel surely comes too late.
    std::latch dialogIsOpen(1);
    user.InDialog("Progress", [&](QDialog& dialog) {
      dialogIsOpen.count_down();
      while (k.GetStopFlag() == kRunning) std::this_thread::yield();
      Click(dialog, "cb_1");
      k.SetStopFlag(kCancelRequested);
    });
    if (status != kOk) user.ExpectError("ERROR 23: Singular matrix.\n");
    Run([&] {
      dialogIsOpen.wait();
      return status;
    });
    EXPECT_EQ(k.GetStopFlag(), status == kOk ? kFinished : kFailed);
  }
}

TEST_F(Worker, FloodOfOutputHasArrivedInOrderWhenTheDialogCloses) {
  constexpr int kLines = 100'000;
  Menu("MenuCompleteDesktop");
  Run([&] {
    k.AproxSetScreen(0, 0, kLines, 1);
    for (int i = 1; i <= kLines; ++i) {
      k.printint(i);
      k.printtext("\n");
      k.SetProcessFlag(i / 1000);
      // All points lie at height 0 except the last, which goes to the top right corner of the
      // screen set above.
      k.AproxDrawPoint(i, i == kLines ? 1 : 0, 3);
      if (i % 100 != 0) continue;
      // Posts 1000 updates. The last is for i = 100000, which the cell must show in the end.
      k.guiQueue.Post([this, i] { form.ResultsWindow().SetCell(0, 0, std::to_string(i)); });
    }
    return kOk;
  });

  std::string lastLines;
  for (int i = kLines - 5000; i <= kLines; ++i) lastLines += std::to_string(i) + "\n";
  EXPECT_TRUE(Console().ends_with(lastLines));
  EXPECT_EQ(ResultsGrid().CellText(0, 0), "100000");
  const QImage plot = Find(GraphWindow(), "frame_1").grab().toImage();
  EXPECT_NE(plot.pixelColor(plot.width() - 12, 12), Qt::white);
  EXPECT_EQ(plot.pixelColor(12, 12), Qt::white);
}

TEST_F(Worker, AxisDialogAnswersEveryRequestHoweverItCloses) {
  user.InDialog("AGraphSelect", [](QDialog& dialog) {
    Find<QComboBox>(dialog, "combo_1").setCurrentText("4");
    Find<QComboBox>(dialog, "combo_2").setCurrentText("1");
    Click(dialog, "cb_1");
  });
  user.InDialog("AGraphSelect", [](QDialog& dialog) { Click(dialog, "cb_2"); });
  user.InDialog("AGraphSelect", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });

  std::vector<std::tuple<int, int, int>> answers;
  Run([&] {
    // The first dialog picks "4" and "1", which come back as the indexes 3 and 0. A cancelled one
    // yields the first two set flags, 0 and 2, or 2 twice when only that flag is left.
    int flags[] = {1, 0, 1, 1};
    TFileInfo info{.features = 4};
    TApx apx{.fi = flags};
    for (int request = 0; request < 3; ++request) {
      if (request == 2) flags[0] = flags[3] = 0;
      // The names refer to the new tuple's elements, so the call writes straight into answers.
      auto& [x, y, answer] = answers.emplace_back();
      answer = k.AproxGetViewParams(&info, &apx, x, y);
    }
    return kOk;
  });
  EXPECT_THAT(answers,
              testing::ElementsAre(std::tuple(3, 0, 0), std::tuple(0, 2, 1), std::tuple(2, 2, 1)));
}

}  // namespace
