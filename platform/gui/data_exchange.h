#pragma once

#include <functional>
#include <vector>

#include <platform/core/text.h>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace gui {

/// Ties controls to the fields of a record. Binding shows the field in the control at once;
/// ToRecord copies all controls back. The fields must outlive the bindings.
class DataExchange {
 public:
  /// The button is checked if `field` is `value`, and stores `value` if it is checked.
  void Bind(QRadioButton* button, int& field, int value);
  void Bind(QCheckBox* box, int& field);
  /// The field is the index of the selected item.
  void Bind(QComboBox* list, int& field);
  /// Set the range first: the value is moved into it.
  void Bind(QSpinBox* upDown, int& field);
  /// `modified`, if given, tells whether the user has edited the text.
  void Bind(QLineEdit* box, WString& field, bool* modified = nullptr);
  void Bind(QPlainTextEdit* box, WString& field);

  void ToRecord() const;

 private:
  std::vector<std::function<void()>> readers_;
};

}  // namespace gui
