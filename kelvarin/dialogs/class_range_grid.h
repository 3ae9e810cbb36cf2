#pragma once

#include <kelvarin/dialogs/checks.h>
#include <kelvarin/dialogs/ui_ID_ClassRangeGrid.h>
#include <platform/gui/data_exchange.h>

/// Which patterns of every class of a data file are used: all, a half, or typed intervals.
class ClassRangeGrid : public QWidget, private Ui::__ClassRangeGrid_Base {
 public:
  explicit ClassRangeGrid(QWidget* parent);

  /// `info` must outlive the controls. The grid shows it only after ShowClasses.
  void Bind(gui::DataExchange& exchange, int& dataPart, TFileInfo& info);

  /// Offers the classes of the file, whose header must have been read, starting from all of them.
  void ShowClasses();

  /// Empties and disables everything.
  void ShowNoFile();

  /// Stores the ranges in the description, class by class up to the first that is wrong.
  Complaint TakeRanges();

 private:
  enum Column { kBegin, kCount, kColumns };

  void Select(ombrel::ClassPart part);
  void ResetGrid(int rows);

  TFileInfo* info_ = nullptr;
};
