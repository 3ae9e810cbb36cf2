#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/dialogs/ui_ID_SizeGroup.h>
#include <platform/gui/data_exchange.h>

/// The subset size or the range of sizes of a search, and out of how many features.
class SizeGroup : public QWidget, private Ui::__SizeGroup_Base {
 public:
  explicit SizeGroup(QWidget* parent);

  void Bind(gui::DataExchange& exchange, FDXSubsetSearch& record, int largestSize);

  /// Shows `features`, which the user may change while `option` is checked.
  void OfferDimensionality(int features, QAbstractButton* option);

  /// 0 if the box is empty.
  int TypedDimensionality() const;
};
