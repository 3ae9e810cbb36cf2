#pragma once

#include <optional>
#include <vector>

#include <platform/core/paths.h>
#include <platform/core/text.h>

class QWidget;

// Message boxes and file dialogs. All pass through one Prompter, which tests replace.

namespace gui {

enum class MessageKind {
  kError,
  kInformation,
  kWarning,
  kYesOrNo,      ///< a warning; No is the default
  kYesNoCancel,  ///< a question; Yes is the default
};

enum class Answer { kOk, kYes, kNo, kCancel };

struct Message {
  MessageKind kind;
  WString title;
  WString text;
};

struct FileFilter {
  const char* description;  ///< "Data files (*.TRN)"
  const char* patterns;     ///< "*.trn", several joined by ";"; they match in any letter case
};

struct FileRequest {
  enum Purpose { kOpen, kSave };

  Purpose purpose;  ///< asking about overwriting is left to the caller
  std::vector<FileFilter> filters;
  WString title = {};        ///< empty for the usual one
  WString buttonLabel = {};  ///< likewise
};

/// The newest Prompter answers all prompts while it lives. Without one, the user does.
class Prompter {
 public:
  Prompter();
  virtual ~Prompter();
  Prompter(const Prompter&) = delete;
  Prompter& operator=(const Prompter&) = delete;

  virtual Answer Ask(const Message& message) = 0;
  virtual std::optional<WFilePath> ChooseFile(const FileRequest& request) = 0;

 private:
  Prompter* previous_;
};

Answer Ask(QWidget* owner, const Message& message);

/// The full path, or nothing if the user cancels. The dialog starts in the folder last used, at
/// first in the working directory.
std::optional<WFilePath> ChooseFile(QWidget* owner, const FileRequest& request);

inline void ShowError(QWidget* owner, const WString& text, const WString& title = "Error") {
  Ask(owner, {MessageKind::kError, title, text});
}

inline void ShowInfo(QWidget* owner, const WString& text) {
  Ask(owner, {MessageKind::kInformation, "Info", text});
}

}  // namespace gui
