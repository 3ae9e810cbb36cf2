/*
 * Carries a worker's printing, drawing and progress to the GUI thread. Output becomes closures
 * posted to `guiQueue`, so the windows are touched only when that thread runs them. Changes of
 * progress are stored first and signalled through `progressEvent` afterwards, so whoever wakes
 * finds the new value. The question for view parameters goes the same way, but its caller then
 * waits for the answer.
 */
#include <utility>

#include <kelvarin/placebo.h>
#include <kelvarin/windows/console.h>
#include <kelvarin/windows/mixture_graph.h>

using namespace ombrel;

placebo::placebo(Form_Console* console, Form_AGraph* graphWindow)
    : consoleWindow(console), graphWindow(graphWindow) {}

void placebo::SetStopFlag(int value) {
  {
    const std::scoped_lock lock(stopLock);
    // A cancel that comes after kFinished or kFailed is dropped, while other values are stored
    // unconditionally. Test and store share one lock, or an end state set between them could be
    // overwritten.
    if (value != kCancelRequested || stopFlag == kRunning) stopFlag = value;
  }
  progressEvent.Set();
}

void placebo::SetProcessFlag(int percent) {
  kernel::SetProcessFlag(percent);
  progressEvent.Set();
}

void placebo::SetOverallProgress(int value) {
  {
    const std::scoped_lock lock(overallProgressLock);
    overallProgress = value;
  }
  progressEvent.Set();
}

int placebo::GetOverallProgress() {
  const std::scoped_lock lock(overallProgressLock);
  return overallProgress;
}

void placebo::printint(int value) { printtext(std::to_string(value)); }
void placebo::printlong(long value) { printtext(std::to_string(value)); }
void placebo::printdouble(double value) { printtext(platform::Format("%g", value)); }

void placebo::printtext(const WString& text) {
  std::unique_lock lock(unsentTextLock_);
  // Text still waiting means that a delivery is already posted and will take this text along.
  // Three numbers printed before the GUI thread gets round to it cost one DeliverText, not three.
  const bool deliveryIsQueued = !unsentText_.empty();
  Form_Console::Gather(unsentText_, text);
  lock.unlock();
  if (!deliveryIsQueued) guiQueue.Post([this] { DeliverText(); });
}

void placebo::DeliverText() {
  std::unique_lock lock(unsentTextLock_);
  // Emptying the buffer under the lock makes the next printtext post a new delivery, so later text
  // is not stranded. The append runs unlocked, so the worker can go on printing meanwhile.
  const std::string text = std::exchange(unsentText_, {});
  lock.unlock();
  consoleWindow->AppendText(text);
}

void placebo::MoveConsoleCaretToEnd() {
  guiQueue.Post([this] { consoleWindow->MoveCaretToEnd(); });
}

void placebo::AproxSetScreen(double xmin, double ymin, double xmax, double ymax) {
  AproxClearScreen();
  guiQueue.Post([=, this] {
    drawing_ = MixtureDrawing(graphWindow->GetPlotRect(), {xmin, xmax}, {ymin, ymax});
  });
}

void placebo::AproxDrawEllipse(double x, double y, double rx, double ry, int cls) {
  guiQueue.Post([=, this] {
    // The coordinates are copies, but `differentShapes` is read through `this` when the closure
    // runs.
    drawing_.DrawComponent(graphWindow->Canvas(), x, y, rx, ry, {cls, differentShapes != 0});
  });
}

void placebo::AproxDrawPoint(double x, double y, int cls) {
  guiQueue.Post([=, this] {
    drawing_.DrawPattern(graphWindow->Canvas(), x, y, {cls, differentShapes != 0});
  });
}

void placebo::AproxClearScreen() {
  guiQueue.Post([this] {
    graphWindow->Canvas().DrawRectangle({kWhite}, kWhite, graphWindow->GetPlotRect());
  });
}

void placebo::AproxSetXAxis(WString caption) {
  guiQueue.Post([this, text = std::move(caption)] { graphWindow->SetXAxisLabel(text); });
}

void placebo::AproxSetYAxis(WString caption) {
  guiQueue.Post([this, text = std::move(caption)] { graphWindow->SetYAxisLabel(text); });
}

int placebo::AproxGetViewParams(TFileInfo* info, TApx* apx, int& x, int& y) {
  viewApx = apx;
  viewFeatureCount = info->features;
  // Queued, so that the last drawing is complete when the user is asked.
  guiQueue.Post([this] { graphWindow->RequestViewParams(); });
  // On the GUI thread this wait would block the very thread that has to run the request.
  viewEvent.Wait();
  x = viewXFeature;
  y = viewYFeature;
  return viewAnswer ? 1 : 0;
}
