#pragma once

#include <platform/core/text.h>

class Form1;

/// A worker's way to the results table. Rows count from the run's first one; if that is
/// kNoResultsRow, nothing is written.
class ResultsWriter {
 public:
  /// `label` names the run in the status line.
  ResultsWriter(Form1& form, int firstRow, WString label);

  void SetLabel(int row, const WString& text) const;

  /// Writes the main result for a subset size, and says so in the status line.
  void SetResult(int row, int size, const WString& text) const;

  /// Writes a figure that goes with a result.
  void SetDetail(int row, int size, const WString& text) const;

 private:
  void SetCell(int row, int column, const WString& text) const;

  Form1& form_;
  int firstRow_;
  WString label_;
};
