/*
 * Edits the kernel's option words through a record and a dialog of check boxes. EditOptions copies
 * the words into the record, the dialog ties its boxes to the record's fields, and the record is
 * copied back once Create returns. One table drives all three loops, so box, field and word stay
 * matched.
 */
#include <kelvarin/windows/options_dialog.h>
#include <platform/gui/windows.h>

namespace {

using Controls = Ui::__OptionsDialog_Base;

struct Option {
  QCheckBox* Controls::*box;
  int FDXOptions::*field;
  int kernel::*word;
};

// Pointers to members need no dialog, record or kernel to exist yet; a new option takes one more
// row here.
constexpr Option kOptions[] = {
    {&Controls::checkbox_1, &FDXOptions::compactConsole, &kernel::compactConsole},
    {&Controls::checkbox_2, &FDXOptions::binaryIndexes, &kernel::binaryIndexes},
    {&Controls::checkbox_3, &FDXOptions::randomizeSeed, &kernel::randomizeSeed},
    {&Controls::checkbox_4, &FDXOptions::stopOnCriterionErrors, &kernel::stopOnCriterionErrors},
    {&Controls::checkbox_5, &FDXOptions::singleResultOnly, &kernel::singleResultOnly},
    {&Controls::checkbox_6, &FDXOptions::hideEllipses, &kernel::hideEllipses},
    {&Controls::checkbox_7, &FDXOptions::differentShapes, &kernel::differentShapes},
    {&Controls::checkbox_8, &FDXOptions::fullSubsetLists, &kernel::fullSubsetLists},
    {&Controls::checkbox_altext, &FDXOptions::alternativeSubsetPassing,
     &kernel::alternativeSubsetPassing},
};

}  // namespace

void OptionsDialog::WireEvents() { gui::OnClick(cb_1, this, &OptionsDialog::cb_1_Click); }

void OptionsDialog::InitOnCreate() {
  const Controls& controls = *this;
  for (const Option& option : kOptions) {
    exchange.Bind(controls.*option.box, GetFDXData()->*option.field);
  }
}

void OptionsDialog::cb_1_Click() {
  // Comes before accept, so that the record is filled when EditOptions reads it.
  exchange.ToRecord();
  accept();
}

void EditOptions(QWidget* owner, kernel& k) {
  FDXOptions record;
  for (const Option& option : kOptions) record.*option.field = k.*option.word;
  OptionsDialog().Create(owner, &record);
  for (const Option& option : kOptions) k.*option.word = record.*option.field;
}
