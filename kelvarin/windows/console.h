#pragma once

#include <string>
#include <string_view>

#include <kelvarin/windows/ui_ID_Form_Console.h>
#include <platform/gui/windows.h>

/// The program's log. When it is nearly full, its oldest text is cut away.
class Form_Console : public WForm, private Ui::__Form_Console_Base {
 public:
  /// In characters, of which a line end counts as two (CR LF).
  static constexpr int kCapacity = 65535;

  void Create(QWidget* parent);

  /// Inserts at the caret, and never in place of selected text. Lines may end in LF or CR LF.
  void AppendText(std::string_view text);
  void MoveCaretToEnd();

  /// Adds `text` to a `batch` for AppendText, dropping from its start what the console could never
  /// keep. Touches no window.
  static void Gather(std::string& batch, std::string_view text);

 private:
  void textb_1_Change();
  void cb_2_Click();
  void cb_3_Click();
  void cb_s_Click();
  void cb_l_Click();

  int CharacterCount() const;
  void ShowNewestOf(const QString& text);
};
