#pragma once

#include <QDialog>

#include <platform/gui/data_exchange.h>

/// A dialog whose controls are built anew for every opening, so that each starts from the layout
/// file's state. It ends with return value 1 through accept(), and with 0 through reject(), which
/// Escape and the window frame call too.
class WDialog : public QDialog {
 public:
  int GetReturnValue() const { return result(); }

 protected:
  enum class Modality {
    kModal,     ///< blocks all other windows; Open returns when the dialog has ended
    kBeside,    ///< the same wait, but the parent stays usable
    kModeless,  ///< Open returns at once; an open dialog is only brought to the front
  };

  /// Runs CreateControls, WireEvents and InitOnCreate, and shows the dialog.
  void Open(QWidget* parent, Modality modality);

  virtual void CreateControls() = 0;
  virtual void WireEvents() {}
  virtual void InitOnCreate() {}

  /// Emptied with the controls.
  gui::DataExchange exchange;

 private:
  void DestroyControls();
};

/// The record of a dialog that needs none.
struct NoRecord {};

/// A dialog made of `Base`, the class generated from its layout file, that works on a `Record`.
template <class Base, class Record = NoRecord>
class WFormDialog : public WDialog, protected Base {
 public:
  /// Opens the dialog on `record`; with null, on the record of the last opening or else on one of
  /// its own. Returns whether the dialog could be created.
  bool Create(QWidget* parent, Record* record = nullptr) {
    if (record != nullptr) {
      fdxData = record;
    } else if (fdxData == nullptr) {
      fdxData = &defaultFDXData;
      ResetFDXData(fdxData);
    }
    Open(parent, modality_);
    return true;
  }

  /// Create, for a dialog that waits. Returns whether it ended with OK.
  bool Confirm(QWidget* parent, Record* record) {
    return Create(parent, record) && GetReturnValue() != 0;
  }

  /// Resets the fields that the dialog binds.
  virtual void ResetFDXData(Record* /*record*/) {}

  Record* GetFDXData() const { return fdxData; }

 protected:
  explicit WFormDialog(Modality modality = Modality::kModal) : modality_(modality) {}

  void CreateControls() override { Base::setupUi(this); }

 private:
  Modality modality_;
  Record defaultFDXData;
  Record* fdxData = nullptr;
};
