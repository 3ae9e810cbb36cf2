/*
 * Turns the result table into the series of a graph. RowsByOrder picks and sorts the rows, then
 * GatherSeries reads each row's style from its order cell and stores its label, followed by its
 * cells as InSeconds returns them. Once kMostSeries is reached, the rows with higher orders are
 * left out.
 */
#include <algorithm>
#include <map>

#include <kelvarin/windows/graph_series.h>
#include <platform/core/numbers.h>

using platform::LeadingInt;

namespace {

/// Removes a leading field that a colon ends, and returns its number.
std::optional<int> TakeField(std::string_view& text) {
  const std::size_t colon = text.find(':');
  // Without a colon, or with nothing before it, the text stays whole. A field that is not a number
  // counts as 0.
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const int number = LeadingInt(text.substr(0, colon)).value_or(0);
  text.remove_prefix(colon + 1);
  return number;
}

/// People count styles from 1. The marker and the pen count only if a colon follows them.
void ReadStyle(std::string_view orderCell, int (&style)[FDXGraph::kStyleFields]) {
  // 1 becomes 0, while 0, a negative number or an unreadable one becomes -1.
  const auto choice = [](int written) { return std::max(written, 0) - 1; };
  std::ranges::fill(style, FDXGraph::kDefaultStyle);
  // Drops the order itself. "3:2:1:4" gives marker 1, pen 0 and colour 3, while "3:2" leaves all
  // three at the default.
  if (!TakeField(orderCell)) return;
  for (const int field : {FDXGraph::kMarker, FDXGraph::kPenStyle}) {
    const std::optional<int> written = TakeField(orderCell);
    if (!written) return;
    style[field] = choice(*written);
  }
  style[FDXGraph::kColour] = choice(LeadingInt(orderCell).value_or(0));
}

/// "hh:mm:ss.cc" as seconds; any other text as it is. The hours may have more digits.
WString InSeconds(const WString& text) {
  const std::size_t colon = text.find(':');
  // The hours need at least two characters: "01:02:03.50" becomes 3723.5, but "1:02:03.50" stays
  // as it is.
  if (colon == WString::npos || colon < 2 || text.size() < colon + 8 || text[colon + 3] != ':') {
    return text;
  }
  const auto hours = LeadingInt(text.substr(0, colon));
  const auto minutes = LeadingInt(text.substr(colon + 1, 2));
  const auto seconds = LeadingInt(text.substr(colon + 4, 2));
  const auto hundredths = LeadingInt(text.substr(colon + 7, 2));
  if (!hours || !minutes || !seconds || !hundredths) return text;
  return platform::Format("%g", *hours * 3600.0 + *minutes * 60 + *seconds + *hundredths * 0.01);
}

/// Of rows with the same order, the uppermost.
std::map<int, int> RowsByOrder(const ResultTable& table) {
  constexpr int kOrderLimit = 10000;
  std::map<int, int> rows;
  for (int row = 0; row < ResultTable::kRows; ++row) {
    const int order = LeadingInt(CellOf(table, row, ResultTable::kOrderColumn)).value_or(0);
    if (order > 0 && order < kOrderLimit) rows.try_emplace(order, row);
  }
  return rows;
}

}  // namespace

FDXGraph GatherSeries(const ResultTable& table) {
  FDXGraph graph;
  graph.graphTitle = table.title;
  const int lastColumn = ExtentOf(table.cells).second;
  for (const auto& [order, row] : RowsByOrder(table)) {
    if (graph.seriesCount == FDXGraph::kMostSeries) break;
    const int k = graph.seriesCount++;
    ReadStyle(CellOf(table, row, ResultTable::kOrderColumn), graph.seriesStyle[k]);

    const WString label = CellOf(table, row, ResultTable::kLabelColumn);
    graph.series[k].push_back(label.empty() ? "Line " + std::to_string(row) : label);
    // Runs to the last column of the whole table, so that the series have equal lengths; empty
    // cells go in as empty texts.
    for (int column = ResultTable::ColumnOfSize(1); column <= lastColumn; ++column) {
      graph.series[k].push_back(InSeconds(CellOf(table, row, column)));
    }
  }
  return graph;
}
