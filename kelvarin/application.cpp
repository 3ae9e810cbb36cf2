/*
 * Runs the program around one main window. EntryPoint sets up Qt, creates the form, stays in the
 * event loop until an exit code is given, and destroys the form while Qt still exists.
 */
#include <cstdio>
#include <cstdlib>
#include <new>

#include <QApplication>

#include <kelvarin/application.h>
#include <kelvarin/main_window.h>

namespace {

constexpr int kNoMainWindow = -1;

/// Without a display Qt would abort the process.
void EndPlainlyIfFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return;
  }
  std::fputs("Kelvarin cannot open its window: it needs a graphical display.\n", stderr);
  // Ends at once, without destructors. Qt would abort as soon as a handler returned from a fatal
  // message.
  std::_Exit(kNoMainWindow);
}

std::unique_ptr<Form1> CreateMainForm() {
  try {
    auto form = std::make_unique<Form1>(&QCoreApplication::exit);
    form->Create();
    return form;
  } catch (const std::bad_alloc&) {
    // Only a lack of memory means "no window"; other exceptions pass on to the caller.
    return nullptr;
  }
}

}  // namespace

ApplicationClass::ApplicationClass() = default;
ApplicationClass::~ApplicationClass() = default;

int ApplicationClass::EntryPoint(char* programName) {
  // QApplication keeps references to `argc` and `argv`, so they are declared before it and outlive
  // it.
  int argc = 1;
  char* argv[] = {programName, nullptr};
  const QtMessageHandler usualHandler = qInstallMessageHandler(EndPlainlyIfFatal);
  const QApplication qt(argc, argv);
  // The special handler serves only while QApplication is constructed.
  qInstallMessageHandler(usualHandler);

  const int exitCode = ApplicationClass_Start() ? ApplicationClass_Run() : kNoMainWindow;
  ApplicationClass_End();
  return exitCode;
}

bool ApplicationClass::ApplicationClass_Start() {
  QApplication::setDesktopFileName("kelvarin");
  // The event loop ends only through the exit function given to the form, which supplies the code.
  QApplication::setQuitOnLastWindowClosed(false);
  mainForm_ = CreateMainForm();
  return mainForm_ != nullptr;
}

int ApplicationClass::ApplicationClass_Run() { return QApplication::exec(); }

void ApplicationClass::ApplicationClass_End() { mainForm_.reset(); }
