/*
 * Carries out the steps that the GUI tests share. Commands run inside Menu, so answers to their
 * prompts and dialogs are queued with the scripted user first.
 */
#include <QPlainTextEdit>

#include <platform/gui/grid.h>
#include <tests/gui_support/gui_test.h>

namespace test {

GuiTest::GuiTest() { form.Create(); }

void GuiTest::Menu(const char* item) {
  auto* action = form.findChild<QAction*>(item);
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_NE(action, nullptr) << item;
  action->trigger();
  Settle();
}

void GuiTest::Settle() { QCoreApplication::processEvents(); }

void GuiTest::Open(const std::string& path) {
  user.Choose(path);
  Menu("MenuOpen");
}

void GuiTest::OpenAndEstimate(const std::string& path, bool commonCovariance) {
  Open(path);
  // The work runs later, when the dialog opens, so it captures by value.
  user.InDialog("EstimateDST", [=](QDialog& dialog) {
    Click(dialog, commonCovariance ? "optb_2" : "optb_1");
    Click(dialog, "cb_2");
  });
  Menu("MenuMixtureEstimation");
}

std::string GuiTest::ConsoleText() {
  return Find<QPlainTextEdit>(ConsoleWindow(), "textb_1").toPlainText().toStdString();
}

void GuiTest::ClearConsole() { Click(ConsoleWindow(), "cb_3"); }

WGrid& GuiTest::ResultsGrid() { return Find<WGrid>(ResultsWindow(), "grid_1"); }

}  // namespace test
