/*
 * Collects the settings, checks them against the freshly read TRN file, asks for a target and
 * writes the enlarged file. The steps run in this order so that settings that cannot work are
 * refused before the user picks a file.
 */
#include <kelvarin/class_ranges.h>
#include <kelvarin/tools/enlarge_trn.h>
#include <kelvarin/tools/files/source.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

void DialogEnlargeTRN::WireEvents() {
  gui::OnClick(cb_1, this, &DialogEnlargeTRN::cb_1_Click);
  gui::OnClick(cb_2, this, &QDialog::reject);
  // Each number can be edited only while its mode is selected.
  connect(optb_1, &QRadioButton::toggled, updown_1, &QWidget::setEnabled);
  connect(optb_2, &QRadioButton::toggled, updown_2, &QWidget::setEnabled);
}

void DialogEnlargeTRN::cb_1_Click() {
  kernelObject->MoveConsoleCaretToEnd();
  const bool written = Enlarge();
  // Reached on success, failure and cancel alike.
  kernelObject->SetStopFlag(ombrel::kFinished);
  if (written) accept();
}

// Text that is no integer counts as 0 generations, and CheckEnlargement judges the result. Both
// numbers are filled in whichever mode is chosen.
tools::Enlargement DialogEnlargeTRN::Settings() const {
  return {
      .mode = optb_1->isChecked() ? tools::Enlargement::kScaling : tools::Enlargement::kCombination,
      .generations = CellInteger(gui::TextOf(textb_3)).value_or(0),
      .percent = updown_1->value(),
      .largestGroup = updown_2->value(),
      .breakDependencies = checkbox_1->isChecked(),
  };
}

bool DialogEnlargeTRN::Enlarge() {
  const gui::BusyControls busy{optb_1, optb_2, cb_1, cb_2, updown_1, updown_2, textb_3, checkbox_1};
  placebo& k = *kernelObject;
  // Read once, so that the values checked are those used.
  const tools::Enlargement settings = Settings();
  const bool checked = Attempt([&] {
    tools::RefreshTrainingData(k);
    tools::CheckEnlargement(k.dataInfo, settings);
  });
  if (!checked) {
    label_1->setText("Error.");
    return false;
  }
  const SaveTarget target = ChooseTrnTarget(this);
  if (target.outcome == SaveOutcome::kDeclined) k.printtext("\n");
  if (target.outcome != SaveOutcome::kDone) return false;

  PrintProcessStart(k, "enlargement");
  const bool written =
      Attempt([&] { tools::Enlarge(k, settings, target.path, StatusIn(label_1)); });
  label_1->setText(written ? "Done." : "Error.");
  if (written) ShowSuccess(this);
  k.printtext("\n");
  return written;
}
