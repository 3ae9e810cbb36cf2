/*
 * Translates a run's rows and subset sizes into cells of the results window and posts each write
 * to the GUI thread.
 */
#include <utility>

#include <kelvarin/main_window.h>
#include <kelvarin/procedures/results_writer.h>
#include <kelvarin/windows/results.h>

ResultsWriter::ResultsWriter(Form1& form, int firstRow, WString label)
    : form_(form), firstRow_(firstRow), label_(std::move(label)) {}

void ResultsWriter::SetLabel(int row, const WString& text) const {
  SetCell(row, ResultTable::kLabelColumn, text);
}

void ResultsWriter::SetResult(int row, int size, const WString& text) const {
  if (firstRow_ == kNoResultsRow) return;
  // Names the table's own row: with `firstRow_` 4 and row 2 it says row 6, the one SetCell writes.
  const WString status = platform::Format("Last change : %s, row %d, subset size %d",
                                          label_.c_str(), firstRow_ + row, size);
  form_.Kernel().guiQueue.Post(
      [&table = form_.ResultsWindow(), status] { table.SetStatusText(status); });
  SetDetail(row, size, text);
}

void ResultsWriter::SetDetail(int row, int size, const WString& text) const {
  SetCell(row, ResultTable::ColumnOfSize(size), text);
}

void ResultsWriter::SetCell(int row, int column, const WString& text) const {
  if (firstRow_ == kNoResultsRow) return;
  // Position and text are captured by value, so the queued write does not need this writer, which
  // may be gone by then.
  form_.Kernel().guiQueue.Post([&table = form_.ResultsWindow(), row = firstRow_ + row, column,
                                text] { table.SetCell(row, column, text); });
}
