/*
 * Binds the choice among five kinds of inner delta and its typed value, which runs from 0 to the
 * caller's limit and is editable only while `optb_fldeltaabs` is checked.
 */
#include <kelvarin/dialogs/common_controls.h>
#include <kelvarin/dialogs/inner_delta_group.h>

InnerDeltaGroup::InnerDeltaGroup(QWidget* parent) : QGroupBox(parent) {
  setupUi(this);
  EnableWhile(optb_fldeltaabs, {updown_fldeltaa});
}

void InnerDeltaGroup::Bind(gui::DataExchange& exchange, FDXSubsetSearch& record, int largestDelta) {
  BindOptions(exchange, record.innerDeltaMode,
              {optb_fldeltano, optb_fldeltaabs, optb_fldeltaavg, optb_fldeltamax, optb_fldelta2});
  BindUpDown(exchange, updown_fldeltaa, record.innerDelta, 0, largestDelta);
}
