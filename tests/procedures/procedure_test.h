#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <platform/gui/grid.h>
#include <tests/gui_support/gui_test.h>

namespace test {

/// A menu item and the dialog that it opens.
struct Command {
  const char* menuItem;
  const char* dialog;
};

inline constexpr Command kSequential{"MenuSFSOrSBS", "Method1"};
inline constexpr Command kPlusMinus{"MenuPlusLMinusR", "Method2"};
inline constexpr Command kFloating{"MenuFloatingSearch", "Method3"};
inline constexpr Command kOscillating{"MenuOscillatingSearch", "Method4"};
inline constexpr Command kOptimal{"MenuOptimalSearch", "Method5"};
inline constexpr Command kApproximation{"MenuApproximationMethods", "aprox"};
inline constexpr Command kPseudoBayes{"MenuPseudoBayes", "classifyp"};
inline constexpr Command kGaussian{"MenuGaussian", "classifyg"};

/// Works the controls named in `steps`: "optb_1" clicks, and "name=value" sets an up-down, a text
/// box, a list's index or, as "grid_1=row,column,text", a cell. "_" in a value stands for a blank.
void Do(QDialog& dialog, const std::string& steps);

/// Those of the blank-separated `controls` that are enabled.
std::string EnabledOf(const QDialog& dialog, const std::string& controls);

std::vector<int> FeaturesOf(const TSubset& subset);

class ProcedureTest : public GuiTest {
 protected:
  /// Opens the command's dialog for `work`, and cancels it if that leaves it open.
  void Visit(const Command& command, std::function<void(QDialog&)> work);

  /// Does `steps` and OK, and `whileRunning` in the progress dialog. Returns that dialog's title
  /// line.
  std::string Run(const Command& command, const std::string& steps,
                  const std::function<void(QDialog&)>& whileRunning = {});

  /// Does `steps` and OK, expects `complaint`, and cancels.
  void ExpectRefusal(const Command& command, const std::string& steps,
                     const std::string& complaint);

  /// The next prompt is the error box for this status.
  void ExpectKernelError(int status);

  /// For Run: presses Cancel once the console shows `text`.
  std::function<void(QDialog&)> CancelAfter(const std::string& text);

  /// The cells of a row of the results table from its label on, each followed by "|".
  std::string Row(int row, int lastSize);

  std::string ResultsStatus();

  placebo& k = Kernel();
};

}  // namespace test
