/*
 * Binds direction, variant and level of a sequential search; the level can be changed only while
 * `optb_10` is checked.
 */
#include <kelvarin/dialogs/sequential_dialog.h>

void Method1::ResetOwnFields(FDXSubsetSearch& record) { record.direction = record.generalized = 0; }

void Method1::InitOwnControls(FDXSubsetSearch& record) {
  BindOptions(exchange, record.direction, {optb_7, optb_8});
  BindOptions(exchange, record.generalized, {optb_9, optb_10});
  BindCount(updown_1, record.generalizationLevel, 1);
  EnableWhile(optb_10, {updown_1});
}

Complaint Method1::TakeOwnInput(FDXSubsetSearch& record) { return CheckSequential(record); }
