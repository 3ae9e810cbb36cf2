#pragma once

#include <string>

#include <kelvarin/windows/mixture_drawing.h>
#include <ombrel/kernel.h>
#include <platform/gui/gui_queue.h>

class Form_AGraph;
class Form_Console;

/// The program's kernel: it prints to the console window, draws on the graph window and signals
/// its progress. All of that may be called from a worker thread; it arrives through `guiQueue`.
class placebo : public kernel {
 public:
  static constexpr WClassInfo kClassInfo{"placebo", &kernel::kClassInfo};
  const WClassInfo* GetClassID() const override { return &kClassInfo; }

  static constexpr int kNoOverallProgress = -1;

  /// To be built on the GUI thread. The windows must outlive it.
  placebo(Form_Console* console, Form_AGraph* graphWindow);

  /// A request to cancel reaches only a running procedure: it never replaces an end state.
  void SetStopFlag(int value) override;
  void SetProcessFlag(int percent) override;

  /// How far a run over several subset sizes has come, in percent.
  virtual void SetOverallProgress(int value);
  int GetOverallProgress();

  void printint(int value) override;
  void printlong(long value) override;
  void printdouble(double value) override;
  void printtext(const WString& text) override;

  /// So that output lands at the end wherever the user has clicked.
  void MoveConsoleCaretToEnd();

  void AproxSetScreen(double xmin, double ymin, double xmax, double ymax) override;
  void AproxDrawEllipse(double x, double y, double rx, double ry, int cls) override;
  void AproxDrawPoint(double x, double y, int cls) override;
  void AproxClearScreen() override;
  void AproxSetXAxis(WString caption) override;
  void AproxSetYAxis(WString caption) override;

  /// Has the main window ask the user, and waits for `viewEvent`. Only for worker threads.
  int AproxGetViewParams(TFileInfo* info, TApx* apx, int& x, int& y) override;

  /// The one way from a worker to the windows.
  gui::GuiQueue guiQueue;

  /// Set at every change of the stop flag, the percentage and the overall progress.
  WEventSemaphore progressEvent;

  // The pending question which features to draw, and its answer.
  TApx* viewApx = nullptr;
  int viewFeatureCount = 0;
  bool viewAnswer = false;  ///< go on, rather than draw and ask again
  int viewXFeature = 0;
  int viewYFeature = 0;
  WEventSemaphore viewEvent;

 private:
  void DeliverText();

  Form_Console* consoleWindow;
  Form_AGraph* graphWindow;

  int overallProgress = kNoOverallProgress;
  WMutexSemaphore overallProgressLock;

  /// Printed and not yet delivered. The console takes it in one piece, which costs little more than
  /// a single number would.
  std::string unsentText_;
  WMutexSemaphore unsentTextLock_;

  MixtureDrawing drawing_;  ///< used on the GUI thread only
};
