/*
 * Writes the investigation's table as tab-separated text. The constructor writes the settings and
 * the column heads, then the caller adds each row as BeginRow, one AddCell per feature count, and
 * EndRow. AddBestCase follows the last row, and Close commits the file.
 */
#include <ombrel/failure.h>
#include <ombrel/files/mixture_names.h>
#include <ombrel/mixture/investigation_report.h>
#include <platform/core/calendar.h>

namespace ombrel {
namespace {

using platform::Format;

// Each range is shown by its first and last pattern, so first 1 and count 50 give <1,50>. The sum
// is done in long so that it can't overflow an int.
std::string NameAndRanges(const TFileInfo& info) {
  std::string text = Format("'%s'", info.fileName);
  for (const TClassRange& range : ClassRanges(info)) {
    text += Format(" <%d,%ld>", range.rangeFirst, long{range.rangeFirst} + range.rangeCount - 1);
  }
  return text;
}

}  // namespace

InvestigationReport::InvestigationReport(const std::string& path, const kernel& host,
                                         const Investigation& plan)
    : file_(path) {
  Require(file_.IsOpen(), kCannotOpenFile);
  file_.Write(Format("Approximated data: %s\n", NameAndRanges(plan.train).c_str()));
  file_.Write(Format("Tested data      : %s\n", NameAndRanges(plan.test).c_str()));
  file_.Write(Format("Convergence limit:  %g %%\n", plan.apx.epsilon));
  file_.Write(Format("Initialization   :  %s\n", InitMethodName(host, plan.apx.initMethod)));
  file_.Write(Format("Used method      :  %s\n", SelectionMethodName(plan.apx)));
  file_.Write(Format("Performed on     :  %s\n", platform::CtimeText().c_str()));
  // The heads must run over the same feature counts, in the same order, as the cells of each row,
  // or the columns no longer match.
  file_.Write("c:  f:\t");
  for (int features = plan.features.from; features <= plan.features.to; ++features) {
    AddCell(features);
  }
  EndRow();
}

void InvestigationReport::BeginRow(int components) { file_.Write(Format("%d\t", components)); }

// Four significant digits, left-aligned in seven places: 12.3456 becomes 12.35 and two spaces.
void InvestigationReport::AddCell(double value) { file_.Write(Format("%-7.4g\t", value)); }

void InvestigationReport::EndRow() { file_.Write("\n"); }

void InvestigationReport::AddBestCase(int features, int components, double error) {
  file_.Write(Format("\nBest case: %d features, %d components, rel.error=%g\n", features,
                     components, error));
}

// Returns the failure instead of raising it, so that the caller can let an earlier status take
// precedence.
int InvestigationReport::Close() { return file_.Commit() ? kOk : kCannotCloseFile; }

}  // namespace ombrel
