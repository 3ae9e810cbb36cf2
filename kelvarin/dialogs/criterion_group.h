#pragma once

#include <span>

#include <kelvarin/dialog_records.h>
#include <kelvarin/dialogs/measures.h>
#include <kelvarin/dialogs/ui_ID_CriterionGroup.h>
#include <platform/gui/data_exchange.h>

/// What a search maximises: a measure of the model, or the answer of an external program.
class CriterionGroup : public QGroupBox, private Ui::__CriterionGroup_Base {
 public:
  explicit CriterionGroup(QWidget* parent);

  /// Both lists open on their first item, whatever the record holds.
  void Bind(gui::DataExchange& exchange, FDXSubsetSearch& record,
            std::span<const Measure> measures);

  QAbstractButton* ClassifierOption() const { return optb_4; }
  QAbstractButton* ExternalOption() const { return optb_6; }
  QAbstractButton* MinimizeBox() const { return checkbox_2; }

 private:
  void cb_1_Click();
};
