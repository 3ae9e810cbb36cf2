/*
 * Answers prompts from one queue and works dialogs from another, each strictly from the front.
 * Prompts arrive as direct calls to Ask and ChooseFile, while dialogs are noticed through their
 * show events. Mismatches are recorded as test failures and still get an answer, so the program
 * under test can go on.
 */
#include <utility>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <tests/gui_support/scripted_user.h>

namespace test {

// Filtering at the application shows the events of every widget, so the application object must
// exist before this one.
ScriptedUser::ScriptedUser() { qApp->installEventFilter(this); }

ScriptedUser::~ScriptedUser() {
  for (const auto& prompt : prompts_) {
    const Box* box = std::get_if<Box>(&prompt);
    ADD_FAILURE() << "never asked: " << (box != nullptr ? box->text : "for a file");
  }
  for (const Visit& visit : visits_) ADD_FAILURE() << "never opened: " << visit.name;
}

void ScriptedUser::Expect(const std::string& title, const std::string& text, gui::Answer answer) {
  prompts_.emplace_back(Box{title, text, answer});
}

void ScriptedUser::ExpectOverwriteQuestion(gui::Answer answer) {
  Expect("Warning", "The file exists already. Should it be overwritten ?", answer);
}

void ScriptedUser::Choose(const std::string& path, std::function<void()> meanwhile) {
  // The path is made absolute now, against the current folder. An empty one stays empty and later
  // means cancel.
  prompts_.emplace_back(FileChoice{path.empty() ? WFilePath() : std::filesystem::absolute(path),
                                   std::move(meanwhile)});
}

void ScriptedUser::InDialog(const std::string& name, std::function<void(QDialog&)> work) {
  visits_.push_back({name, std::move(work)});
}

gui::Answer ScriptedUser::Ask(const gui::Message& message) {
  // A prompt of the wrong kind leaves the queue as it is, so the expected one can still be met or
  // be reported at the end.
  if (prompts_.empty() || !std::holds_alternative<Box>(prompts_.front())) {
    ADD_FAILURE() << "unexpected box: " << message.title << ": " << message.text;
    return gui::Answer::kCancel;
  }
  const Box box = std::get<Box>(prompts_.front());
  prompts_.pop_front();
  EXPECT_EQ(message.title, box.title);
  EXPECT_EQ(message.text, box.text);
  return box.answer;
}

std::optional<WFilePath> ScriptedUser::ChooseFile(const gui::FileRequest& /*request*/) {
  if (prompts_.empty() || !std::holds_alternative<FileChoice>(prompts_.front())) {
    ADD_FAILURE() << "unexpected file dialog";
    return std::nullopt;
  }
  const FileChoice choice = std::get<FileChoice>(prompts_.front());
  // Removed before `meanwhile` runs, so that prompts raised in there find the next entry.
  prompts_.pop_front();
  if (choice.meanwhile) choice.meanwhile();
  return choice.path.empty() ? std::nullopt : std::optional(choice.path);
}

bool ScriptedUser::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous show events come from the window system, for instance when a window is restored,
  // and do not mean a newly opened dialog.
  if (event->type() == QEvent::Show && !event->spontaneous()) {
    if (auto* dialog = qobject_cast<QDialog*>(watched)) Meet(*dialog);
  }
  return false;
}

void ScriptedUser::Meet(QDialog& dialog) {
  const std::string name = dialog.objectName().toStdString();
  const bool closesByItself = name == "Progress";
  std::function<void(QDialog&)> work;
  if (!visits_.empty() && visits_.front().name == name) {
    work = std::move(visits_.front().work);
    visits_.pop_front();
  } else if (!closesByItself) {
    ADD_FAILURE() << "unexpected dialog: " << name;
  }

  // The zero timer lets the dialog finish showing and runs the work from the event loop. With the
  // dialog as context, nothing runs if it is destroyed first.
  QTimer::singleShot(0, &dialog, [&dialog, work, closesByItself] {
    // Find throws for a missing control, and exceptions must not travel through Qt's event loop.
    try {
      if (work) work(dialog);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // A modal dialog left open would block the test.
    if (dialog.isVisible() && !closesByItself) dialog.reject();
  });
}

}  // namespace test
