#pragma once

#include <functional>
#include <initializer_list>

#include <QLineEdit>

#include <kelvarin/dialogs/checks.h>
#include <kelvarin/dialogs/ui_ID_BufferRow.h>
#include <kelvarin/dialogs/ui_ID_DialogButtons.h>
#include <kelvarin/dialogs/ui_ID_InfoGroup.h>
#include <platform/gui/data_exchange.h>

// The small pieces that the method, classifier and approximation dialogs are made of.

class QDialog;

/// Tells which document a dialog works on.
class InfoGroup : public QGroupBox, private Ui::__InfoGroup_Base {
 public:
  /// What a record's `infoText` is reset to.
  static constexpr const char* kNoDocument = "File name : noname.dst";

  explicit InfoGroup(QWidget* parent);

  /// Shows `text`, which becomes the value of `infoText`.
  void Bind(gui::DataExchange& exchange, WString& infoText, const WString& text);
};

/// The lines of an InfoGroup that give a document's size.
template <class Document>
WString SizeText(const Document& document) {
  return platform::Format("Classes : %d\nFeatures : %d", document.classes, document.features);
}

/// Whether, and into which row, results are tabulated.
class BufferRow : public QWidget, private Ui::__BufferRow_Base {
 public:
  explicit BufferRow(QWidget* parent);
  void Bind(gui::DataExchange& exchange, int& resultsToBuffer, int& bufferIndex);

  QAbstractButton* CheckBox() const { return checkbox_1; }
};

/// OK, Cancel and Help.
class DialogButtons : public QWidget, private Ui::__DialogButtons_Base {
 public:
  explicit DialogButtons(QWidget* parent);

  /// OK calls `takeInput`. Its complaint is shown and keeps `dialog` open; without one the dialog
  /// ends with 1.
  void Wire(QDialog* dialog, std::function<Complaint()> takeInput);
};

/// From now on `controls` are enabled exactly while `button` is checked.
void EnableWhile(QAbstractButton* button, std::initializer_list<QWidget*> controls);

/// Binds the buttons of one group to the values 1, 2, ... of `field`.
void BindOptions(gui::DataExchange& exchange, int& field,
                 std::initializer_list<QRadioButton*> buttons);

/// Sets the range, and binds the up-down to `field`.
void BindUpDown(gui::DataExchange& exchange, QSpinBox* upDown, int& field, int lowest, int highest);

/// From now on `to` stays at least `gap` above `from`, as far as its maximum allows.
void LinkUpDowns(QSpinBox* from, QSpinBox* to, int gap);

/// Lets the user type only digits, and no more than `digits`.
void RestrictToDigits(QLineEdit* box, int digits);

/// The finite number that fills the box, or else 0: "1,5" must not pass for 1.
double NumberIn(const QLineEdit* box);
int IntegerIn(const QLineEdit* box);
