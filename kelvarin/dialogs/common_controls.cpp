/*
 * Supplies the widgets and helpers that the dialogs share. The binding helpers tie a control to a
 * record field through the data exchange, while EnableWhile and LinkUpDowns set a state once and
 * then keep it through Qt signals. The number readers turn unusable text into 0, which leaves it
 * to the caller's checks to refuse that value.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include <QDialog>
#include <QRegularExpressionValidator>

#include <kelvarin/class_ranges.h>
#include <kelvarin/dialogs/common_controls.h>
#include <kelvarin/windows/result_table.h>
#include <platform/core/numbers.h>
#include <platform/gui/prompts.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

InfoGroup::InfoGroup(QWidget* parent) : QGroupBox(parent) {
  setupUi(this);
  infobox->viewport()->setAutoFillBackground(false);
}

void InfoGroup::Bind(gui::DataExchange& exchange, WString& infoText, const WString& text) {
  exchange.Bind(infobox, infoText);
  // Set after binding, so that this text stands whatever the record held.
  infobox->setPlainText(gui::ToQt(text));
}

BufferRow::BufferRow(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  EnableWhile(checkbox_1, {updown_buf});
}

void BufferRow::Bind(gui::DataExchange& exchange, int& resultsToBuffer, int& bufferIndex) {
  exchange.Bind(checkbox_1, resultsToBuffer);
  // The same limits as in CheckBuffer.
  BindUpDown(exchange, updown_buf, bufferIndex, 0, ResultTable::kRows - 1);
}

DialogButtons::DialogButtons(QWidget* parent) : QWidget(parent) { setupUi(this); }

void DialogButtons::Wire(QDialog* dialog, std::function<Complaint()> takeInput) {
  cb_OK->setDefault(true);
  gui::OnClick(cb_Cancel, dialog, &QDialog::reject);
  // The handler owns its copy of `takeInput`, which therefore lives as long as the connection.
  // Cancel does not call it.
  gui::OnClick(cb_OK, dialog, [dialog, takeInput = std::move(takeInput)] {
    if (const Complaint complaint = takeInput()) return gui::ShowError(dialog, *complaint);
    dialog->accept();
  });
}

void EnableWhile(QAbstractButton* button, std::initializer_list<QWidget*> controls) {
  // `toggled` reports changes only, so the present state is applied first. A control given to two
  // buttons would follow whichever toggled last.
  gui::Enable(controls, button->isChecked());
  for (QWidget* control : controls) {
    QObject::connect(button, &QAbstractButton::toggled, control, &QWidget::setEnabled);
  }
}

void BindOptions(gui::DataExchange& exchange, int& field,
                 std::initializer_list<QRadioButton*> buttons) {
  int value = 0;
  // The position in the list is the stored value, so reordering the buttons changes the meaning of
  // the field.
  for (QRadioButton* button : buttons) exchange.Bind(button, field, ++value);
}

void BindUpDown(gui::DataExchange& exchange, QSpinBox* upDown, int& field, int lowest,
                int highest) {
  // The range comes first because a spin box clamps values to it, and its default top is 99: a
  // value of 120 set earlier would become 99.
  upDown->setRange(lowest, highest);
  exchange.Bind(upDown, field);
}

void LinkUpDowns(QSpinBox* from, QSpinBox* to, int gap) {
  const auto follow = [to, gap](int first) {
    // With a gap of 1 and a maximum of 10, a `first` of 4 gives 5, and a `first` of 10 gives 10
    // rather than 11. Lowering `from` lowers the minimum but leaves the value of `to`.
    const int lowest = std::min(first + gap, to->maximum());
    to->setValue(std::max(to->value(), lowest));  // first, or it would wrap around to its maximum
    to->setMinimum(lowest);
  };
  follow(from->value());
  QObject::connect(from, &QSpinBox::valueChanged, to, follow);
}

void RestrictToDigits(QLineEdit* box, int digits) {
  box->setMaxLength(digits);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
}

double NumberIn(const QLineEdit* box) {
  const WString text = gui::TextOf(box);
  // A view into `text`, which must stay alive while `rest` is used. What remains after the number
  // may only be space: "12 " gives 12, "12 ab" gives 0.
  std::string_view rest = text;
  const double number = platform::TakeDouble(rest).value_or(0);
  return std::isfinite(number) && platform::SkipSpace(rest).empty() ? number : 0;
}

int IntegerIn(const QLineEdit* box) { return CellInteger(gui::TextOf(box)).value_or(0); }
