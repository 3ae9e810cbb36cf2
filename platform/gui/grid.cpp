/*
 * Stores a table's texts in a sparse map and shows them through a Qt model. Typing and SetCellText
 * both go through the model's setData, while ReplaceCells swaps the whole map; either way
 * dataChanged is emitted, and the view passes it on to onCellChange. Reset emits no dataChanged
 * and so does not call it. keyPressEvent and focusNextPrevChild decide between moving inside the
 * table and leaving it.
 */
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>

#include <platform/gui/grid.h>
#include <platform/gui/qt_text.h>

class WGrid::Model : public QAbstractTableModel {
 public:
  explicit Model(WGrid* grid) : QAbstractTableModel(grid) {}

  int rowCount(const QModelIndex& /*parent*/) const override { return rows; }
  int columnCount(const QModelIndex& /*parent*/) const override { return columns; }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // The tool tip repeats the text, so one wider than its column can still be read whole.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
    const auto cell = cells.find({index.row(), index.column()});
    return cell == cells.end() ? QString() : gui::ToQt(cell->second);
  }

  bool setData(const QModelIndex& index, const QVariant& value, int /*role*/) override {
    // Refusing an unchanged text keeps onCellChange silent when an editor closes without a change.
    if (!index.isValid() || value.toString() == data(index, Qt::EditRole).toString()) return false;
    const std::pair place(index.row(), index.column());
    cells[place] = value.toString().toStdString();
    // An emptied cell leaves the map, so FilledCells does not list it.
    if (cells[place].empty()) cells.erase(place);
    Q_EMIT dataChanged(index, index);
    return true;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const auto title = titles.find({orientation, section});
    // Without a title the header stays blank rather than showing Qt's default number.
    return title == titles.end() ? QString() : title->second;
  }

  void SetTitle(Qt::Orientation orientation, int section, const WString& title) {
    titles[{orientation, section}] = gui::ToQt(title);
    Q_EMIT headerDataChanged(orientation, section, section);
  }

  void Reset(int newRows, int newColumns) {
    // The begin and end calls make the view drop its selection and editors along with the old
    // cells.
    beginResetModel();
    rows = newRows;
    columns = newColumns;
    cells.clear();
    titles.clear();
    endResetModel();
  }

  int rows = 0;
  int columns = 0;
  Cells cells;
  std::map<std::pair<Qt::Orientation, int>, QString> titles;
};

WGrid::WGrid(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
  setModel(model_);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  constexpr int kRowPadding = 6;
  verticalHeader()->setMinimumSectionSize(fontMetrics().height());
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
  connect(model_, &Model::dataChanged, this, [this] {
    if (onCellChange) onCellChange();
  });
}

void WGrid::Reset(int rows, int columns) { model_->Reset(rows, columns); }
int WGrid::RowCount() const { return model_->rows; }
int WGrid::ColumnCount() const { return model_->columns; }

void WGrid::SetRowTitle(int row, const WString& title) {
  model_->SetTitle(Qt::Vertical, row, title);
}

void WGrid::SetColumnTitle(int column, const WString& title) {
  model_->SetTitle(Qt::Horizontal, column, title);
}

WString WGrid::CellText(int row, int column) const {
  const auto cell = model_->cells.find({row, column});
  return cell == model_->cells.end() ? WString() : cell->second;
}

void WGrid::SetCellText(int row, int column, const WString& text) {
  // Outside the table, index() yields an invalid index, which setData refuses.
  model_->setData(model_->index(row, column), gui::ToQt(text), Qt::EditRole);
}

const WGrid::Cells& WGrid::FilledCells() const { return model_->cells; }

void WGrid::ReplaceCells(Cells cells) {
  // An editor left open could later write its old text over the new cells.
  CommitEdit();
  model_->cells = std::move(cells);
  // One signal spans the table, so the callback runs once for it however many cells differ.
  Q_EMIT model_->dataChanged(model_->index(0, 0), model_->index(RowCount() - 1, ColumnCount() - 1));
}

void WGrid::CommitEdit() {
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

bool WGrid::event(QEvent* event) {
  // Copying a cell comes before a menu command on the same keys.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // Once accepted, the keys arrive as an ordinary key press instead of triggering a shortcut.
    event->accept();
    return true;
  }
  return QTableView::event(event);
}

void WGrid::keyPressEvent(QKeyEvent* event) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
    LeaveGrid(event->key() == Qt::Key_Tab);
  } else if (event->matches(QKeySequence::Delete)) {
    // Works on a copy and replaces all cells at once, which avoids a callback for each deleted
    // cell.
    Cells kept = model_->cells;
    const auto isSelected = [this](const auto& cell) {
      return selectionModel()->isSelected(model_->index(cell.first.first, cell.first.second));
    };
    if (std::erase_if(kept, isSelected) > 0) ReplaceCells(std::move(kept));
  } else {
    QTableView::keyPressEvent(event);
  }
}

bool WGrid::focusNextPrevChild(bool next) {
  // With 5 rows and 3 columns, Tab leaves from cell (4, 2) and Shift+Tab from (0, 0).
  const QModelIndex end =
      next ? model_->index(RowCount() - 1, ColumnCount() - 1) : model_->index(0, 0);
  return currentIndex() == end ? LeaveGrid(next) : QTableView::focusNextPrevChild(next);
}

bool WGrid::LeaveGrid(bool next) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the table's version moves between cells
  return QWidget::focusNextPrevChild(next);
}
