/*
 * Lets the user choose between a measure of the model and an external program as the criterion of
 * a search. The constructor fills the list of multiclass rules and wires the options; Bind adds
 * the measures that the calling dialog offers and ties all choices to the record, so it is meant
 * to run once per group.
 */
#include <algorithm>

#include <kelvarin/criterion_names.h>
#include <kelvarin/dialogs/common_controls.h>
#include <kelvarin/dialogs/criterion_group.h>
#include <kelvarin/questions.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

namespace {

constexpr gui::FileFilter kPrograms{"Executables (*.exe;*.com)", "*.exe;*.com"};

/// Fits the kernel's field, in which a character of the box takes up to three bytes.
constexpr int kLongestCallingSequence = (ombrel::kPathCapacity - 1) / 3;

}  // namespace

CriterionGroup::CriterionGroup(QWidget* parent) : QGroupBox(parent) {
  setupUi(this);
  for (const char* rule : kMulticlassRuleNames) combo_1->addItem(rule);
  textb_1->setMaxLength(kLongestCallingSequence);
  EnableWhile(optb_1, {combo_1, combo_2});
  EnableWhile(optb_6, {cb_1, textb_1});
  gui::OnClick(cb_1, this, &CriterionGroup::cb_1_Click);
}

void CriterionGroup::Bind(gui::DataExchange& exchange, FDXSubsetSearch& record,
                          std::span<const Measure> measures) {
  // Items are appended, so a second call would list the measures twice.
  for (const Measure& measure : measures) combo_2->addItem(measure.name);
  BindOptions(exchange, record.criterionKind, {optb_1, optb_4, optb_6});
  exchange.Bind(combo_2, record.criterionIndex);
  exchange.Bind(combo_1, record.multiclassRule);
  exchange.Bind(checkbox_2, record.minimize);
  exchange.Bind(textb_1, record.externalCommand, &record.externalCommandModified);
  // Comes after binding, so that it overrides an index taken from the record.
  for (QComboBox* list : {combo_1, combo_2}) list->setCurrentIndex(0);
}

void CriterionGroup::cb_1_Click() {
  const auto program = gui::ChooseFile(window(), {gui::FileRequest::kOpen, {kPrograms, kAllFiles}});
  if (!program) return;
  const WString& path = program->native();
  // Quotes keep a path with spaces in one piece on a command line: C:\My Tools\crit.exe would
  // otherwise split after "My".
  gui::SetText(textb_1, std::ranges::any_of(path, platform::IsSpace) ? '"' + path + '"' : path);
}
