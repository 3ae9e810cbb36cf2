/*
 * Turns a results table into RST text and back. A row is written as fields separated by tabs and
 * closed by "end", with "empty" for a cell that holds nothing, so a field's position alone tells
 * its column. Reading takes the header by keywords first, then counts fields and row ends in the
 * rest of the same file.
 */
#include <algorithm>
#include <array>

#include <kelvarin/windows/result_table.h>
#include <platform/core/calendar.h>
#include <platform/core/keyword_reader.h>

using platform::KeywordReader;
using platform::KeywordsOf;

namespace {

// The values are positions in kKeywords, so both must keep the same order.
enum RstKeyword { kResults, kTitle, kTable };

constexpr std::array<platform::Keyword, 3> kKeywords{{
    {"#results"},
    {"#title", KeywordsOf({kResults})},
    {"#table", KeywordsOf({kResults})},
}};

constexpr std::string_view kEmptyCell = "empty";
constexpr std::string_view kRowEnd = "end";

WString AsField(const WString& cell) {
  WString field = cell.empty() ? WString(kEmptyCell) : platform::OneLine(cell);
  // A tab inside a cell would split it into two fields when read.
  std::ranges::replace(field, '\t', ' ');
  return field;
}

/// Removes the first field from `line` and returns it; empty if there is none.
std::string_view TakeUpToTab(std::string_view& line) {
  // Skips a run of tabs as one, so an empty field cannot be read; this is why empty cells are
  // written as a word. With no field left, the whole line is removed.
  line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
  const std::string_view field = line.substr(0, line.find('\t'));
  line.remove_prefix(field.size());
  return field;
}

/// Reads up to the first row, or the file's end.
bool ReadHeader(platform::InputFile& file, WString& title) {
  KeywordReader reader(file, kKeywords);
  while (!reader.HasSeen(KeywordsOf({kTable}))) {
    const KeywordReader::Line line = reader.Next();
    // The end of the file counts as success, with no rows to follow; any other line that is not a
    // keyword fails.
    if (line != KeywordReader::Line::kKeyword) return line == KeywordReader::Line::kEnd;
    if (reader.CurrentKeyword() == kTitle) title = reader.Title();
  }
  return true;
}

// Row and column outlive the line, since "end" closes a row and a line break does not: a row may
// be spread over several lines.
bool ReadRows(platform::InputFile& file, ResultTable::Cells& cells) {
  int row = 0;
  int column = 0;
  for (std::string line; file.ReadLine(line);) {
    // In a line as the writer leaves it, a cell may hold blanks.
    const auto take = line.ends_with("\tend") ? TakeUpToTab : platform::TakeWord;
    std::string_view rest = line;
    for (std::string_view field = take(rest); !field.empty(); field = take(rest)) {
      // Checked before the field is looked at: after the 100th "end", one more field of any kind
      // fails, while blank lines still pass.
      if (row >= ResultTable::kRows) return false;
      if (field == kRowEnd) {
        ++row;
        column = 0;
        continue;
      }
      if (column >= ResultTable::kColumns) return false;
      if (field != kEmptyCell) cells[{row, column}] = field;
      ++column;
    }
  }
  return true;
}

}  // namespace

std::pair<int, int> ExtentOf(const ResultTable::Cells& cells) {
  // From the end of each row to the end of the row before.
  int lastColumn = -1;
  // Takes one step per filled row, not per cell. With cells (0,3), (0,5) and (2,1) it sees (2,1),
  // jumps to the start of row 2, then sees (0,5), and the result is {2, 5}.
  for (auto end = cells.end(); end != cells.begin();) {
    const auto [row, column] = std::prev(end)->first;
    lastColumn = std::max(lastColumn, column);
    end = cells.lower_bound({row, 0});
  }
  return {cells.empty() ? -1 : cells.rbegin()->first.first, lastColumn};
}

WString CellOf(const ResultTable& table, int row, int column) {
  const auto cell = table.cells.find({row, column});
  return cell == table.cells.end() ? WString() : cell->second;
}

std::string RstText(const ResultTable& table) {
  std::string text = "#results\n#title\t" + platform::OneLine(table.title) +
                     "\n\n; saved on: " + platform::CtimeText() + "\n#table\n";
  const auto [lastRow, lastColumn] = ExtentOf(table.cells);
  // Writes a full rectangle from (0, 0), gaps included. For an empty table both limits are -1 and
  // no row is written.
  for (int row = 0; row <= lastRow; ++row) {
    for (int column = 0; column <= lastColumn; ++column) {
      text += AsField(CellOf(table, row, column)) + '\t';
    }
    // The tab after the last field makes the line end in "\tend", by which ReadRows knows that
    // cells may hold blanks.
    text.append(kRowEnd) += '\n';
  }
  return text;
}

std::optional<ResultTable> ReadRstFile(const WFilePath& path, const WString& oldTitle) {
  platform::InputFile file(path);
  ResultTable table{oldTitle, {}};
  if (file.IsOpen() && ReadHeader(file, table.title) && ReadRows(file, table.cells) &&
      !file.Failed()) {
    return table;
  }
  return std::nullopt;
}
