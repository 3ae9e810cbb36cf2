/*
 * Connects the dialog's controls to choosing a TRN file and to splitting it by the ratio set. A
 * file must first be chosen through cb_1, which fills the description that cb_4 checks and passes
 * on.
 */
#include <kelvarin/tools/file_split.h>
#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/splitting.h>
#include <kelvarin/tools/files/tool_error.h>
#include <platform/core/calendar.h>
#include <platform/gui/windows.h>

void FileSplit::WireEvents() {
  gui::OnClick(cb_1, this, &FileSplit::cb_1_Click);
  gui::OnClick(cb_4, this, &FileSplit::cb_4_Click);
  gui::OnClick(cb_OK, this, &QDialog::reject);
}

void FileSplit::cb_4_Click() {
  const gui::BusyControls busy{cb_4, cb_OK, cb_1, textb_1, updown_ratio};
  kernelObject->MoveConsoleCaretToEnd();
  Attempt([this] {
    if (source_.valid == 0) tools::Refuse("Source File is to be specified.");
    if (updown_ratio->value() == 0) tools::Refuse("Wrong ratio.");
    kernelObject->printtext("Data File Splitting started on" + platform::CtimeText());
    // The dialog is modeless, so much can happen between choosing the file and splitting it.
    tools::RefreshHeader(*kernelObject, source_);
    tools::Split(*kernelObject, source_, updown_ratio->value(), StatusIn(label_info));
    ShowSuccess(this);
  });
  kernelObject->printtext("\n");
  label_info->clear();
}
