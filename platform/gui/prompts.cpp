/*
 * Asks the user for a decision or a file, or passes the request to the Prompter installed last.
 * Both entry points look at the shared `replacement` first and return its answer before a Qt
 * dialog is built. Otherwise they turn the request into a modal dialog and its result into the
 * caller's types. The folder of the last choice is kept between calls.
 */
#include <utility>

#include <QFileDialog>
#include <QMessageBox>

#include <platform/gui/file_icons.h>
#include <platform/gui/prompts.h>
#include <platform/gui/qt_text.h>

namespace gui {
namespace {

Prompter* replacement = nullptr;

void Furnish(QMessageBox& box, MessageKind kind) {
  switch (kind) {
    case MessageKind::kError:
      return box.setIcon(QMessageBox::Critical);
    case MessageKind::kInformation:
      return box.setIcon(QMessageBox::Information);
    case MessageKind::kWarning:
      return box.setIcon(QMessageBox::Warning);
    case MessageKind::kYesOrNo:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Pressing Enter at once declines what the warning is about.
      return box.setDefaultButton(QMessageBox::No);
    case MessageKind::kYesNoCancel:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      return box.setDefaultButton(QMessageBox::Yes);
  }
}

/// "*.trn" as "*.[tT][rR][nN]": the desktop's own file dialog may tell letter cases apart.
QString InAnyCase(const QString& pattern) {
  QString either;
  for (const QChar c : pattern) {
    // A letter becomes a set of both its cases, while points and asterisks pass unchanged.
    either += c.isLetter() ? QString("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
  }
  return either;
}

QString NameFilter(const FileFilter& filter) {
  QStringList patterns;
  // With "*.trn;*.dst" the filter gets four patterns, each plain one followed by its any-case
  // form.
  for (const QString& pattern : QString(filter.patterns).split(';')) {
    // "All files" includes those without a point, as most programs are.
    patterns += pattern == "*.*" ? QStringList{"*"} : QStringList{pattern, InAnyCase(pattern)};
  }
  return QString("%1 (%2)").arg(filter.description, patterns.join(' '));
}

}  // namespace

// Prompters form a stack through `previous_`: each takes the place of the one before and puts it
// back when it dies. They must therefore be destroyed in reverse order of creation, or
// `replacement` would point to a destroyed one.
Prompter::Prompter() : previous_(std::exchange(replacement, this)) {}
Prompter::~Prompter() { replacement = previous_; }

Answer Ask(QWidget* owner, const Message& message) {
  if (replacement != nullptr) return replacement->Ask(message);

  QMessageBox box(owner);
  box.setWindowTitle(ToQt(message.title));
  box.setTextFormat(Qt::PlainText);
  // A question mark must not wrap onto a line of its own.
  box.setText(ToQt(message.text).trimmed().replace(" ?", "\u00A0?"));
  Furnish(box, message.kind);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::kOk;
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    default:
      return Answer::kCancel;
  }
}

std::optional<WFilePath> ChooseFile(QWidget* owner, const FileRequest& request) {
  if (replacement != nullptr) return replacement->ChooseFile(request);

  // Shared by opening and saving for the whole run; a cancelled dialog leaves it unchanged.
  static QString folder = QDir::currentPath();
  const bool saving = request.purpose == FileRequest::kSave;
  IconsByName icons;  // outlives the dialog, which uses it
  QFileDialog dialog(owner, ToQt(request.title), folder);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A file to save need not exist yet; one to open must.
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Only this dialog takes the icons from us: a desktop's own might read every file it lists.
  dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails |
                    QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters += NameFilter(filter);
  dialog.setNameFilters(filters);
  if (!request.buttonLabel.empty()) {
    dialog.setLabelText(QFileDialog::Accept, ToQt(request.buttonLabel));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

  const QFileInfo chosen(dialog.selectedFiles().constFirst());
  folder = chosen.absolutePath();
  return chosen.absoluteFilePath().toStdString();
}

}  // namespace gui
