/*
 * Binds the settings of the oscillating search, and at OK checks them and turns a typed start
 * subset into the kernel's `initset`. Most fields travel through the exchange, but the typed list
 * is read straight from its text box.
 */
#include <algorithm>

#include <kelvarin/dialogs/initial_subset.h>
#include <kelvarin/dialogs/oscillating_dialog.h>
#include <platform/gui/qt_text.h>

void Method4::ResetOwnFields(FDXSubsetSearch& record) {
  record.innerDeltaMode = record.relativeValues = record.nonStrict = 0;
  record.initMode = record.repeatEnabled = record.timeLimited = 0;
}

void Method4::InitOwnControls(FDXSubsetSearch& record) {
  groupb_2->ClassifierOption()->setText("Classifer : (under construction)");

  // With 30 features the limit is 100, with 250 features it is 250.
  const int largestDelta = std::max(MostFeatures(), 100);  // they may be percentages
  BindUpDown(exchange, updown_deltasq, record.sequentialDelta, 0, largestDelta);
  BindUpDown(exchange, updown_deltafl, record.floatingDelta, 0, largestDelta);
  BindUpDown(exchange, updown_deltaex, record.exhaustiveDelta, 0, largestDelta);
  groupb_fldelta->Bind(exchange, record, MostFeatures() - 1);
  exchange.Bind(checkbox_percent, record.relativeValues);
  exchange.Bind(checkbox_strict, record.nonStrict);
  BindOptions(exchange, record.initMode,
              {optb_initr, optb_inits, optb_initf, optb_initset, optb_indbest});
  exchange.Bind(checkbox_repeat, record.repeatEnabled);
  exchange.Bind(updown_repeat, record.repeatCycles);
  exchange.Bind(checkbox_timelimit, record.timeLimited);
  exchange.Bind(updown_timeh, record.timeHours);
  exchange.Bind(updown_timem, record.timeMinutes);
  exchange.Bind(updown_times, record.timeSeconds);

  EnableWhile(optb_initset, {textb_initset});
  EnableWhile(optb_initr, {checkbox_repeat, updown_repeat});
  connect(checkbox_repeat, &QCheckBox::clicked, updown_repeat, &QWidget::setEnabled);
  EnableWhile(checkbox_timelimit, {updown_timeh, updown_timem, updown_times});
}

Complaint Method4::TakeOwnInput(FDXSubsetSearch& record) {
  // Checked first, so that settings refused here leave the kernel's `initset` as it was.
  if (Complaint complaint = CheckOscillating(record)) return complaint;
  if (record.initMode != FDXSubsetSearch::kGivenSubset) return std::nullopt;

  // Relies on `dimensionality`, which MethodDialog fills in before it calls this method.
  const std::set<int> indexes = ReadIndexes(gui::TextOf(textb_initset), record.dimensionality);
  // Repeats and indexes out of range have already been dropped, so they count as a wrong size:
  // with 10 features, "3 3 12" gives one index.
  if (std::ssize(indexes) != record.subsetSize)
    return "Different sizes of init- and final subsets.";
  placebo& k = *record.kernelObject;
  if (ReplaceInitialSubset(k, indexes)) return std::nullopt;
  k.PrintErrorMessage(ombrel::kOutOfMemory);
  return k.errorText;
}
