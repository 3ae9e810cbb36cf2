#pragma once

#include <kelvarin/dialogs/method_dialog.h>
#include <kelvarin/dialogs/ui_ID_Method3.h>

/// Sets up a classical, generalised or adaptive floating search.
class Method3 : public MethodDialog<Ui::__Method3_Base> {
 private:
  void ResetOwnFields(FDXSubsetSearch& record) override;
  void InitOwnControls(FDXSubsetSearch& record) override;
  Complaint TakeOwnInput(FDXSubsetSearch& record) override;
};
