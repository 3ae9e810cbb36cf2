#include <utility>

#include <QDateTime>
#include <QFontDatabase>
#include <QScrollBar>

#include <kelvarin/questions.h>
#include <kelvarin/user_events.h>
#include <kelvarin/windows/console.h>
#include <platform/core/input_file.h>
#include <platform/gui/qt_text.h>

namespace {

constexpr gui::FileFilter kTextFiles{"Text files (*.TXT)", "*.txt"};

constexpr qsizetype PercentFull(qsizetype characters) {
  return characters * 100 / Form_Console::kCapacity;
}

constexpr bool IsNearlyFull(qsizetype characters) { return PercentFull(characters) >= 90; }

qsizetype CharactersIn(const QString& text) { return text.size() + text.count('\n'); }

/// Cuts pieces off the start, each time leaving a note there, until the text has room to grow.
QString WithoutOldest(QString text) {
  constexpr qsizetype kPiece = 6000;
  text.replace("\n", "\r\n");
  while (IsNearlyFull(text.size())) {
    const qsizetype cut = kPiece + (text[kPiece].isLowSurrogate() ? 1 : 0);
    text.replace(0, cut, "Previous text deleted due to lack of memory.\r\n");
  }
  return text.remove('\r');
}

/// A text box that is made smaller would keep its top line in place, and hide the newest ones.
void StayAtEnd(QScrollBar* bar) {
  QObject::connect(bar, &QScrollBar::rangeChanged, bar,
                   [bar, end = bar->maximum()](int /*start*/, int newEnd) mutable {
                     if (bar->value() >= std::exchange(end, newEnd)) bar->setValue(newEnd);
                   });
}

}  // namespace

void Form_Console::Create(QWidget* parent) {
  AttachTo(parent);
  setupUi(this);
  textb_1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  StayAtEnd(textb_1->verticalScrollBar());
  connect(textb_1, &QPlainTextEdit::textChanged, this, &Form_Console::textb_1_Change);
  gui::OnClick(cb_1, this, [this] { PostUserEvent(ConsoleHiddenEvent); });
  gui::OnClick(cb_2, this, &Form_Console::cb_2_Click);
  gui::OnClick(cb_3, this, &Form_Console::cb_3_Click);
  gui::OnClick(cb_s, this, &Form_Console::cb_s_Click);
  gui::OnClick(cb_l, this, &Form_Console::cb_l_Click);
}

void Form_Console::Gather(std::string& batch, std::string_view text) {
  constexpr std::size_t kLongestCharacter = 4;
  constexpr std::size_t kEnough = kLongestCharacter * kCapacity;
  batch += text;
  if (batch.size() > 2 * kEnough) batch.erase(0, batch.size() - kEnough);
}

void Form_Console::AppendText(std::string_view text) {
  const QString added = gui::ToQt(text).replace("\r\n", "\n").replace('\r', '\n');
  if (IsNearlyFull(CharacterCount() + CharactersIn(added))) {
    // Cutting first spares the text box the layout of what would go at once.
    ShowNewestOf(textb_1->toPlainText().insert(textb_1->textCursor().position(), added));
    return;
  }
  QTextCursor caret = textb_1->textCursor();
  caret.clearSelection();
  caret.insertText(added);
  textb_1->setTextCursor(caret);
}

void Form_Console::MoveCaretToEnd() { textb_1->moveCursor(QTextCursor::End); }

int Form_Console::CharacterCount() const {
  // The document counts each line end once, and one more after the last line.
  return textb_1->document()->characterCount() + textb_1->blockCount() - 2;
}

void Form_Console::ShowNewestOf(const QString& text) {
  textb_1->setPlainText(WithoutOldest(text));
  MoveCaretToEnd();
}

void Form_Console::textb_1_Change() {
  const int characters = CharacterCount();
  statusBar->showMessage(QString("Lines %1  Chars %2  / Buffer %3%")
                             .arg(textb_1->blockCount())
                             .arg(characters)
                             .arg(PercentFull(characters)));
  if (!IsNearlyFull(characters)) return;
  // The user has typed or pasted; the text is replaced once the box is done with that.
  QMetaObject::invokeMethod(
      this, [this] { ShowNewestOf(textb_1->toPlainText()); }, Qt::QueuedConnection);
}

void Form_Console::cb_2_Click() {
  const QString now = QLocale::c().toString(QDateTime::currentDateTime(), "HH:mm:ss ---- d.M.yyyy");
  AppendText("\n------ User Reminder Line ---- " + now.toStdString() + " ----\n");
}

void Form_Console::cb_3_Click() {
  textb_1->clear();
  statusBar->clearMessage();
}

void Form_Console::cb_s_Click() {
  if (textb_1->document()->isEmpty()) return ShowNothingToSave(this);
  // Every line ends in a line end, the last one too, even when it is empty.
  SaveAs(this, kTextFiles, ".txt", [this] { return textb_1->toPlainText().toStdString() + '\n'; });
}

void Form_Console::cb_l_Click() {
  const auto path = gui::ChooseFile(this, {gui::FileRequest::kOpen, {kTextFiles}});
  if (!path) return;
  platform::InputFile file(*path);
  std::string text;
  while (file.IsOpen() && file.Refill()) {
    Gather(text, file.Buffered());
    file.Consume(file.Buffered().size());
  }
  if (!file.IsOpen() || file.Failed()) return gui::ShowError(this, "Error Reading Text File");
  AppendText(text);
}
