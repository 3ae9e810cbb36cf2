/*
 * Binds the variant and both step counts, each from 1 to one below the number of features.
 */
#include <kelvarin/dialogs/plus_minus_dialog.h>

void Method2::ResetOwnFields(FDXSubsetSearch& record) { record.generalized = 0; }

void Method2::InitOwnControls(FDXSubsetSearch& record) {
  BindOptions(exchange, record.generalized, {optb_9, optb_10});
  BindCount(updown_L, record.plusL, 1);
  BindCount(updown_R, record.minusR, 1);
}

Complaint Method2::TakeOwnInput(FDXSubsetSearch& record) { return CheckPlusMinus(record); }
