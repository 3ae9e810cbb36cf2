#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <kelvarin/main_window.h>
#include <tests/gui_support/controls.h>
#include <tests/gui_support/scripted_user.h>
#include <tests/support/files.h>

class WGrid;

namespace test {

/// The running program, in a scratch folder.
class GuiTest : public testing::Test {
 protected:
  GuiTest();

  /// Chooses a menu item, such as "MenuOpen", and returns when its command has ended.
  void Menu(const char* item);

  /// Handles the events that wait.
  static void Settle();

  /// File, Open.
  void Open(const std::string& path);

  /// Opens a TRN file and estimates its model.
  void OpenAndEstimate(const std::string& path, bool commonCovariance = false);

  /// The console's text as it stands.
  std::string ConsoleText();
  /// The same through WithoutClocks.
  std::string Console() { return WithoutClocks(ConsoleText()); }
  void ClearConsole();

  QWidget& ConsoleWindow() { return Find(form, "Form_Console"); }
  QWidget& ResultsWindow() { return Find(form, "Results"); }
  QWidget& GraphWindow() { return Find(form, "Form_AGraph"); }
  WGrid& ResultsGrid();

  placebo& Kernel() { return form.Kernel(); }

  ScratchFolder folder;
  ScriptedUser user;
  std::optional<int> exitCode;  ///< set when the program would end
  Form1 form{[this](int code) { exitCode = code; }};
};

}  // namespace test
