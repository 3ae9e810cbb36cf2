#pragma once

#include <kelvarin/dialogs/method_dialog.h>
#include <kelvarin/dialogs/ui_ID_Method5.h>

/// Sets up an exhaustive search or a branch and bound.
class Method5 : public MethodDialog<Ui::__Method5_Base> {
 private:
  void ResetOwnFields(FDXSubsetSearch& record) override;
  void InitOwnControls(FDXSubsetSearch& record) override;
  Complaint TakeOwnInput(FDXSubsetSearch& record) override;
  bool OffersRecursiveCriterion() const override { return true; }

  /// Enables the settings that the chosen algorithm takes.
  void FollowAlgorithm();
};
