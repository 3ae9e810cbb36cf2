#pragma once

#include <kelvarin/tools/tool_dialog.h>
#include <kelvarin/tools/ui_ID_FileSplit.h>

/// Splits any TRN file in two. It stays open beside the main window.
class FileSplit : public ToolDialog<Ui::__FileSplit_Base> {
 public:
  FileSplit() : ToolDialog(Modality::kModeless) {}

 private:
  void WireEvents() override;
  void InitOnCreate() override { source_.valid = 0; }
  void cb_1_Click() { ChooseSource(this, *kernelObject, source_, textb_1); }
  void cb_4_Click();

  ombrel::Owned<TFileInfo> source_;
};
