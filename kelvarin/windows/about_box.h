/*
 * Shows a form without state of its own; clicking cb_1 accepts and closes it.
 */
#pragma once

#include <kelvarin/windows/ui_ID_AboutBox.h>
#include <platform/gui/dialog.h>
#include <platform/gui/windows.h>

class AboutBox : public WFormDialog<Ui::__AboutBox_Base> {
 private:
  void WireEvents() override { gui::OnClick(cb_1, this, &QDialog::accept); }
};
