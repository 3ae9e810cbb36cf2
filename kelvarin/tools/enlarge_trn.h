#pragma once

#include <kelvarin/tools/files/enlargement.h>
#include <kelvarin/tools/tool_dialog.h>
#include <kelvarin/tools/ui_ID_DialogEnlargeTRN.h>

/// Writes the current TRN file with synthetic patterns added. It closes when that is done.
class DialogEnlargeTRN : public ToolDialog<Ui::__DialogEnlargeTRN_Base> {
 private:
  void WireEvents() override;
  void cb_1_Click();
  tools::Enlargement Settings() const;

  /// Whether a file has been written.
  bool Enlarge();
};
