/*
 * Declares the plus-L-minus-R dialog, which supplies just the three hooks that MethodDialog
 * requires.
 */
#pragma once

#include <kelvarin/dialogs/method_dialog.h>
#include <kelvarin/dialogs/ui_ID_Method2.h>

/// Sets up a plus-L-minus-R search.
class Method2 : public MethodDialog<Ui::__Method2_Base> {
 private:
  void ResetOwnFields(FDXSubsetSearch& record) override;
  void InitOwnControls(FDXSubsetSearch& record) override;
  Complaint TakeOwnInput(FDXSubsetSearch& record) override;
};
