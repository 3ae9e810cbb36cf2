#include <kelvarin/main_window.h>
#include <kelvarin/procedures/results_writer.h>
#include <kelvarin/procedures/row_label.h>
#include <kelvarin/procedures/search_worker.h>

using namespace ombrel;

namespace {

enum Row { kValueRow, kTimeRow, kEnumerationRow };

/// These show the size they are at as their own progress, so the bar gets a mark at the target.
bool MarksTargetSize(int method) {
  return method == kFloatingSearch || method == kOscillatingSearch ||
         method == kAdaptiveFloatingSearch || method == kPlusLMinusRSearch;
}

int SearchOneSize(kernel& k, const ThreadStartParams& s, int size) {
  // A view of the model, which must keep its own feature count.
  TDataStructure problem = *s.ds;
  problem.features = s.dimensionality;
  return k.SubsetSearch(&problem, s.info, s.bset, s.method, s.pred, s.crit, s.multiclassRule,
                        s.minimize, size, s.flags, s.repeatLimit, s.timeLimit, s.r, s.delta,
                        s.generalized, s.sequentialDelta, s.floatingDelta, s.exhaustiveDelta,
                        s.innerDelta, s.relativeValues, s.strict, s.initMode, s.sensitivity,
                        s.reliability, s.reserved, s.fatigue);
}

/// Only the long summary gives a minimum its sign back.
double TrueValue(const kernel& k, const ThreadStartParams& s) {
  const bool longSummary = (s.flags & kPrintProtocol) != 0 && k.compactConsole == 0;
  return s.minimize != 0 && !longSummary ? -s.bset->value : s.bset->value;
}

}  // namespace

int SubsetSearchThread(Form1& form, const ThreadStartParams& search) {
  placebo& k = form.Kernel();
  const bool range = search.sizeTo != 0;
  const WString label = RowLabel(search);
  const ResultsWriter table(form, search.resultsRow, label);
  if (range) {
    table.SetLabel(kValueRow, label);
    table.SetLabel(kTimeRow, label + ":Times");
    table.SetLabel(kEnumerationRow, label + ":Enums");
  }

  const int lastSize = range ? search.sizeTo : search.sizeFrom;
  for (int size = search.sizeFrom; size <= lastSize; ++size) {
    // A search that takes less than two seconds never looks at the flag itself.
    if (const int stop = k.GetStopFlag(); stop != kRunning) return stop;
    if (MarksTargetSize(search.method)) k.SetOverallProgress(size * 100 / search.dimensionality);
    if (const int status = SearchOneSize(k, search, size); status != kOk) return status;

    table.SetResult(kValueRow, size, platform::Format("%g", TrueValue(k, search)));
    if (range) {
      table.SetDetail(kTimeRow, size, search.bset->elapsed);
      table.SetDetail(kEnumerationRow, size, std::to_string(search.bset->enumerations));
    }
  }
  return kOk;
}
