#pragma once

#include <optional>

#include <kelvarin/dialogs/ui_ID_ClassifierDialog.h>
#include <platform/core/paths.h>
#include <platform/gui/dialog.h>

/// Chooses the data to classify, and leaves them in the kernel's `testInfo`: the header and, for a
/// test, the class ranges. Whatever `testInfo` held before is dropped.
class ClassifierDialog : public WFormDialog<Ui::__ClassifierDialog_Base, FDXClassify> {
 public:
  void ResetFDXData(FDXClassify* record) final;

 protected:
  /// Names and titles the dialog, describes the model, and adjusts the controls.
  virtual void InitOwnControls(FDXClassify& record) = 0;

  virtual bool FitsModel(const TFileInfo& info) const = 0;

  /// The complaint about a test without a file.
  virtual const char* NoTestDataText() const = 0;

  placebo& Kernel() const { return *GetFDXData()->kernelObject; }

 private:
  void WireEvents() final;
  void InitOnCreate() final;

  void optb_4_Click();
  void optb_5_Click();
  void optb_3_Click();
  void optb_6_Click();
  void cb_1_Click();
  void cb_2_Click();
  void cb_3_Click();
  Complaint TakeInput();

  std::optional<WFilePath> ChooseDataFile();

  /// Reads the header of a labelled file and offers its classes. Reports a failure.
  bool LoadTestFileGrid(const WString& path);
};

/// For the Gaussian model.
class classifyg : public ClassifierDialog {
 private:
  void InitOwnControls(FDXClassify& record) override;
  bool FitsModel(const TFileInfo& info) const override;
  const char* NoTestDataText() const override;
};

/// For the mixture, or with `testFileOnly` for the mixtures that an investigation will fit.
class classifyp : public ClassifierDialog {
 private:
  void InitOwnControls(FDXClassify& record) override;
  bool FitsModel(const TFileInfo& info) const override;
  const char* NoTestDataText() const override;
};
