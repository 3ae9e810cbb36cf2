/*
 * Tests the main window as a user meets it: through its menu, its labels, its dialogs and the
 * windows that belong to it. Several tests write a small data file, open it, estimate a model and
 * compare labels, console text and the kernel's data. Answers to prompts and work in modal dialogs
 * are queued on `user` before the command that needs them. The process also gets its own time(),
 * driven by the shared `shownTime`, so that the calendar can move while a file dialog is open.
 */
#include <atomic>
#include <ctime>
#include <filesystem>

#include <QScreen>
#include <gmock/gmock.h>

#include <kelvarin/desktop.h>
#include <platform/gui/grid.h>
#include <tests/gui_support/gui_test.h>

namespace {

/// When not 0, the time that the calendar clock shows.
std::atomic<std::time_t> shownTime = 0;

}  // namespace

// Takes the place of the C library's function, so that a test can set the calendar clock.
extern "C" [[gnu::visibility("default")]] std::time_t time(std::time_t* out) noexcept {
  std::time_t now = shownTime;
  if (now == 0) {
    timespec real{};
    // Calling time() here would just come back to this function.
    clock_gettime(CLOCK_REALTIME, &real);
    now = real.tv_sec;
  }
  if (out != nullptr) *out = now;
  return now;
}

namespace {

using namespace test;
using gui::Answer;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Sets the calendar clock for its lifetime.
class ShownTime {
 public:
  // A time of 0 cannot be shown, as it stands for the real clock. Two of these objects must not
  // overlap, since the destructor returns to the real clock and not to an earlier setting.
  explicit ShownTime(std::time_t time) { shownTime = time; }
  ShownTime(const ShownTime&) = delete;
  ShownTime& operator=(const ShownTime&) = delete;
  ~ShownTime() { shownTime = 0; }

  void Advance(std::time_t seconds) { shownTime += seconds; }
  // std::ctime ends its text with a line end, which the callers count on when they join it to what
  // follows.
  std::string CtimeText() const {
    const std::time_t now = shownTime;
    return std::ctime(&now);
  }
};

class MainWindow : public GuiTest {
 protected:
  void ExpectQuestion(const std::string& document, Answer answer) {
    user.Expect("Exit", document + " was not saved. Should it be saved now ?", answer);
  }

  // Two classes of 2 and 3 patterns with one feature: 1 and 2, then 3, 4 and 6, so the first mean
  // is 1.5.
  const std::string smallData = "#datafile\n#title Small\n#features 1\n#classes 2 2,3\n1 2 3 4 6\n";
};

TEST_F(MainWindow, StartsAloneAndEndsWithoutQuestions) {
  EXPECT_EQ(Console(), "Kelvarin (kernel w32.0.50e) started on <date>\n\n");
  EXPECT_EQ(Text(form, "label_DST"), "DST:");
  EXPECT_FALSE(ConsoleWindow().isVisible() || ResultsWindow().isVisible() ||
               GraphWindow().isVisible());
  Menu("MenuExit");
  EXPECT_EQ(exitCode, 1);
  form.close();
  EXPECT_EQ(exitCode, 0);
}

TEST_F(MainWindow, OpensEstimatesSavesAndReopens) {
  const DecimalComma locale;
  // The point in the folder's name must not pass for an extension, and the space and the non-ASCII
  // letter must survive in paths, titles and labels.
  std::filesystem::create_directory("j.doe ž");
  const std::string data = WriteFile(folder.Path("j.doe ž/Small.TRN"), smallData);
  const std::string model = folder.Path("j.doe ž/model.dst");
  ClearConsole();
  OpenAndEstimate(data, true);
  EXPECT_EQ(Text(form, "label_TRN"),
            "TRN: '" + data + "', features: 1, classes: 2 (2,3), \"Small\"");
  EXPECT_EQ(Text(form, "label_DST"),
            "DST: 'generated', classes: 2, features: 1, common covariance matrix, "
            "\"Estimated from '" +
                data + "'\"");

  user.Choose("j.doe ž/model");
  Menu("MenuSaveDSTAs");
  Open(model);
  EXPECT_EQ(Kernel().dataStructure.mean[0], 1.5);
  EXPECT_EQ(
      Console(),
      "Data set '" + data +
          "' characteristics:  loaded on <date>\nFeatures : 1\n"
          "Classes  : 2\nClass[1]: 2\nClass[2]: 3\n\n"
          "DST Estimation started on <date>\n"
          "Locating classes and estimating <mean> from the data file ... done.\n"
          "Estimating <cov> from the data file ... done.\nEstimation finished successfully.\n\n"
          "Data structure saved to '" +
          model +
          "' <date>\n\n"
          "Data structure file '" +
          model +
          "' characteristics:  loaded on <date>\n"
          "Mean & Cov for Classes   : 2\nFeatures  : 1\nCommon covariance matrix defined.\n\n");

  user.InDialog("EstimateDST", [](QDialog& dialog) { EXPECT_TRUE(IsChecked(dialog, "optb_2")); });
  Menu("MenuMixtureEstimation");
}

TEST_F(MainWindow, DatesADocumentLineByItsCommandNotByTheFileDialog) {
  OpenAndEstimate(WriteFile("data.trn", smallData));
  ClearConsole();
  ShownTime clock(1'000'000'000);
  // Runs while the file dialog is open, so a line dated after the dialog would be a day late.
  const auto takeADay = [&clock] { clock.Advance(24 * 60 * 60); };

  const std::string opened = clock.CtimeText();
  user.Choose("data.trn", takeADay);
  Menu("MenuOpen");
  const std::string saved = clock.CtimeText();
  user.Choose("model", takeADay);
  Menu("MenuSaveDSTAs");

  const std::string console = ConsoleText();
  EXPECT_THAT(console, HasSubstr("characteristics:  loaded on " + opened + "Features : 1\n"));
  EXPECT_THAT(console, EndsWith("saved to '" + folder.Path("model.dst") + "' " + saved + "\n"));
}

TEST_F(MainWindow, ATitleKeepsTheEndOfALongPath) {
  std::string name;
  for (int i = 0; i < 60; ++i) name += "ž";
  OpenAndEstimate(WriteFile(folder.Path(name + "a.trn"), smallData));
  // 99 bytes have room for 37 letters of two bytes.
  EXPECT_EQ(Kernel().dataStructure.title, "Estimated from '..." + name.substr(0, 74) + "a.trn'");
  OpenAndEstimate(WriteFile(folder.Path(name + "ab.trn"), smallData));
  // The start takes 19 bytes and the end 7, leaving 73 of 99. That is room for 36 letters of two
  // bytes, and the odd byte stays unused since a letter is not cut in half.
  EXPECT_EQ(Kernel().dataStructure.title, "Estimated from '..." + name.substr(0, 72) + "ab.trn'");
}

TEST_F(MainWindow, EstimatesFromWhatTheOpenFileHoldsNow) {
  Open(WriteFile("data.trn", smallData));
  user.InDialog("EstimateDST", [](QDialog& dialog) {
    // Replaces the file after the main window has opened it and while the dialog is up, so the
    // estimation must read it again.
    WriteFile("data.trn", "#datafile\n#title Small\n#features 1\n#classes 2 3,3\n1 2 3 4 6 8\n");
    Click(dialog, "cb_2");
  });
  Menu("MenuMixtureEstimation");
  const double* mean = Kernel().dataStructure.mean;
  // These are (1 + 2 + 3) / 3 and (4 + 6 + 8) / 3; the data as first opened would have given 1.5
  // for the first.
  EXPECT_THAT(std::vector(mean, mean + 2), ElementsAre(2, 6));
  EXPECT_THAT(Text(form, "label_TRN"), EndsWith("(3,3), \"Small\""));
}

TEST_F(MainWindow, KeepsItsModelIfTheOpenFileHasLostItsClasses) {
  OpenAndEstimate(WriteFile("data.trn", smallData));
  // Neither header leaves two classes to tell apart, so the estimation must fail without touching
  // the model in memory.
  for (const std::string classes : {"1 3", "-1"}) {
    WriteFile("data.trn", "#datafile\n#features 1\n#classes " + classes + "\n1 2 3\n");
    user.InDialog("EstimateDST", [&](QDialog& dialog) {
      user.ExpectError("ERROR 19: Single-class data not allowed.\n");
      Click(dialog, "cb_2");
    });
    Menu("MenuMixtureEstimation");
    EXPECT_EQ(Kernel().dataStructure.valid, 1);
    EXPECT_EQ(Kernel().dataStructure.classes, 2);
  }

  // This dialog takes the header as it finds it.
  user.InDialog("aprox", [](QDialog& dialog) { dialog.reject(); });
  Menu("MenuApproximationMethods");
  // The last file written has -1 classes and no title, and the label shows just that.
  EXPECT_THAT(Text(form, "label_TRN"), EndsWith("classes: -1 (), \"no title\""));
}

TEST_F(MainWindow, OpensAndSavesAMixture) {
  const std::string path =
      WriteFile(folder.Path("m.apx"),
                "#approximation\n#classes 1\n#components 1\n#features 3 1,0,1\n"
                "#apriori\n1\n#weights\n1\n#parameters\n0 1\n0 1\n0 1\n");
  Open(path);
  EXPECT_EQ(Text(form, "label_APX"),
            "APX: '" + path + "', components: 1, classes: 1, features: 3 (101), \"no title\"");
  user.Choose("copy");
  Menu("MenuSaveAPXAs");
  EXPECT_THAT(Console(), EndsWith("Components: 1\nClasses   : 1\nFeatures  : 3\t 1 0 1\n\n"
                                  "Approximation structure saved to '" +
                                  folder.Path("copy.apx") + "' <date>\n\n"));

  // The mixture has just been saved, so it is marked as unsaved by hand to bring up the question.
  Kernel().apx.saved = 0;
  ExpectQuestion("Approximation structure (APX)", Answer::kCancel);
  Menu("MenuExit");
}

TEST_F(MainWindow, ReportsWhatCannotBeDone) {
  user.ExpectError("No data available. Open a TRN file first.");
  Menu("MenuMixtureEstimation");
  user.ExpectError("Nothing to save.");
  Menu("MenuSaveAPXAs");
  // The content is a valid data set, but under the name data.txt it does not become the open one.
  Open(WriteFile("data.txt", smallData));
  EXPECT_EQ(Text(form, "label_TRN"), "TRN:");

  user.Choose(WriteFile("one.trn", "#datafile\n#features 1\n#classes 1 1\n1"));
  user.Expect("Error Opening TRN File", "ERROR 19: Single-class data not allowed.\n");
  Menu("MenuOpen");
  EXPECT_EQ(Text(form, "label_TRN"), "TRN: ");
  user.Choose(WriteFile("bad.dst", "text"));
  user.Expect("Error Opening DST File", "ERROR 14: Unexpected command.\n");
  Menu("MenuOpen");

  // Without the last value, four remain where the header promises 2 + 3. Opening does not notice;
  // the estimation does.
  Open(WriteFile("short.trn", smallData.substr(0, smallData.size() - 2)));
  user.ExpectError("ERROR 12: Bad data.\n");
  user.InDialog("EstimateDST", [](QDialog& dialog) {
    Click(dialog, "cb_2");
    EXPECT_EQ(Text(dialog, "label_1"), "Error.");
    EXPECT_TRUE(dialog.isVisible() && IsEnabled(dialog, "cb_2"));
  });
  Menu("MenuMixtureEstimation");
  EXPECT_FALSE(Kernel().dataStructure.valid);
}

TEST_F(MainWindow, EndsOnlyWhenUnsavedWorkIsSavedOrGivenUp) {
  OpenAndEstimate(WriteFile("data.trn", smallData));
  ResultsGrid().SetCellText(0, 0, "1");
  const std::string dst = "Data structure (DST)";

  // Backing out, be it by cancelling, by refusing to overwrite or through a save that fails, must
  // keep the program running and the model unsaved, so the same question comes again.
  ExpectQuestion(dst, Answer::kCancel);
  form.close();

  ExpectQuestion(dst, Answer::kYes);
  user.Choose("");
  Menu("MenuExit");

  ExpectQuestion(dst, Answer::kYes);
  user.Choose(WriteFile("old.dst", "old"));
  user.ExpectOverwriteQuestion(Answer::kNo);
  Menu("MenuExit");

  ExpectQuestion(dst, Answer::kYes);
  user.Choose("nowhere/new.dst");
  user.ExpectError("ERROR 1: File cannot be opened.\n");
  Menu("MenuExit");

  Menu("MenuConsole");
  // Giving up the model leads on to the result table. Refusing to overwrite there stops the exit
  // too, and the next attempt asks about the model again, so the No was not remembered.
  ExpectQuestion(dst, Answer::kNo);
  ExpectQuestion("Result Table", Answer::kYes);
  user.Choose(WriteFile("old.rst", "old"));
  user.ExpectOverwriteQuestion(Answer::kNo);
  ConsoleWindow().close();
  EXPECT_FALSE(exitCode);
  EXPECT_TRUE(ConsoleWindow().isVisible());

  ExpectQuestion(dst, Answer::kYes);
  user.Choose("new");
  ExpectQuestion("Result Table", Answer::kNo);
  ConsoleWindow().close();
  EXPECT_EQ(exitCode, 0);
  EXPECT_THAT(folder.Names(), ElementsAre("data.trn", "new.dst", "old.dst", "old.rst"));
}

TEST_F(MainWindow, CheckBoxesAndMenuFollowTheWindows) {
  // Returns the visibility after checking that check box and menu item agree with it.
  const auto shown = [&](QWidget& window, const char* box, const char* item) {
    EXPECT_EQ(IsChecked(form, box), window.isVisible());
    EXPECT_EQ(form.findChild<QAction*>(item)->isChecked(), window.isVisible());
    return window.isVisible();
  };
  Click(form, "checkbox_1");
  EXPECT_TRUE(shown(ConsoleWindow(), "checkbox_1", "MenuConsole"));
  // QRect's bottom() is the last row inside, so the window starts right below the frame.
  EXPECT_EQ(ConsoleWindow().y(), form.frameGeometry().bottom() + 1);

  Menu("MenuCompleteDesktop");
  EXPECT_TRUE(shown(ResultsWindow(), "checkbox_2", "MenuResults"));
  Click(GraphWindow(), "cb_1");
  Settle();
  EXPECT_FALSE(shown(GraphWindow(), "checkbox_3", "MenuApproxGraph"));

  Menu("MenuApproxDesktop");
  EXPECT_FALSE(shown(ResultsWindow(), "checkbox_2", "MenuResults"));
  EXPECT_TRUE(form.screen()->availableGeometry().contains(GraphWindow().frameGeometry()));
}

TEST(Desktop, TilesByTheShapeOfTheArea) {
  // The area is wider than high: a square of the full height 601 goes left, and the remaining 301
  // columns hold two squares of 601 / 2 = 300, from x = 10 + 601.
  EXPECT_THAT(
      Tile(DesktopKind::kComplete, {10, 100, 902, 601}),
      ElementsAre(QRect(10, 100, 601, 601), QRect(611, 100, 300, 300), QRect(611, 400, 300, 300)));
  // Higher than wide: the square of 400 goes on top, and two of 400 / 2 = 200 share the row below.
  EXPECT_THAT(
      Tile(DesktopKind::kComplete, {0, 0, 400, 600}),
      ElementsAre(QRect(0, 0, 400, 400), QRect(0, 400, 200, 200), QRect(200, 400, 200, 200)));
}

TEST_F(MainWindow, OptionsChangeOnlyWithOk) {
  user.InDialog("OptionsDialog", [](QDialog& dialog) {
    Click(dialog, "checkbox_1");
    Click(dialog, "checkbox_altext");
    Click(dialog, "cb_1");
  });
  Menu("MenuOptions");
  user.InDialog("OptionsDialog", [](QDialog& dialog) {
    EXPECT_TRUE(IsChecked(dialog, "checkbox_1"));
    // Closing without cb_1 must discard this click, so binaryIndexes stays off.
    Click(dialog, "checkbox_2");
    dialog.close();
  });
  Menu("MenuOptions");
  EXPECT_TRUE(Kernel().compactConsole && Kernel().alternativeSubsetPassing);
  EXPECT_FALSE(Kernel().binaryIndexes);
}

}  // namespace
