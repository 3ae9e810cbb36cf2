#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/windows/ui_ID_OptionsDialog.h>
#include <ombrel/kernel.h>
#include <platform/gui/dialog.h>

class OptionsDialog : public WFormDialog<Ui::__OptionsDialog_Base, FDXOptions> {
 private:
  void WireEvents() override;
  void InitOnCreate() override;
  void cb_1_Click();
};

/// Runs the dialog on the kernel's option words.
void EditOptions(QWidget* owner, kernel& k);
