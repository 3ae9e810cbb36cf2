#pragma once

/// What other windows and threads post to the main window.
enum UserEvent {
  ConsoleHiddenEvent = 101,
  ResultsHiddenEvent = 102,
  GraphHiddenEvent = 103,
  SelectTestDataEvent = 202,  ///< choose the test file of an investigation
  ClearApproxGraphEvent = 203,
  DSTChangedEvent = 204,
  ResultsSavedEvent = 205,
  SelectGraphAxesEvent = 206,
};
