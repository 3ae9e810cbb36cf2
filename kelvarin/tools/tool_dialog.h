#pragma once

#include <functional>

#include <kelvarin/dialog_records.h>
#include <kelvarin/placebo.h>
#include <kelvarin/questions.h>
#include <kelvarin/tools/files/status_line.h>
#include <platform/gui/dialog.h>

class QLabel;
class QLineEdit;

/// Runs `work`, and tells the user why if a tool gives up in it. Returns whether it ran to its end.
bool Attempt(QWidget* owner, kernel& k, const std::function<void()>& work);

inline void ShowSuccess(QWidget* owner) {
  gui::ShowInfo(owner, "Operation finished successfully.");
}

/// Shows its texts in `label` at once, although the tool keeps the GUI thread busy.
tools::StatusLine StatusIn(QLabel* label);

/// Asks for a TRN file and reads its header into `source`. Afterwards `source` is valid, and
/// `pathBox` names it, only if that has worked. False if the user cancels, which changes nothing.
bool ChooseSource(QWidget* owner, kernel& k, TFileInfo& source, QLineEdit* pathBox);

inline SaveTarget ChooseTrnTarget(QWidget* owner) {
  return ChooseSaveTarget(owner, {kTrnFiles, kAllFiles}, ".trn");
}

/// Prints that the `process` of the current TRN file starts.
void PrintProcessStart(kernel& k, const char* process);

/// The dialog of a file tool.
template <class Base>
class ToolDialog : public WFormDialog<Base, FDXKernelPointer> {
 protected:
  using WFormDialog<Base, FDXKernelPointer>::WFormDialog;

  void CreateControls() override {
    kernelObject = this->GetFDXData()->kernelObject;
    Base::setupUi(this);
  }

  bool Attempt(const std::function<void()>& work) { return ::Attempt(this, *kernelObject, work); }

  /// Copied from the record, which a modeless dialog outlives.
  placebo* kernelObject = nullptr;
};
