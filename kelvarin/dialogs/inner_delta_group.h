#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/dialogs/ui_ID_InnerDeltaGroup.h>
#include <platform/gui/data_exchange.h>

/// The delta of the floating steps inside the adaptive and the oscillating search.
class InnerDeltaGroup : public QGroupBox, private Ui::__InnerDeltaGroup_Base {
 public:
  explicit InnerDeltaGroup(QWidget* parent);

  void Bind(gui::DataExchange& exchange, FDXSubsetSearch& record, int largestDelta);

  void SelectSwingDelta() { optb_fldelta2->setChecked(true); }
};
