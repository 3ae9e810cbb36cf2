#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <ombrel/kernel.h>
#include <platform/gui/prompts.h>

// The prompts that several windows share.

inline constexpr gui::FileFilter kTrnFiles{"Data files (*.TRN)", "*.trn"};
inline constexpr gui::FileFilter kAllFiles{"All files (*.*)", "*.*"};

inline constexpr const char* kNoTrainingData = "No data available. Open a TRN file first.";

/// Has the kernel print the error line of `status`, and shows that line in a box.
void ShowKernelError(QWidget* owner, kernel& k, int status, const WString& title = "Error");

/// Whether a TRN file is open. If not, tells the user so.
bool RequireTrainingData(QWidget* owner, const kernel& k);

/// The same for the Gaussian model.
bool RequireModel(QWidget* owner, const kernel& k);

enum class SaveOutcome {
  kDone,
  kDeclined,  ///< the user keeps the file that exists
  kCancelled,
  kFailed,
};

struct SaveTarget {
  SaveOutcome outcome;
  WFilePath path;  ///< empty unless the outcome is kDone
};

/// Asks for a file name, adds `extension` to one that has none, and asks before overwriting.
SaveTarget ChooseSaveTarget(QWidget* owner, std::vector<gui::FileFilter> filters,
                            std::string_view extension);

/// ChooseSaveTarget, and writes what `content` returns to that file. A failure is reported and
/// leaves the old file.
SaveTarget SaveAs(QWidget* owner, gui::FileFilter filter, std::string_view extension,
                  const std::function<std::string()>& content);

inline void ShowNothingToSave(QWidget* owner) { gui::ShowError(owner, "Nothing to save."); }

/// The result of the save commands: true if the user cancelled or the file could not be written.
constexpr bool IsAborted(SaveOutcome outcome) {
  return outcome == SaveOutcome::kCancelled || outcome == SaveOutcome::kFailed;
}
