#pragma once

#include <kelvarin/dialogs/method_dialog.h>
#include <kelvarin/dialogs/ui_ID_Method4.h>

/// Sets up an oscillating search. A typed start becomes the kernel's `initset` at OK.
class Method4 : public MethodDialog<Ui::__Method4_Base> {
 private:
  void ResetOwnFields(FDXSubsetSearch& record) override;
  void InitOwnControls(FDXSubsetSearch& record) override;
  Complaint TakeOwnInput(FDXSubsetSearch& record) override;
};
