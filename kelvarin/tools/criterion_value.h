#pragma once

#include <functional>
#include <vector>

#include <kelvarin/tools/files/calculator.h>
#include <kelvarin/tools/tool_dialog.h>
#include <kelvarin/tools/ui_ID_CriterionValue.h>

/// Prints criterion values of the Gaussian model on the console, and rids the current TRN file of
/// the features that have none.
class CriterionValue : public ToolDialog<Ui::__CriterionValue_Base> {
 private:
  enum class Outcome { kDone, kFailed, kCancelled };

  void WireEvents() override;
  void InitOnCreate() override;
  void keyPressEvent(QKeyEvent* event) override;
  void cb_1_Click();
  void cb_2_Click();
  void cb_list_Click();
  void cb_3_Click();
  void cb_4_Click();

  /// Runs `command` with the controls disabled, and shows how it has ended.
  Outcome Run(const std::function<Outcome()>& command);

  tools::Calculator ChosenCalculator() const;
  std::vector<int> TypedSubset() const;
  Outcome ListWithSingles();
  Outcome CleanTrn();
};
