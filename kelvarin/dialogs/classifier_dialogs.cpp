/*
 * Lets the user pick the file to classify and loads its header into the kernel's single
 * `testInfo`, which each new choice overwrites. optb_4 stands for a test on a labelled file, which
 * must fit the model and gets class ranges; optb_5 stands for unlabelled data with an optional
 * report. The derived classes supply the model's description, the fit test and one complaint.
 * TakeInput judges by the flags in `testInfo`, so a failed load has to leave them cleared.
 */
#include <kelvarin/dialogs/classifier_dialogs.h>
#include <kelvarin/placebo.h>
#include <kelvarin/questions.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

using namespace ombrel;

namespace {

constexpr gui::FileFilter kReportFiles{"Data files (*.TXT)", "*.txt"};
constexpr const char* kNoData = "No appropriate data available.";

// Works for any model type with `features` and `classes`; nothing else about the model is
// compared.
template <class Model>
bool HasSizeOf(const TFileInfo& info, const Model& model) {
  return info.features == model.features && info.classes == model.classes;
}

}  // namespace

void ClassifierDialog::ResetFDXData(FDXClassify* record) {
  record->purpose = record->testSource = record->dataPart = record->reportToFile = 0;
  record->testFile = record->unknownFile = record->reportFile = WString();
  record->testFileModified = false;
  record->infoText = InfoGroup::kNoDocument;
}

void ClassifierDialog::WireEvents() {
  buttons->Wire(this, [this] { return TakeInput(); });
  gui::OnClick(optb_4, this, &ClassifierDialog::optb_4_Click);
  gui::OnClick(optb_5, this, &ClassifierDialog::optb_5_Click);
  gui::OnClick(optb_3, this, &ClassifierDialog::optb_3_Click);
  gui::OnClick(optb_6, this, &ClassifierDialog::optb_6_Click);
  gui::OnClick(cb_1, this, &ClassifierDialog::cb_1_Click);
  gui::OnClick(cb_2, this, &ClassifierDialog::cb_2_Click);
  gui::OnClick(cb_3, this, &ClassifierDialog::cb_3_Click);
  EnableWhile(optb_4, {groupb_2});
  EnableWhile(optb_5, {groupb_4});
  EnableWhile(optb_6, {cb_1, textb_1});
  EnableWhile(checkbox_1, {cb_3, textb_3});
}

void ClassifierDialog::InitOnCreate() {
  FDXClassify& record = *GetFDXData();
  TFileInfo& test = Kernel().testInfo;
  // TakeInput looks at `valid` for a test and at `headerRead` for unlabelled data, so both must be
  // cleared to drop the previous file.
  test.valid = test.headerRead = 0;

  BindOptions(exchange, record.purpose, {optb_4, optb_5});
  BindOptions(exchange, record.testSource, {optb_3, optb_6});
  exchange.Bind(textb_1, record.testFile, &record.testFileModified);
  classRanges->Bind(exchange, record.dataPart, test);
  exchange.Bind(textb_2, record.unknownFile);
  exchange.Bind(checkbox_1, record.reportToFile);
  exchange.Bind(textb_3, record.reportFile);
  InitOwnControls(record);
  // Comes last because it may load the current file into the grid, which needs the pointer stored
  // by classRanges->Bind above.
  optb_4_Click();
}

void ClassifierDialog::optb_4_Click() {
  const TFileInfo& current = Kernel().dataInfo;
  // Blanks the grid first, since the condition below can fail before LoadTestFileGrid gets to do
  // it.
  classRanges->ShowNoFile();
  // The order matters: LoadTestFileGrid overwrites `testInfo` and reports failures to the user, so
  // it runs only for a current file that is valid and fits.
  const bool usable =
      current.valid != 0 && FitsModel(current) && LoadTestFileGrid(current.fileName);
  // If the load was skipped, `testInfo` may still describe an earlier choice, which TakeInput
  // would accept.
  if (!usable) Kernel().testInfo.valid = 0;
  // Without a usable current file the choice falls to optb_6, where the user names another one.
  optb_3->setEnabled(usable);
  (usable ? optb_3 : optb_6)->setChecked(true);
  for (QLineEdit* path : {textb_1, textb_2, textb_3}) path->clear();
  checkbox_1->setChecked(false);
}

void ClassifierDialog::optb_5_Click() {
  textb_1->clear();
  // Class ranges belong to a test only; TakeInput does not read them for this purpose.
  classRanges->ShowNoFile();
  checkbox_1->setChecked(false);
}

void ClassifierDialog::optb_3_Click() {
  textb_1->clear();
  // Reads the current file again, because cb_1 may have put another one into `testInfo` meanwhile.
  LoadTestFileGrid(Kernel().dataInfo.fileName);
}

void ClassifierDialog::optb_6_Click() { classRanges->ShowNoFile(); }

void ClassifierDialog::cb_1_Click() {
  if (const auto path = ChooseDataFile()) {
    // Cancelling changes nothing, while a refused file empties the box so that it does not name
    // data that were not loaded.
    gui::SetText(textb_1, LoadTestFileGrid(*path) ? path->native() : "");
  }
}

void ClassifierDialog::cb_2_Click() {
  const auto path = ChooseDataFile();
  if (!path) return;
  TFileInfo& test = Kernel().testInfo;
  // GetFileParams receives just the description, so the name must be in it before the call.
  platform::SetText(test.fileName, path->native());
  const int status = Kernel().GetFileParams(&test);
  // Unlabelled data may lack a class count, so that status is no error here, though
  // LoadTestFileGrid treats it as one.
  if (status != kOk && status != kNoClassCount) ShowKernelError(this, Kernel(), status);
  gui::SetText(textb_2, test.headerRead != 0 ? path->native() : "");
}

void ClassifierDialog::cb_3_Click() {
  const SaveTarget target = ChooseSaveTarget(this, {kReportFiles, kAllFiles}, ".txt");
  if (target.outcome != SaveOutcome::kCancelled) gui::SetText(textb_3, target.path.native());
}

// The checks read the widgets and `testInfo`, not the record, so the record is filled only after
// they pass and a complaint leaves it as it was. The ranges go straight into `testInfo`.
Complaint ClassifierDialog::TakeInput() {
  const TFileInfo& test = Kernel().testInfo;
  if (optb_4->isChecked()) {
    if (test.valid == 0) return NoTestDataText();
    if (Complaint complaint = classRanges->TakeRanges()) return complaint;
  } else {
    if (test.headerRead == 0) return kNoData;
    if (checkbox_1->isChecked() && textb_3->text().isEmpty()) return "Wrong Report file.";
  }
  exchange.ToRecord();
  return std::nullopt;
}

std::optional<WFilePath> ClassifierDialog::ChooseDataFile() {
  return gui::ChooseFile(this, {gui::FileRequest::kOpen, {kTrnFiles, kAllFiles}});
}

bool ClassifierDialog::LoadTestFileGrid(const WString& path) {
  TFileInfo& test = Kernel().testInfo;
  platform::SetText(test.fileName, path);
  int status = Kernel().GetFileParams(&test);
  // A mismatch becomes a status of its own and shares the failure path below. For a model of 3
  // classes, a readable file with 2 ends up there.
  if (status == kOk && !FitsModel(test)) status = kModelMismatch;
  if (status == kOk) {
    classRanges->ShowClasses();
    return true;
  }
  // A file that was read well but does not fit the model may be marked valid by now, so the flag
  // is cleared here.
  test.valid = 0;
  classRanges->ShowNoFile();
  ShowKernelError(this, Kernel(), status);
  return false;
}

void classifyg::InitOwnControls(FDXClassify& record) {
  setObjectName("classifyg");
  setWindowTitle("Gaussian Classifier");
  const TDataStructure& ds = Kernel().dataStructure;
  groupb_1->Bind(exchange, record.infoText,
                 SizeText(ds) + (ds.globalcov != 0 ? "\nCommon covariance matrix." : ""));
  // The pair is set from the record without binding it to the exchange.
  updown_5->setValue(record.class1);
  updown_6->setValue(record.class2);
}

bool classifyg::FitsModel(const TFileInfo& info) const {
  return HasSizeOf(info, Kernel().dataStructure);
}

const char* classifyg::NoTestDataText() const { return kNoData; }

void classifyp::InitOwnControls(FDXClassify& record) {
  setObjectName("classifyp");
  setWindowTitle("Pseudo-Bayes Classifier");
  const TApx& apx = Kernel().apx;
  groupb_1->setTitle(record.testFileOnly ? "TRN" : "APX");
  groupb_1->Bind(exchange, record.infoText,
                 record.testFileOnly
                     ? "\n    Specify the classification test TRN file :"
                     : SizeText(apx) + "\nComponents : " + std::to_string(apx.components));
  classPair->hide();
  // With `testFileOnly` the mixtures are yet to be fitted, so there is nothing to classify
  // unlabelled data with.
  optb_5->setEnabled(!record.testFileOnly);
}

bool classifyp::FitsModel(const TFileInfo& info) const {
  // With `testFileOnly` any size passes, and the kernel's mixture is not consulted.
  return GetFDXData()->testFileOnly || HasSizeOf(info, Kernel().apx);
}

const char* classifyp::NoTestDataText() const { return "No TRN data available."; }
