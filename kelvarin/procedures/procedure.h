#pragma once

#include <functional>

#include <kelvarin/placebo.h>

class QWidget;

/// Runs `work` on a new thread named `threadName`, under the progress dialog, and returns when it
/// has ended and all its output has arrived. Until then the kernel's documents belong to `work`,
/// which reaches the windows only through the kernel and its `guiQueue`.
///
/// `work` returns a status. A failure is printed, and shown unless the user has cancelled.
void RunProcedure(QWidget* owner, placebo& k, const WString& title, const char* threadName,
                  const std::function<int()>& work);
