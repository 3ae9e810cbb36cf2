#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/windows/ui_ID_Progress.h>
#include <platform/core/threads.h>
#include <platform/gui/dialog.h>

/// Shows how far a worker has come and lets the user cancel it. It closes only when the worker has
/// set the stop flag to kFinished or kFailed, and all its output has arrived.
class Progress : public WFormDialog<Ui::__Progress_Base, FDXProgress> {
 public:
  /// Cancels a run that has outlasted the event loop, and waits for it.
  ~Progress() override;

  /// Escape and the window frame ask the worker to stop, as Cancel does.
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct State {
    int stopFlag;
    int percent;
    int overall;
    WString text;
  };

  void WireEvents() override;
  void InitOnCreate() override;
  void cb_1_Click();

  /// Watches the kernel until the run ends.
  void ProgressThread();
  void Show(const State& state);
  void End(int stopFlag);

  bool markerShown() const { return markerPercent > 0 && markerPercent < 100; }

  placebo* kernel_ = nullptr;
  bool cancelled = false;
  int markerPercent = 0;
  WThread watcher_;  ///< joinable until the run has ended
};
