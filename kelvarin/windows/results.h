#pragma once

#include <kelvarin/windows/result_table.h>
#include <kelvarin/windows/ui_ID_Results.h>
#include <platform/gui/windows.h>

/// The table that collects the numbers of the procedures: a row per run, a column per subset size.
/// Workers call SetCell and SetStatusText through the kernel's `guiQueue`.
class Results : public WForm, private Ui::__Results_Base {
 public:
  void Create(QWidget* parent);

  /// Does nothing outside the table.
  void SetCell(int row, int column, const WString& text);
  void SetStatusText(const WString& text);

  bool HasUnsavedCells();

  /// Asks for a file name and saves the table. True if the user cancelled or the writing failed;
  /// only `tableSaved` tells that it has been saved.
  bool SaveTable();

  int MaxX = -1;  ///< the last column that holds something
  int MaxY = -1;  ///< the last such row
  bool tableSaved = false;
  WString tableFileName;

 private:
  void InitOnCreate();
  void WireEvents();
  void grid_1_CellChange();
  void cb_graph_Click();
  void cb_l_Click();
  void ClearTable();
  void UpdateStatusBar();

  /// Also with what is being typed into a cell.
  ResultTable Content();

  WString statusText;
};
