/*
 * Fills the controls for a mixture fit from the record and takes them back at OK. On creation the
 * training file's header is read again, the controls are bound with limits from it, and then the
 * class grid is opened or blanked according to the outcome. At OK the record is filled first, then
 * checked against the kernel's two file descriptions, and the class ranges are stored last.
 */
#include <kelvarin/dialogs/approximation_dialog.h>
#include <kelvarin/placebo.h>
#include <kelvarin/questions.h>
#include <kelvarin/user_events.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

void aprox::ResetFDXData(FDXAprox* record) {
  // BindOptions numbers its buttons from 1, so 0 in an option field stands for no choice.
  record->dataPart = record->initMethod = record->procedureKind = record->runMode = 0;
  record->resultsToBuffer = record->graphicOutput = 0;
  record->infoText = InfoGroup::kNoDocument;
}

void aprox::WireEvents() {
  buttons->Wire(this, [this] { return TakeInput(); });
  EnableWhile(optb_11, {updown_2, updown_3});
  EnableWhile(optb_12, {updown_4, updown_5, updown_6, updown_7});
  gui::OnClick(optb_12, this, [this] { gui::PostUserEvent(parent(), SelectTestDataEvent); });
}

void aprox::InitOnCreate() {
  FDXAprox& record = *GetFDXData();
  placebo& k = *record.kernelObject;
  // A test file chosen earlier no longer counts: CheckApproximation refuses an investigation while
  // this flag is 0.
  k.testInfo.valid = 0;
  // The summary tells what was opened; the limits follow what the file holds now.
  groupb_1->Bind(exchange, record.infoText,
                 platform::Format("File : %s\n", k.dataInfo.fileName) + SizeText(k.dataInfo));
  const int status = k.GetFileParams(&k.dataInfo);
  // Must precede ShowClasses, which works through the pointer that classRanges->Bind stores, so
  // the status is acted on afterwards.
  BindControls(record, k.dataInfo);
  if (status == ombrel::kOk) {
    classRanges->ShowClasses();
  } else {
    classRanges->ShowNoFile();
    ShowKernelError(parentWidget(), k, status);
  }
}

void aprox::BindControls(FDXAprox& record, TFileInfo& train) {
  classRanges->Bind(exchange, record.dataPart, train);
  BindOptions(exchange, record.initMethod, {optb_3, optb_4, optb_5, optb_6});
  BindOptions(exchange, record.procedureKind, {optb_9, optb_10});
  // Not bound to the exchange: TakeInput reads this box back through NumberIn.
  gui::SetText(textb_1, platform::Format("%lf", record.convergenceLimit));
  BindOptions(exchange, record.runMode, {optb_11, optb_12});
  BindUpDown(exchange, updown_2, record.subsetSize, 1, train.features);
  exchange.Bind(updown_3, record.components);
  BindUpDown(exchange, updown_4, record.featuresFrom, 1, train.features);
  BindUpDown(exchange, updown_5, record.featuresTo, 1, train.features);
  exchange.Bind(updown_6, record.componentsFrom);
  exchange.Bind(updown_7, record.componentsTo);
  // Comes after the ranges are set, because the minimum is capped by the maximum. A gap of 0 lets
  // both ends be equal.
  LinkUpDowns(updown_4, updown_5, 0);
  LinkUpDowns(updown_6, updown_7, 0);
  bufferRow->Bind(exchange, record.resultsToBuffer, record.bufferIndex);
  bufferRow->CheckBox()->setObjectName("checkbox_2");  // its usual name is taken here
  exchange.Bind(checkbox_1, record.graphicOutput);
}

Complaint aprox::TakeInput() {
  FDXAprox& record = *GetFDXData();
  const placebo& k = *record.kernelObject;
  // Text that is not a number gives 0, which CheckApproximation refuses.
  record.convergenceLimit = NumberIn(textb_1);
  exchange.ToRecord();
  if (k.dataInfo.valid == 0) return kNoTrainingData;
  const Complaint complaint = CheckApproximation(record, k.dataInfo, k.testInfo);
  return complaint ? complaint : classRanges->TakeRanges();
}
