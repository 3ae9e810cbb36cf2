/*
 * Follows a running kernel from a second thread and shows its state in a dialog. The thread
 * samples the kernel and posts each State to the GUI queue, where Show displays it; the sample
 * that carries an end flag leads to End, which joins the thread and closes the dialog. Cancelling
 * only sets a flag, so the dialog stays until the worker confirms the end.
 */
#include <algorithm>
#include <chrono>

#include <QPainter>

#include <kelvarin/placebo.h>
#include <kelvarin/windows/progress.h>
#include <platform/gui/prompts.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

using namespace ombrel;

namespace {

/// A worker may signal for every pattern; nobody can read that fast.
constexpr std::chrono::milliseconds kShortestInterval(25);

constexpr bool IsEnd(int stopFlag) { return stopFlag == kFinished || stopFlag == kFailed; }

}  // namespace

Progress::~Progress() {
  if (!watcher_.joinable()) return;
  // Only End joins the watcher, and it runs from the event loop, so events must be processed here;
  // merely blocking would wait forever.
  cb_1_Click();
  while (watcher_.joinable()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Progress::WireEvents() { gui::OnClick(cb_1, this, &Progress::cb_1_Click); }

void Progress::InitOnCreate() {
  gui::RemoveCloseBox(this);
  kernel_ = GetFDXData()->kernelObject;
  gui::SetText(label_1, GetFDXData()->procedure);
  cancelled = false;
  markerPercent = 0;
  // Started last, because the thread and the Show calls it posts use the members set above.
  watcher_ = WThread([this] { ProgressThread(); });
}

void Progress::reject() { cb_1_Click(); }

void Progress::cb_1_Click() {
  // Too late for a run that has ended: if it failed, the user must still learn of it.
  if (kernel_->GetStopFlag() != kRunning) return;
  kernel_->SetStopFlag(kCancelRequested);
  label_2->setText("Process is being cancelled ...");
  // Keeps Show from overwriting the message, and End from reporting an error after a cancel.
  cancelled = true;
}

void Progress::ProgressThread() {
  platform::NameThisThread("ProgressThread");
  while (true) {
    // Braces evaluate from left to right: the stop flag is read first, so a State that shows an
    // end holds the final percentage and text.
    const State state{kernel_->GetStopFlag(), std::clamp(kernel_->GetProcessFlag(), 0, 100),
                      kernel_->GetOverallProgress(), kernel_->GetProcessText()};
    kernel_->guiQueue.Post([this, state] { Show(state); });
    if (IsEnd(state.stopFlag)) return;
    // Caps the display at 40 samples a second (1000 / 25), however often the worker signals.
    std::this_thread::sleep_for(kShortestInterval);
    kernel_->progressEvent.Wait();
  }
}

void Progress::Show(const State& state) {
  progb_1->setValue(state.percent);
  if (!cancelled) {
    gui::SetText(label_2, platform::Format("Status : %s  <%d,%d,%d>", state.text.c_str(),
                                           state.percent, state.stopFlag, state.overall));
    markerPercent = state.overall;
    progb_1->setTextVisible(!markerShown());
    update();
  }
  // The end may open a box, which work of the queue must not do.
  if (IsEnd(state.stopFlag)) {
    QMetaObject::invokeMethod(
        this, [this, stopFlag = state.stopFlag] { End(stopFlag); }, Qt::QueuedConnection);
  }
}

void Progress::End(int stopFlag) {
  watcher_.join();
  if (stopFlag == kFailed && !cancelled) gui::ShowError(this, kernel_->errorText);
  kernel_->SetProcessText("-");
  accept();
}

void Progress::paintEvent(QPaintEvent* /*event*/) {
  if (!markerShown()) return;
  const QRect bar = progb_1->geometry();
  // Multiplied before dividing, as 25 / 100 would be 0 in integers: a bar at 10 of width 200 puts
  // 25 percent at 10 + 5000 / 100 = 60.
  const int x = bar.x() + bar.width() * markerPercent / 100;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(WColor::Standard(4).rgb));
  painter.setBrush(QColor(WColor::Standard(13).rgb));
  for (const auto& [tip, away] : {std::pair(bar.y(), -7), std::pair(bar.y() + bar.height(), 7)}) {
    painter.drawPolygon(QPolygon({{x, tip}, {x - 3, tip + away}, {x + 3, tip + away}}));
  }
}
