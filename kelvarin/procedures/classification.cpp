/*
 * Starts the two classifiers and asks for the test file of an investigation. A launcher first puts
 * its model into the block, setting one of `apx` and `ds` and nulling the other, and stops with a
 * message if that model is not valid. Launch then runs the dialog, completes the block and starts
 * the worker, which tells the classifiers apart by whether `apx` is null.
 */
#include <kelvarin/dialogs/classifier_dialogs.h>
#include <kelvarin/main_window.h>
#include <kelvarin/procedures/classification.h>
#include <kelvarin/procedures/procedure.h>
#include <platform/gui/prompts.h>

using namespace ombrel;

namespace {

FDXClassify DefaultRecord(ClassifierDialog& dialog, placebo& k) {
  FDXClassify record;
  dialog.ResetFDXData(&record);
  record.kernelObject = &k;
  record.purpose = FDXClassify::kTestErrorRate;
  record.testSource = FDXClassify::kCurrentFile;
  record.dataPart = kFullData;
  record.class1 = 1;
  record.class2 = 2;
  return record;
}

// Runs on the worker. Unknown patterns go straight to the kernel's classifier, with a null report
// name if no file is wanted. In other modes the classes of the file are located first, and a
// failure there is returned before anything is classified.
int ClassifyThread(kernel& k, const ThreadStartClassify& c) {
  if (c.mode == FDXClassify::kClassifyUnknown) {
    const char* report = c.hasReportFile ? c.reportFile.c_str() : nullptr;
    return c.apx != nullptr
               ? k.ClassifyPseudoBayesUnknown(c.info, c.apx, report, c.flags)
               : k.ClassifyGaussianUnknown(c.info, c.ds, report, c.subset, c.size, c.flags);
  }
  const int status = k.LocateClasses(c.info, nullptr, kPositionsOnly, c.flags);
  if (status != kOk) return status;
  return c.apx != nullptr ? k.ClassifyPseudoBayes(c.info, c.apx, c.result, c.flags)
                          : k.ClassifyGaussian(c.info, c.ds, c.subset, c.size, c.result, c.flags);
}

/// `block` already names the model.
void Launch(Form1& form, ClassifierDialog&& dialog, const char* title, ThreadStartClassify& block) {
  placebo& k = form.Kernel();
  FDXClassify record = DefaultRecord(dialog, k);
  if (!dialog.Confirm(&form, &record)) return;

  // `subset` and `size` are not set here, so the Gaussian classifier gets what the block already
  // holds: all features, as long as `subset` is null.
  block.info = &k.testInfo;
  block.result = &k.classifierResult;
  block.mode = record.purpose;
  block.hasReportFile = record.reportToFile != 0;
  block.reportFile = block.hasReportFile ? record.reportFile : "";
  block.flags = kConsoleOutput;
  RunProcedure(&form, k, title, "ClassifyThread", [&] { return ClassifyThread(k, block); });
}

}  // namespace

void LaunchPseudoBayes(Form1& form, ThreadStartClassify& block) {
  // The block is kept between commands, so the other model's pointer must be cleared here; a
  // leftover `apx` would turn a Gaussian run into a Pseudo-Bayes one.
  block.apx = &form.Kernel().apx;
  block.ds = nullptr;
  if (block.apx->valid == 0) {
    return gui::ShowError(&form,
                          "Approximation mixture not available.\n"
                          "Open an APX file or apply approximation to a TRN file.");
  }
  Launch(form, classifyp(), "Procedure : Pseudo-Bayes classification", block);
}

void LaunchGaussian(Form1& form, ThreadStartClassify& block) {
  block.apx = nullptr;
  block.ds = &form.Kernel().dataStructure;
  if (block.ds->valid == 0) {
    return gui::ShowError(&form,
                          "Mean vectors and covariance matrices not available.\n"
                          "Open a DST file or estimate it from TRN file.");
  }
  Launch(form, classifyg(), "Procedure : Gaussian classification", block);
}

void SelectTestData(Form1& form) {
  classifyp dialog;
  FDXClassify record = DefaultRecord(dialog, form.Kernel());
  record.testFileOnly = true;
  // If a modal dialog is open, the question gets that dialog as its parent instead of the main
  // window.
  QWidget* asker = QApplication::activeModalWidget();
  // Cancelling invalidates a test file chosen earlier, so that it cannot pass for the answer to
  // this question.
  if (!dialog.Confirm(asker != nullptr ? asker : &form, &record)) form.Kernel().testInfo.valid = 0;
}
