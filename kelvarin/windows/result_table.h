#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <platform/core/paths.h>
#include <platform/core/text.h>

/// The content of the results table, apart from its window.
struct ResultTable {
  static constexpr int kRows = 100;
  static constexpr int kColumns = 1001;
  static constexpr int kOrderColumn = 0;  ///< a row's place in the graph
  static constexpr int kLabelColumn = 1;

  static constexpr int ColumnOfSize(int subsetSize) { return kLabelColumn + subsetSize; }

  /// The cells that are not empty, by row and column.
  using Cells = std::map<std::pair<int, int>, WString>;

  WString title;
  Cells cells;
};

/// The last row and the last column that hold something; -1 for an empty table.
std::pair<int, int> ExtentOf(const ResultTable::Cells& cells);

WString CellOf(const ResultTable& table, int row, int column);

/// The content of an RST file.
std::string RstText(const ResultTable& table);

/// Nothing if the file cannot be read, is malformed or does not fit the table. The title is
/// `oldTitle` if the file has none.
std::optional<ResultTable> ReadRstFile(const WFilePath& path, const WString& oldTitle);
