/*
 * Shows record fields in Qt controls and keeps one closure per control that copies its state back.
 * ToRecord runs the closures in the order of binding and leaves them in place, so it can be called
 * repeatedly. They hold raw pointers, so the controls must still exist then.
 */
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <platform/gui/data_exchange.h>
#include <platform/gui/qt_text.h>

namespace gui {

void DataExchange::Bind(QRadioButton* button, int& field, int value) {
  if (field == value) button->setChecked(true);
  // Unchecked buttons write nothing, so buttons for several values can share one field.
  readers_.emplace_back([button, &field, value] {
    if (button->isChecked()) field = value;
  });
}

void DataExchange::Bind(QCheckBox* box, int& field) {
  box->setChecked(field != 0);
  readers_.emplace_back([box, &field] { field = box->isChecked() ? 1 : 0; });
}

void DataExchange::Bind(QComboBox* list, int& field) {
  // The items must be in the list before this, or the index selects nothing.
  list->setCurrentIndex(field);
  readers_.emplace_back([list, &field] { field = list->currentIndex(); });
}

void DataExchange::Bind(QSpinBox* upDown, int& field) {
  // One that wraps around would jump to the opposite end.
  upDown->setValue(std::clamp(field, upDown->minimum(), upDown->maximum()));
  readers_.emplace_back([upDown, &field] {
    // Takes in digits typed but not yet accepted by the control.
    upDown->interpretText();
    field = upDown->value();
  });
}

void DataExchange::Bind(QLineEdit* box, WString& field, bool* modified) {
  SetText(box, field);
  readers_.emplace_back([box, &field, modified] {
    field = TextOf(box);
    if (modified != nullptr) *modified = box->isModified();
  });
}

void DataExchange::Bind(QPlainTextEdit* box, WString& field) {
  box->setPlainText(ToQt(field));
  readers_.emplace_back([box, &field] { field = box->toPlainText().toStdString(); });
}

void DataExchange::ToRecord() const {
  for (const auto& read : readers_) read();
}

}  // namespace gui
