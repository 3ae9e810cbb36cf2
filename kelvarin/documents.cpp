/*
 * Opens and saves the three kinds of document through one pair of templates. A constant Kind per
 * record type holds what differs: file filter, extension, label update and kernel calls. The
 * records live in the kernel, and the path is stored in the record first, because the kernel calls
 * get no other file name.
 */
#include <ctime>

#include <kelvarin/document_texts.h>
#include <kelvarin/documents.h>
#include <kelvarin/main_window.h>
#include <kelvarin/questions.h>
#include <kelvarin/tools/files/source.h>
#include <platform/core/calendar.h>

using namespace ombrel;

namespace {

/// What tells the kinds of document apart.
template <class Record>
struct Kind {
  gui::FileFilter filter;
  const char* extension;
  const char* openErrorTitle;
  void (Form1::*updateLabel)(const Record&);
  // Returns a kernel status; anything but `kOk` is shown as an error.
  int (*read)(kernel&, Record&);
  // Stays null for a kind that is only opened, such as `kTrn`, so Save must not be used with it.
  int (kernel::*write)(Record*, int) = nullptr;
  const char* savedName = nullptr;
};

int ReadTrainingData(kernel& k, TFileInfo& info) {
  const int status = k.GetFileParams(&info);
  if (status != kOk || info.classes >= tools::kFewestClasses) return status;
  // The kernel has read the file without error, so the record must be marked invalid here, or
  // later commands would accept data with too few classes.
  info.valid = 0;
  return kSingleClass;
}

constexpr Kind<TFileInfo> kTrn{kTrnFiles, ".trn", "Error Opening TRN File", &Form1::UpdateTRNLabel,
                               ReadTrainingData};

constexpr Kind<TDataStructure> kDst{
    {"Data structure files (*.DST)", "*.dst"},
    ".dst",
    "Error Opening DST File",
    &Form1::UpdateDSTLabel,
    [](kernel& k, TDataStructure& ds) { return k.GetDataStructure(&ds); },
    &kernel::SaveDataStructure,
    "Data structure"};

constexpr Kind<TApx> kApx{{"Approximation mixture files (*.APX)", "*.apx"},
                          ".apx",
                          "Error Opening APX File",
                          &Form1::UpdateAPXLabel,
                          [](kernel& k, TApx& apx) { return k.GetApxParams(&apx); },
                          &kernel::SaveAPXData,
                          "Approximation structure"};

template <class Record>
void OpenIfOfKind(Form1& form, const Kind<Record>& kind, const WFilePath& path, Record& record,
                  std::time_t given) {
  // Does nothing for another extension, which lets OpenDocument offer the path to all kinds in
  // turn.
  if (!platform::HasExtension(path, kind.extension)) return;
  platform::SetText(record.fileName, path.native());
  // The label is refreshed whatever the status is, since the record has changed even if reading
  // failed.
  const int status = kind.read(form.Kernel(), record);
  (form.*kind.updateLabel)(record);
  if (status == kOk) {
    form.Kernel().printtext(LoadedText(record, given));
  } else {
    ShowKernelError(&form, form.Kernel(), status, kind.openErrorTitle);
  }
}

template <class Record>
bool Save(Form1& form, const Kind<Record>& kind, Record& record) {
  placebo& k = form.Kernel();
  k.MoveConsoleCaretToEnd();
  // The console tells when the user gave the command, not when the file dialog was done.
  const std::time_t given = platform::Now();
  if (record.valid == 0) {
    // Returns false although nothing was written, so a caller that needs certainty must also look
    // at `saved`.
    ShowNothingToSave(&form);
    return false;
  }
  const SaveTarget target = ChooseSaveTarget(&form, {kind.filter}, kind.extension);
  if (target.outcome != SaveOutcome::kDone) return IsAborted(target.outcome);

  // Name and label change before the writing, so they show the new path even if it fails.
  platform::SetText(record.fileName, target.path.native());
  (form.*kind.updateLabel)(record);
  if (const int status = (k.*kind.write)(&record, 1); status != kOk) {
    ShowKernelError(&form, k, status);
    return true;
  }
  // Set only after a successful write; ConfirmUnsavedData relies on it.
  record.saved = 1;
  k.printtext(SavedText(kind.savedName, record.fileName, given));
  return false;
}

}  // namespace

void OpenDocument(Form1& form) {
  placebo& k = form.Kernel();
  const std::time_t given = platform::Now();
  k.MoveConsoleCaretToEnd();
  const auto path = gui::ChooseFile(
      &form, {gui::FileRequest::kOpen, {kTrn.filter, kDst.filter, kApx.filter, kAllFiles}});
  if (!path) return;
  // The three extensions differ, so at most one of these calls reads the file.
  OpenIfOfKind(form, kTrn, *path, k.dataInfo, given);
  OpenIfOfKind(form, kDst, *path, k.dataStructure, given);
  OpenIfOfKind(form, kApx, *path, k.apx, given);
}

bool SaveDST(Form1& form, TDataStructure& ds) { return Save(form, kDst, ds); }
bool SaveAPX(Form1& form, TApx& apx) { return Save(form, kApx, apx); }
