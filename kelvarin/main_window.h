#pragma once

#include <functional>
#include <memory>

#include <QMainWindow>

#include <kelvarin/placebo.h>
#include <kelvarin/procedures/parameter_blocks.h>
#include <kelvarin/ui_ID_Form1.h>

class Desktop;
class EstimateDST;
class FileSplit;
class Form_AGraph;
class Form_Console;
class Results;

/// The main window. It owns the kernel and the other windows, and hands each menu command to the
/// code that carries it out. Only for the GUI thread.
class Form1 : public QMainWindow, private Ui::__Form1_Base {
 public:
  /// `quit` ends the program with an exit code.
  explicit Form1(std::function<void(int)> quit);
  ~Form1() override;

  /// Builds the other windows and the kernel, and shows this window.
  void Create();

  placebo& Kernel() const { return *kernelObject; }
  Results& ResultsWindow() const { return *resultsWindow; }

  void UpdateTRNLabel(const TFileInfo& info);
  void UpdateDSTLabel(const TDataStructure& ds);
  void UpdateAPXLabel(const TApx& apx);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  void WireEvents();
  void InitOnCreate();
  void Form1_UserEvent(int number);

  /// Offers to save each unsaved document. True if the program must keep running.
  bool ConfirmUnsavedData();

  /// Runs a tool that may read the open TRN file's header again, and shows what that says now.
  template <class Dialog>
  void RunTrainingDataTool(Dialog&& dialog);

  void MenuOpen_Click();
  void MenuSaveDSTAs_Click();
  void MenuSaveAPXAs_Click();
  void MenuEnlargeTRN_Click();
  void MenuMixtureEstimation_Click();
  void MenuFileManipulation_Click();
  void MenuFileSplit_Click();
  void MenuConvertTRNToPAT_Click();
  void MenuCriterionValueCalculator_Click();
  void MenuExit_Click();

  void MenuSFSOrSBS_Click();
  void MenuPlusLMinusR_Click();
  void MenuFloatingSearch_Click();
  void MenuOscillatingSearch_Click();
  void MenuOptimalSearch_Click();
  void MenuApproximationMethods_Click();
  void MenuPseudoBayes_Click();
  void MenuGaussian_Click();

  void MenuOptions_Click();
  void MenuAbout_Click();

  std::function<void(int)> quit_;
  std::unique_ptr<Form_Console> consoleWindow;
  std::unique_ptr<Results> resultsWindow;
  std::unique_ptr<Form_AGraph> graphWindow;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<placebo> kernelObject;
  ThreadStartParams searchParams;
  ThreadStartClassify classifyParams;
  ThreadStartAprox aproxParams;

  // Most dialogs live for one command. These keep something between commands.
  std::unique_ptr<EstimateDST> estimateDSTDialog;
  std::unique_ptr<FileSplit> fileSplitDialog;
};
