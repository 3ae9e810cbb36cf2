#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/windows/ui_ID_AGraphSelect.h>
#include <platform/gui/dialog.h>

/// Answers the kernel's pending question which two features to draw. However it is closed, the
/// waiting worker gets an answer: "Go on" unless "Redraw" was pressed.
class AGraphSelect : public WFormDialog<Ui::__AGraphSelect_Base, FDXKernelPointer> {
 public:
  /// Its parent is the progress dialog, whose Cancel must stay within reach: between two questions
  /// there may be no time to press it.
  AGraphSelect() : WFormDialog(Modality::kBeside) {}
  ~AGraphSelect() override;

  void done(int returnValue) override;

 private:
  void WireEvents() override;
  void InitOnCreate() override;
  void Answer(bool goOn);

  placebo* asker_ = nullptr;  ///< null once it has its answer
};

/// Runs the dialog over the progress dialog, or else over `mainWindow`.
void AskForAxes(QWidget* mainWindow, placebo& k);
