/*
 * Estimates the Gaussian model from the current TRN file, writing straight into the kernel's own
 * model. The button handler brackets the work with the stop flag and closes the dialog only on
 * success.
 */
#include <kelvarin/document_texts.h>
#include <kelvarin/placebo.h>
#include <kelvarin/questions.h>
#include <kelvarin/tools/estimate_dst.h>
#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/tool_dialog.h>
#include <kelvarin/user_events.h>
#include <platform/core/calendar.h>
#include <platform/gui/windows.h>

using namespace ombrel;

void EstimateDST::WireEvents() {
  gui::OnClick(cb_1, this, &QDialog::reject);
  gui::OnClick(cb_2, this, &EstimateDST::cb_2_Click);
  connect(optb_2, &QRadioButton::toggled, this, [this](bool on) { commonCovariance_ = on; });
}

void EstimateDST::InitOnCreate() { optb_2->setChecked(commonCovariance_); }

void EstimateDST::cb_2_Click() {
  placebo& k = *GetFDXData()->kernelObject;
  k.SetStopFlag(kRunning);
  k.MoveConsoleCaretToEnd();
  const bool estimated = Estimate(k);
  label_1->setText(estimated ? "Done." : "Error.");
  // Posted after a failure too, because a failed estimation can already have marked the model
  // invalid.
  gui::PostUserEvent(parent(), DSTChangedEvent);
  k.printtext("\n");
  k.SetStopFlag(kFinished);
  if (estimated) accept();
}

bool EstimateDST::Estimate(placebo& k) {
  const gui::BusyControls busy{optb_1, optb_2, cb_1, cb_2};
  k.printtext("DST Estimation started on " + platform::CtimeText());
  label_1->setText("Estimating ...");
  // The estimation keeps the event loop waiting, so the label has to be drawn now.
  gui::Repaint();

  if (!Attempt(this, k, [&] { tools::RefreshTrainingData(k); })) return false;

  TDataStructure& ds = k.dataStructure;
  // The ranges must cover the whole classes before LocateClasses reads them.
  SelectRanges(k.dataInfo, ClassPart::kWhole);
  const int mode = commonCovariance_ ? kCommonCovariance : kClassCovariances;
  const int status = k.LocateClasses(&k.dataInfo, &ds, mode, kConsoleOutput);
  // The estimate went into the live model, so a failure leaves no valid one.
  ds.valid = status == kOk ? 1 : 0;
  ds.saved = 0;
  if (status != kOk) {
    ShowKernelError(this, k, status);
    return false;
  }
  platform::SetText(ds.fileName, "generated");
  platform::SetText(ds.title, TitleNaming("Estimated from '", k.dataInfo.fileName, "'"));
  k.printtext("Estimation finished successfully.\n");
  return true;
}
