/*
 * Runs the main window: it owns the kernel, the three pane windows and two lasting dialogs, and
 * turns menu commands and posted events into calls on them. Create builds everything in a fixed
 * order. Commands then work on the documents inside the kernel, and the labels are refreshed from
 * there. Both ways of leaving the program pass through ConfirmUnsavedData before `quit_` is
 * called.
 */
#include <utility>

#include <QCloseEvent>

#include <kelvarin/desktop.h>
#include <kelvarin/document_texts.h>
#include <kelvarin/documents.h>
#include <kelvarin/main_window.h>
#include <kelvarin/procedures/approximation.h>
#include <kelvarin/procedures/classification.h>
#include <kelvarin/procedures/search.h>
#include <kelvarin/questions.h>
#include <kelvarin/tools/convert_trn.h>
#include <kelvarin/tools/criterion_value.h>
#include <kelvarin/tools/enlarge_trn.h>
#include <kelvarin/tools/estimate_dst.h>
#include <kelvarin/tools/file_manipulation.h>
#include <kelvarin/tools/file_split.h>
#include <kelvarin/user_events.h>
#include <kelvarin/windows/about_box.h>
#include <kelvarin/windows/axis_dialog.h>
#include <kelvarin/windows/console.h>
#include <kelvarin/windows/mixture_graph.h>
#include <kelvarin/windows/options_dialog.h>
#include <kelvarin/windows/results.h>
#include <platform/core/calendar.h>
#include <platform/gui/qt_text.h>

namespace {

constexpr const char* kKernelVersion = "w32.0.50e";

// Handed to `quit_`, to tell closing the window from the Exit command.
enum ExitCode { kWindowClosed = 0, kExitCommand = 1 };

}  // namespace

Form1::Form1(std::function<void(int)> quit)
    : quit_(std::move(quit)),
      consoleWindow(std::make_unique<Form_Console>()),
      resultsWindow(std::make_unique<Results>()),
      graphWindow(std::make_unique<Form_AGraph>()),
      estimateDSTDialog(std::make_unique<EstimateDST>()),
      fileSplitDialog(std::make_unique<FileSplit>()) {}

// Defined here, where the types behind the unique_ptr members are complete, as their deletion
// requires.
Form1::~Form1() = default;

void Form1::Create() {
  // Qt needs this call if the resources come from a static library, and it must precede the use of
  // any icon.
  Q_INIT_RESOURCE(icons);
  setupUi(this);
  // Must come before WireEvents and show, because the handlers use `desktop_` and `kernelObject`,
  // which are null until then.
  InitOnCreate();
  WireEvents();
  show();
}

void Form1::InitOnCreate() {
  // The windows are created before the desktop and the kernel receive pointers to them.
  consoleWindow->Create(this);
  resultsWindow->Create(this);
  graphWindow->Create(this);
  desktop_ = std::make_unique<Desktop>(this, Desktop::Panes{{
                                                 {consoleWindow.get(), checkbox_1, MenuConsole},
                                                 {resultsWindow.get(), checkbox_2, MenuResults},
                                                 {graphWindow.get(), checkbox_3, MenuApproxGraph},
                                             }});
  // The kernel gets plain pointers; the form remains the owner of both windows.
  kernelObject = std::make_unique<placebo>(consoleWindow.get(), graphWindow.get());
  kernelObject->printtext(platform::Format("Kelvarin (kernel %s) started on %s\n", kKernelVersion,
                                           platform::CtimeText().c_str()));
}

void Form1::WireEvents() {
  const auto on = [this](QAction* item, auto handler) {
    // With `this` as context, Qt drops the connection when the form is destroyed. Handlers take no
    // argument, so the `checked` flag of the signal is left out.
    connect(item, &QAction::triggered, this, handler);
  };
  on(MenuOpen, &Form1::MenuOpen_Click);
  on(MenuSaveDSTAs, &Form1::MenuSaveDSTAs_Click);
  on(MenuSaveAPXAs, &Form1::MenuSaveAPXAs_Click);
  on(MenuEnlargeTRN, &Form1::MenuEnlargeTRN_Click);
  on(MenuMixtureEstimation, &Form1::MenuMixtureEstimation_Click);
  on(MenuFileManipulation, &Form1::MenuFileManipulation_Click);
  on(MenuFileSplit, &Form1::MenuFileSplit_Click);
  on(MenuConvertTRNToPAT, &Form1::MenuConvertTRNToPAT_Click);
  on(MenuCriterionValueCalculator, &Form1::MenuCriterionValueCalculator_Click);
  on(MenuExit, &Form1::MenuExit_Click);

  on(MenuSFSOrSBS, &Form1::MenuSFSOrSBS_Click);
  on(MenuPlusLMinusR, &Form1::MenuPlusLMinusR_Click);
  on(MenuFloatingSearch, &Form1::MenuFloatingSearch_Click);
  on(MenuOscillatingSearch, &Form1::MenuOscillatingSearch_Click);
  on(MenuOptimalSearch, &Form1::MenuOptimalSearch_Click);
  on(MenuApproximationMethods, &Form1::MenuApproximationMethods_Click);
  on(MenuPseudoBayes, &Form1::MenuPseudoBayes_Click);
  on(MenuGaussian, &Form1::MenuGaussian_Click);

  on(MenuCompleteDesktop, [this] { desktop_->Arrange(DesktopKind::kComplete); });
  on(MenuResultsDesktop, [this] { desktop_->Arrange(DesktopKind::kResults); });
  on(MenuApproxDesktop, [this] { desktop_->Arrange(DesktopKind::kApproximation); });
  on(MenuOptions, &Form1::MenuOptions_Click);
  on(MenuAbout, &Form1::MenuAbout_Click);
}

// The Kind constants in documents.cpp hold pointers to these three methods, so their signatures
// must keep matching.
void Form1::UpdateTRNLabel(const TFileInfo& info) { gui::SetText(label_TRN, LabelText(info)); }
void Form1::UpdateDSTLabel(const TDataStructure& ds) { gui::SetText(label_DST, LabelText(ds)); }
void Form1::UpdateAPXLabel(const TApx& apx) { gui::SetText(label_APX, LabelText(apx)); }

// Qt delivers events of user-defined types here; one that yields no number is ignored.
void Form1::customEvent(QEvent* event) {
  if (const std::optional<int> number = gui::UserEventNumber(*event)) Form1_UserEvent(*number);
}

void Form1::Form1_UserEvent(int number) {
  switch (number) {
    case ConsoleHiddenEvent:
      return desktop_->SetVisible(kConsolePane, false);
    case ResultsHiddenEvent:
      return desktop_->SetVisible(kResultsPane, false);
    case GraphHiddenEvent:
      return desktop_->SetVisible(kGraphPane, false);
    case SelectTestDataEvent:
      return SelectTestData(*this);
    case ClearApproxGraphEvent:
      return kernelObject->AproxClearScreen();
    case DSTChangedEvent:
      // The model in the kernel has changed without OpenDocument or Save, which would have
      // refreshed the label themselves.
      return UpdateDSTLabel(kernelObject->dataStructure);
    case ResultsSavedEvent:
      // Moves the caret first, so that the message is added at the end of the console text.
      kernelObject->MoveConsoleCaretToEnd();
      return kernelObject->printtext(
          SavedText("Results Table", resultsWindow->tableFileName, platform::Now()));
    case SelectGraphAxesEvent:
      return AskForAxes(this, *kernelObject);
    default:
      return;
  }
}

// True means that the program must stay open. The documents are asked about in turn, and the first
// one that may not be dropped ends the questions.
bool Form1::ConfirmUnsavedData() {
  // `save` tells whether the document is safe afterwards.
  const auto mayDrop = [this](bool unsaved, const WString& document, auto save) {
    // A document that is invalid or already saved needs no question.
    if (!unsaved) return true;
    const gui::Answer answer =
        gui::Ask(this, {gui::MessageKind::kYesNoCancel, "Exit",
                        document + " was not saved. Should it be saved now ?"});
    // No drops the document, Yes drops it only if saving succeeded, and Cancel keeps the program
    // open.
    return answer == gui::Answer::kNo || (answer == gui::Answer::kYes && save());
  };
  TDataStructure& ds = kernelObject->dataStructure;
  TApx& apx = kernelObject->apx;
  Results& table = *resultsWindow;
  // Both tests are needed, since SaveDST can return false without having written anything. If the
  // user answers Yes but then cancels the file dialog, `saved` stays 0, mayDrop gives false and
  // the whole result is true.
  return !(mayDrop(ds.valid != 0 && ds.saved == 0, "Data structure (DST)",
                   [&] { return !SaveDST(*this, ds) && ds.saved != 0; }) &&
           mayDrop(apx.valid != 0 && apx.saved == 0, "Approximation structure (APX)",
                   [&] { return !SaveAPX(*this, apx) && apx.saved != 0; }) &&
           mayDrop(table.HasUnsavedCells(), "Result Table",
                   [&] { return !table.SaveTable() && table.tableSaved; }));
}

void Form1::closeEvent(QCloseEvent* event) {
  // Qt closes the window only if the event stays accepted, so the answer is inverted here.
  event->setAccepted(!ConfirmUnsavedData());
  if (event->isAccepted()) quit_(kWindowClosed);
}

void Form1::MenuExit_Click() {
  // Leaves through `quit_` directly and sends no close event, so the user is not asked twice.
  if (!ConfirmUnsavedData()) quit_(kExitCommand);
}

void Form1::MenuOpen_Click() { OpenDocument(*this); }
// The result can be ignored, as nothing depends on it here; only leaving the program has to know.
void Form1::MenuSaveDSTAs_Click() { SaveDST(*this, kernelObject->dataStructure); }
void Form1::MenuSaveAPXAs_Click() { SaveAPX(*this, kernelObject->apx); }

template <class Dialog>
void Form1::RunTrainingDataTool(Dialog&& dialog) {
  // The record lives on this stack frame, so Create must not return before the dialog has finished
  // with it.
  FDXKernelPointer record(kernelObject.get());
  dialog.Create(this, &record);
  // A tool may have changed the training data, so the label is renewed, but only from a valid
  // record.
  if (kernelObject->dataInfo.valid != 0) UpdateTRNLabel(kernelObject->dataInfo);
}

void Form1::MenuEnlargeTRN_Click() {
  // This dialog is made anew for each run, while the one for mixture estimation is a member and
  // lasts as long as the form.
  if (RequireTrainingData(this, *kernelObject)) RunTrainingDataTool(DialogEnlargeTRN());
}

void Form1::MenuMixtureEstimation_Click() {
  if (RequireTrainingData(this, *kernelObject)) RunTrainingDataTool(*estimateDSTDialog);
}

void Form1::MenuFileManipulation_Click() {
  kernelObject->MoveConsoleCaretToEnd();
  // No training data is required beforehand, unlike for the two commands above.
  FDXKernelPointer record(kernelObject.get());
  manipulation().Create(this, &record);
}

void Form1::MenuFileSplit_Click() {
  kernelObject->MoveConsoleCaretToEnd();
  FDXKernelPointer record(kernelObject.get());
  fileSplitDialog->Create(this, &record);
}

void Form1::MenuConvertTRNToPAT_Click() { ConvertTrnToPat(this, *kernelObject); }

void Form1::MenuCriterionValueCalculator_Click() {
  kernelObject->MoveConsoleCaretToEnd();
  // Asks for a model instead of training data, yet shares the helper, which copes with training
  // data that is not valid.
  if (RequireModel(this, *kernelObject)) RunTrainingDataTool(CriterionValue());
}

// The five searches are given the same `searchParams`, and the two classifiers further down
// likewise share `classifyParams`.
void Form1::MenuSFSOrSBS_Click() { LaunchSequentialSearch(*this, searchParams); }
void Form1::MenuPlusLMinusR_Click() { LaunchPlusLMinusR(*this, searchParams); }
void Form1::MenuFloatingSearch_Click() { LaunchFloatingSearch(*this, searchParams); }
void Form1::MenuOscillatingSearch_Click() { LaunchOscillatingSearch(*this, searchParams); }
void Form1::MenuOptimalSearch_Click() { LaunchOptimalSearch(*this, searchParams); }
void Form1::MenuApproximationMethods_Click() { LaunchApproximation(*this, aproxParams); }
void Form1::MenuPseudoBayes_Click() { LaunchPseudoBayes(*this, classifyParams); }
void Form1::MenuGaussian_Click() { LaunchGaussian(*this, classifyParams); }

void Form1::MenuOptions_Click() { EditOptions(this, *kernelObject); }
void Form1::MenuAbout_Click() { AboutBox().Create(this); }
