#pragma once

#include <functional>
#include <map>
#include <utility>

#include <QTableView>

#include <platform/core/text.h>

/// An editable table of texts. Only cells that hold something take memory, so it may be large.
///
/// Tab moves between the cells and, after the last one, to the next control; Ctrl+Tab does so at
/// once. Delete empties the selected cells.
class WGrid : public QTableView {
 public:
  /// The cells that are not empty, by row and column.
  using Cells = std::map<std::pair<int, int>, WString>;

  explicit WGrid(QWidget* parent = nullptr);

  /// Starts afresh, without texts and without titles.
  void Reset(int rows, int columns);
  int RowCount() const;
  int ColumnCount() const;

  void SetRowTitle(int row, const WString& title);
  void SetColumnTitle(int column, const WString& title);

  /// Outside the grid, cells are empty and stay so.
  WString CellText(int row, int column) const;
  void SetCellText(int row, int column, const WString& text);

  const Cells& FilledCells() const;
  void ReplaceCells(Cells cells);

  /// Takes in what is being typed into a cell. To be called before a command reads the cells, since
  /// a button that is pressed by its mnemonic does not end the editing.
  void CommitEdit();

  /// Called after cell texts have changed, by the user or the program.
  std::function<void()> onCellChange;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  class Model;

  /// Gives the focus to the next or the previous control.
  bool LeaveGrid(bool next);

  Model* model_;
};
