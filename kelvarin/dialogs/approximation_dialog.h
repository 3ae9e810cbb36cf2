#pragma once

#include <kelvarin/dialogs/ui_ID_aprox.h>
#include <platform/gui/dialog.h>

/// Sets up the fit of a mixture to the current TRN file, whose header it reads again and whose
/// class ranges it sets. For an investigation it posts SelectTestDataEvent to its parent.
class aprox : public WFormDialog<Ui::__aprox_Base, FDXAprox> {
 public:
  void ResetFDXData(FDXAprox* record) override;

 private:
  void WireEvents() override;
  void InitOnCreate() override;
  /// All but the summary, whose text precedes the header's new reading.
  void BindControls(FDXAprox& record, TFileInfo& train);
  Complaint TakeInput();
};
