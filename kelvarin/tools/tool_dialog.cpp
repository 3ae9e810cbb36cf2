/*
 * Connects the file tools with the GUI. Attempt turns what a tool throws into an error message and
 * false, StatusIn routes progress texts into a label, and ChooseSource fills a source record
 * through Attempt.
 */
#include <QLabel>
#include <QLineEdit>

#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/tool_error.h>
#include <kelvarin/tools/tool_dialog.h>
#include <ombrel/failure.h>
#include <platform/core/calendar.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

bool Attempt(QWidget* owner, kernel& k, const std::function<void()>& work) {
  try {
    const int status = ombrel::Guarded(work);
    if (status != ombrel::kOk) ShowKernelError(owner, k, status);
    return status == ombrel::kOk;
  } catch (const tools::ToolError& error) {
    gui::ShowError(owner, error.text);
    return false;
  }
}

tools::StatusLine StatusIn(QLabel* label) {
  // Keeps the bare pointer, so the label must outlive the StatusLine.
  return tools::StatusLine([label](const WString& text) {
    gui::SetText(label, text);
    gui::Repaint();
  });
}

bool ChooseSource(QWidget* owner, kernel& k, TFileInfo& source, QLineEdit* pathBox) {
  const auto path = gui::ChooseFile(owner, {gui::FileRequest::kOpen, {kTrnFiles, kAllFiles}});
  if (!path) return false;
  const bool opened = Attempt(owner, k, [&] { tools::ReadHeader(k, source, *path); });
  // Set after the attempt, since a failed ReadHeader may already have altered the record. The
  // function returns true even then, so only `valid` tells whether the read worked.
  source.valid = opened ? 1 : 0;
  gui::SetText(pathBox, opened ? source.fileName : "");
  return true;
}

void PrintProcessStart(kernel& k, const char* process) {
  k.printtext(platform::Format("TRN file '%s' %s process started on %s", k.dataInfo.fileName,
                               process, platform::CtimeText().c_str()));
}
