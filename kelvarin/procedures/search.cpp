/*
 * Starts the subset searches through one shared path. Each launcher supplies a dialog type and a
 * settings object that sets the search's defaults and translates its record, while Launch keeps
 * the order of the steps.
 */
#include <kelvarin/dialogs/floating_dialog.h>
#include <kelvarin/dialogs/optimal_dialog.h>
#include <kelvarin/dialogs/oscillating_dialog.h>
#include <kelvarin/dialogs/plus_minus_dialog.h>
#include <kelvarin/dialogs/sequential_dialog.h>
#include <kelvarin/main_window.h>
#include <kelvarin/procedures/procedure.h>
#include <kelvarin/procedures/search.h>
#include <kelvarin/procedures/search_settings.h>
#include <kelvarin/procedures/search_worker.h>

namespace {

template <class Dialog>
void Launch(Form1& form, const SearchSettings& settings, ThreadStartParams& block) {
  FDXSubsetSearch record;
  Dialog dialog;
  dialog.ResetFDXData(&record);
  // The shared defaults go in first, so a search's own can replace them.
  SetSharedDefaults(record, form.Kernel());
  settings.setDefaults(record);
  if (!dialog.Confirm(&form, &record)) return;

  TranslateShared(record, block);
  // Comes after the shared translation, so it may overwrite shared fields; it also yields the name
  // for the title.
  const WString name = settings.translate(record, block);
  // Capturing by reference works because RunProcedure returns only after the worker has ended.
  RunProcedure(&form, form.Kernel(), "Procedure : " + name, "SubsetSearchThread",
               [&] { return SubsetSearchThread(form, block); });
}

}  // namespace

void LaunchSequentialSearch(Form1& form, ThreadStartParams& block) {
  Launch<Method1>(form, kSequentialSettings, block);
}

void LaunchPlusLMinusR(Form1& form, ThreadStartParams& block) {
  Launch<Method2>(form, kPlusMinusSettings, block);
}

void LaunchFloatingSearch(Form1& form, ThreadStartParams& block) {
  Launch<Method3>(form, kFloatingSettings, block);
}

void LaunchOscillatingSearch(Form1& form, ThreadStartParams& block) {
  Launch<Method4>(form, kOscillatingSettings, block);
}

void LaunchOptimalSearch(Form1& form, ThreadStartParams& block) {
  Launch<Method5>(form, kOptimalSettings, block);
}
