/*
 * Resets the kernel's progress state, runs the work on its own thread while the caller sits in the
 * progress dialog, and turns the returned status into an end state.
 */
#include <new>

#include <kelvarin/procedures/procedure.h>
#include <kelvarin/windows/progress.h>

using namespace ombrel;

namespace {

int StatusOf(const std::function<int()>& work) {
  try {
    // Only exhausted memory becomes a status; other exceptions pass through.
    return work();
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

}  // namespace

void RunProcedure(QWidget* owner, placebo& k, const WString& title, const char* threadName,
                  const std::function<int()>& work) {
  k.SetStopFlag(kRunning);
  k.SetProcessFlag(0);  // or the dialog would open on the last procedure's percentage
  k.SetOverallProgress(placebo::kNoOverallProgress);
  k.MoveConsoleCaretToEnd();

  const WThread worker([&] {
    platform::NameThisThread(threadName);
    const int status = StatusOf(work);
    if (status != kOk) {
      k.PrintErrorMessage(status);
      k.printtext("\n");
    }
    // Set last, so the error text is already queued when the run counts as over.
    k.SetStopFlag(status == kOk ? kFinished : kFailed);
  });

  FDXProgress record;
  record.kernelObject = &k;
  record.procedure = title;
  Progress().Create(owner, &record);
}
