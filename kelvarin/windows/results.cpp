/*
 * Holds the results grid and keeps its extent, status bar and saved state in step with it. Cell
 * changes arrive in grid_1_CellChange, which recomputes the extent and marks the table unsaved, so
 * code that replaces the cells sets tableSaved afterwards. Saving and drawing work on a
 * ResultTable taken from the grid by Content, and loading puts one back.
 */
#include <tuple>
#include <utility>

#include <kelvarin/questions.h>
#include <kelvarin/user_events.h>
#include <kelvarin/windows/graph_series.h>
#include <kelvarin/windows/results.h>
#include <kelvarin/windows/results_graph.h>
#include <platform/gui/qt_text.h>

namespace {

constexpr gui::FileFilter kRstFiles{"Result Table files (*.RST)", "*.rst"};

}  // namespace

void Results::Create(QWidget* parent) {
  AttachTo(parent);
  setupUi(this);
  InitOnCreate();
  WireEvents();
}

void Results::InitOnCreate() {
  grid_1->Reset(ResultTable::kRows, ResultTable::kColumns);
  for (int row = 0; row < ResultTable::kRows; ++row) grid_1->SetRowTitle(row, std::to_string(row));
  grid_1->SetColumnTitle(ResultTable::kOrderColumn, "Gr.Order");
  grid_1->SetColumnTitle(ResultTable::kLabelColumn, "Title");
  // Size 1 goes to column 2, after order and label; the last title is size 999 in column 1000.
  for (int size = 1; ResultTable::ColumnOfSize(size) < ResultTable::kColumns; ++size) {
    grid_1->SetColumnTitle(ResultTable::ColumnOfSize(size), std::to_string(size));
  }

  // Wide enough for what the procedures write.
  const auto widthFor = [this](const char* text) { return fontMetrics().horizontalAdvance(text); };
  grid_1->horizontalHeader()->setDefaultSectionSize(widthFor("-0.00000e+00 "));
  grid_1->setColumnWidth(ResultTable::kOrderColumn, widthFor("  Gr.Order  "));
  grid_1->setColumnWidth(ResultTable::kLabelColumn, widthFor("ASFFS(2,1)#ful:Enums  "));
}

void Results::WireEvents() {
  grid_1->onCellChange = [this] { grid_1_CellChange(); };
  // A changed title also makes the table unsaved.
  connect(textb_1, &QLineEdit::textChanged, this, [this] { tableSaved = false; });
  gui::OnClick(cb_x, this, [this] { PostUserEvent(ResultsHiddenEvent); });
  gui::OnClick(cb_c, this, &Results::ClearTable);
  gui::OnClick(cb_graph, this, &Results::cb_graph_Click);
  gui::OnClick(cb_s, this, &Results::SaveTable);
  gui::OnClick(cb_l, this, &Results::cb_l_Click);
}

void Results::SetCell(int row, int column, const WString& text) {
  grid_1->SetCellText(row, column, text);
}

void Results::SetStatusText(const WString& text) {
  // Kept apart from the message shown, which is rebuilt with the new extent whenever a cell
  // changes.
  statusText = text;
  UpdateStatusBar();
}

void Results::grid_1_CellChange() {
  // ExtentOf gives the row first, hence MaxY before MaxX.
  std::tie(MaxY, MaxX) = ExtentOf(grid_1->FilledCells());
  UpdateStatusBar();
  tableSaved = false;
}

void Results::UpdateStatusBar() {
  WString text = statusText;
  if (MaxX > 0 || MaxY > 0) {
    const WString extent = platform::Format("MaxX: %d, MaxY: %d", MaxX, MaxY);
    // With the status "Done", MaxX 4 and MaxY 2 the bar shows "Done, (MaxX: 4, MaxY: 2)".
    text = text.empty() ? extent : text + ", (" + extent + ")";
  }
  statusBar->showMessage(gui::ToQt(text));
}

ResultTable Results::Content() {
  grid_1->CommitEdit();
  return {gui::TextOf(textb_1), grid_1->FilledCells()};
}

bool Results::HasUnsavedCells() {
  // Text still being typed must reach the grid first, since MaxX and tableSaved change only with
  // the cells.
  grid_1->CommitEdit();
  return MaxX >= 0 && !tableSaved;
}

void Results::ClearTable() {
  statusText.clear();
  grid_1->ReplaceCells({});
  // Comes last, because replacing cells can run grid_1_CellChange, which clears the flag.
  tableSaved = true;
}

bool Results::SaveTable() {
  const ResultTable table = Content();
  if (table.cells.empty()) {
    ShowNothingToSave(this);
    // Having nothing to save is neither a cancel nor a failed writing, so the caller is not told
    // to stop.
    return false;
  }
  // Saving may be asked for while this window is hidden; the parent then owns the questions.
  QWidget* owner = isVisible() ? this : parentWidget();
  const SaveTarget target = SaveAs(owner, kRstFiles, ".rst", [&] { return RstText(table); });
  if (target.outcome == SaveOutcome::kDone) {
    tableSaved = true;
    tableFileName = target.path;
    PostUserEvent(ResultsSavedEvent);
  }
  return IsAborted(target.outcome);
}

void Results::cb_l_Click() {
  const auto path = gui::ChooseFile(this, {gui::FileRequest::kOpen, {kRstFiles}});
  if (!path) return;
  // The file is read completely before anything is cleared, so a bad one leaves the present table
  // as it was.
  std::optional<ResultTable> table = ReadRstFile(*path, gui::TextOf(textb_1));
  if (!table) return gui::ShowError(this, "Error Opening Result Table File");

  ClearTable();
  gui::SetText(textb_1, table->title);
  textb_1->setCursorPosition(0);
  grid_1->ReplaceCells(std::move(table->cells));
  // Both the new title and the new cells mark the table unsaved, so this must follow them.
  tableSaved = true;
}

void Results::cb_graph_Click() {
  // The dialog works on this record through a pointer, so it stays here until the dialog is done.
  FDXGraph record = GatherSeries(Content());
  Graph().Create(this, &record);
}
