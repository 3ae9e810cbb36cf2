#pragma once

#include <kelvarin/dialogs/method_dialog.h>
#include <kelvarin/dialogs/ui_ID_Method1.h>

/// Sets up a sequential forward or backward search.
class Method1 : public MethodDialog<Ui::__Method1_Base> {
 private:
  void ResetOwnFields(FDXSubsetSearch& record) override;
  void InitOwnControls(FDXSubsetSearch& record) override;
  Complaint TakeOwnInput(FDXSubsetSearch& record) override;
};
