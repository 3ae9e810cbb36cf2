#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/tools/ui_ID_EstimateDST.h>
#include <platform/gui/dialog.h>

/// Estimates the kernel's Gaussian model from the whole of the current TRN file, and posts
/// DSTChangedEvent to its parent.
class EstimateDST : public WFormDialog<Ui::__EstimateDST_Base, FDXKernelPointer> {
 private:
  void WireEvents() override;
  void InitOnCreate() override;
  void cb_2_Click();
  bool Estimate(placebo& k);

  bool commonCovariance_ = false;  ///< the last choice, offered again
};
