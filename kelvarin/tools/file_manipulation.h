#pragma once

#include <optional>

#include <kelvarin/tools/files/manipulation_checks.h>
#include <kelvarin/tools/tool_dialog.h>
#include <kelvarin/tools/ui_ID_manipulation.h>

/// One source of a manipulation, with the controls in which its classes and features are chosen.
class SourceControls {
 public:
  enum Column { kBegin, kCount, kAppendTo };

  /// The class grid has the columns up to `lastColumn`.
  void Attach(QLineEdit* pathBox, WGrid* classGrid, WGrid* featureGrid, Column lastColumn);

  /// Asks for the file, and offers all of it.
  void Open(QWidget* owner, kernel& k);

  /// Reads the header again. If the grids no longer describe the file, fills them anew and refuses.
  void Refresh(kernel& k);

  /// Nothing unless a file is open.
  std::optional<tools::TypedSource> Typed();

 private:
  void FillGrids();

  ombrel::Owned<TFileInfo> info_;
  QLineEdit* pathBox_ = nullptr;
  WGrid* classGrid_ = nullptr;
  WGrid* featureGrid_ = nullptr;
  Column lastColumn_ = kCount;
};

/// Derives a TRN file from one or two others, by copying, merging or appending features. An object
/// serves for one opening.
class manipulation : public ToolDialog<Ui::__manipulation_Base> {
 private:
  void WireEvents() override;
  void InitOnCreate() override;
  void cb_1_Click() { source1_.Open(this, *kernelObject); }
  void cb_2_Click() { source2_.Open(this, *kernelObject); }
  void cb_3_Click();
  void cb_4_Click();

  SourceControls source1_;
  SourceControls source2_;
  WFilePath target_;
};
