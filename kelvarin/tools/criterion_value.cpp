/*
 * Runs the commands of the criterion calculator, each with the criterion and rule selected at that
 * moment. The button handlers pass their work to Run, which disables the controls meanwhile and
 * turns the outcome into a status text. Values go to the kernel's console, while CleanTrn writes a
 * new TRN file.
 */
#include <algorithm>

#include <QKeyEvent>

#include <kelvarin/criterion_names.h>
#include <kelvarin/tools/criterion_value.h>
#include <kelvarin/tools/files/feature_removal.h>
#include <kelvarin/tools/files/source.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

using namespace ombrel;

void CriterionValue::WireEvents() {
  gui::OnClick(cb_1, this, &CriterionValue::cb_1_Click);
  gui::OnClick(cb_2, this, &CriterionValue::cb_2_Click);
  gui::OnClick(cb_list, this, &CriterionValue::cb_list_Click);
  gui::OnClick(cb_3, this, &CriterionValue::cb_3_Click);
  gui::OnClick(cb_4, this, &CriterionValue::cb_4_Click);
}

void CriterionValue::InitOnCreate() {
  // The position in this list is handed on as the rule, so the names must keep the order of the
  // rule codes.
  for (const char* rule : kMulticlassRuleNames) combo_2->addItem(rule);
  textb_1->setFocus();
  kernelObject->printtext(platform::Format("Criterion Calculator start: (on file '%s')\n",
                                           kernelObject->dataStructure.fileName));
}

void CriterionValue::keyPressEvent(QKeyEvent* event) {
  // Escape stands for the Close button, which the window's frame does not.
  event->matches(QKeySequence::Cancel) ? cb_1_Click() : QDialog::keyPressEvent(event);
}

void CriterionValue::cb_1_Click() {
  reject();
  kernelObject->printtext("Criterion Calculator end.\n");
}

void CriterionValue::cb_2_Click() {
  Run([this] {
    ChosenCalculator().PrintValue(TypedSubset());
    return Outcome::kDone;
  });
}

void CriterionValue::cb_list_Click() {
  kernelObject->SetStopFlag(kRunning);
  Run([this] { return ListWithSingles(); });
}

void CriterionValue::cb_3_Click() {
  // Closes only after a file was written; a cancelled or failed run leaves the dialog open for
  // another try.
  if (Run([this] { return CleanTrn(); }) == Outcome::kDone) accept();
}

void CriterionValue::cb_4_Click() {
  kernelObject->SetStopFlag(kRunning);
  Run([this] {
    ChosenCalculator().PrintFullSetValue();
    return Outcome::kDone;
  });
}

CriterionValue::Outcome CriterionValue::Run(const std::function<Outcome()>& command) {
  textb_1->setFocus();  // to which it returns afterwards
  const gui::BusyControls busy{combo_1, combo_2, checkbox_1, textb_1, cb_1,
                               cb_2,    cb_list, cb_3,       cb_4};
  StatusIn(label_1).Show("Calculating ...");
  // Stays kFailed if the command is left by an exception, because the assignment in the lambda is
  // then never reached.
  Outcome outcome = Outcome::kFailed;
  Attempt([&] { outcome = command(); });
  label_1->setText(outcome == Outcome::kDone     ? "Done."
                   : outcome == Outcome::kFailed ? "Error."
                                                 : "");
  return outcome;
}

tools::Calculator CriterionValue::ChosenCalculator() const {
  // combo_1 must list the criteria in the order of their codes from kBhattacharyya on, because its
  // index is added to that code.
  return {*kernelObject, kBhattacharyya + combo_1->currentIndex(), combo_2->currentIndex()};
}

std::vector<int> CriterionValue::TypedSubset() const {
  const WString text = gui::TextOf(textb_1);
  return checkbox_1->isChecked() ? tools::ParseMask(text)
                                 : tools::ParseIndexes(text, kernelObject->dataStructure.features);
}

// Prints the value of the typed subset with each other feature added in turn: {0, 2} of four
// features gives {0, 1, 2} and {0, 2, 3}.
CriterionValue::Outcome CriterionValue::ListWithSingles() {
  const tools::Calculator calculator = ChosenCalculator();
  const std::vector<int> subset = TypedSubset();
  const tools::StatusLine status = StatusIn(label_1);
  kernelObject->printtext("List with singles:\n");
  bool valued = true;
  for (int feature = 0; feature < kernelObject->dataStructure.features; ++feature) {
    // Needs the subset in ascending order, as does lower_bound below, which keeps the extended
    // list ascending.
    if (std::ranges::binary_search(subset, feature)) continue;
    std::vector<int> extended = subset;
    extended.insert(std::ranges::lower_bound(extended, feature), feature);
    valued = Attempt([&] { calculator.PrintValue(extended); });
    status.ShowNowAndThen([] { return "Calculating ..."; });  // and with it the console's new lines
  }
  kernelObject->printtext("List end.\n");
  return valued ? Outcome::kDone : Outcome::kFailed;
}

CriterionValue::Outcome CriterionValue::CleanTrn() {
  // Both steps precede the file prompt, so that unsuitable data is refused before the user is
  // asked for a name.
  tools::RefreshTrainingData(*kernelObject);
  tools::CheckDataMatchModel(*kernelObject);
  const tools::Calculator calculator = ChosenCalculator();
  const SaveTarget target = ChooseTrnTarget(this);
  // A refused overwrite counts as cancelled too, which clears the status text.
  if (target.outcome != SaveOutcome::kDone) return Outcome::kCancelled;

  PrintProcessStart(*kernelObject, "unusable features removal");
  tools::RemoveUnusableFeatures(*kernelObject, calculator, target.path, StatusIn(label_1));
  return Outcome::kDone;
}
