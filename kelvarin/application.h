#pragma once

#include <memory>

class Form1;

/// The life of the program: start, run, end.
class ApplicationClass {
 public:
  ApplicationClass();
  ~ApplicationClass();

  /// Returns the exit code: 0 after a window was closed, 1 after the Exit command, and -1 if there
  /// could be no main window.
  int EntryPoint(char* programName);

 private:
  bool ApplicationClass_Start();
  static int ApplicationClass_Run();
  void ApplicationClass_End();

  std::unique_ptr<Form1> mainForm_;
};
