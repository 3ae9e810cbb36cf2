#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>

#include <QDialog>

#include <platform/gui/prompts.h>

namespace test {

/// Stands in for the user at every prompt and dialog. What was not expected, or was expected and
/// never came, fails the test. Prompts must come in their order, and so must dialogs.
class ScriptedUser : public gui::Prompter, public QObject {
 public:
  ScriptedUser();
  ~ScriptedUser() override;

  void Expect(const std::string& title, const std::string& text,
              gui::Answer answer = gui::Answer::kOk);
  void ExpectError(const std::string& text) { Expect("Error", text); }
  void ExpectOverwriteQuestion(gui::Answer answer);

  /// A file dialog, answered with the full form of `path`; an empty one cancels it. What happens
  /// `meanwhile` happens while the dialog is open.
  void Choose(const std::string& path, std::function<void()> meanwhile = {});

  /// When the dialog called `name` opens, `work` runs on it. If that leaves the dialog open, it is
  /// cancelled. The progress dialog is the exception: it need not be expected, and is left to close
  /// by itself.
  void InDialog(const std::string& name, std::function<void(QDialog&)> work);

  gui::Answer Ask(const gui::Message& message) override;
  std::optional<WFilePath> ChooseFile(const gui::FileRequest& request) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Box {
    std::string title;
    std::string text;
    gui::Answer answer;
  };
  struct FileChoice {
    WFilePath path;
    std::function<void()> meanwhile;
  };
  struct Visit {
    std::string name;
    std::function<void(QDialog&)> work;
  };

  void Meet(QDialog& dialog);

  std::deque<std::variant<Box, FileChoice>> prompts_;
  std::deque<Visit> visits_;
};

}  // namespace test
