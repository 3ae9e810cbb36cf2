/*
 * Shows the error boxes and save prompts that windows share. SaveAs builds on ChooseSaveTarget and
 * writes only when its outcome is kDone.
 */
#include <utility>

#include <kelvarin/questions.h>
#include <platform/core/output_file.h>

void ShowKernelError(QWidget* owner, kernel& k, int status, const WString& title) {
  // Printing comes first, since it puts the line into errorText.
  k.PrintErrorMessage(status);
  gui::ShowError(owner, k.errorText, title);
}

bool RequireTrainingData(QWidget* owner, const kernel& k) {
  if (k.dataInfo.valid == 0) gui::ShowError(owner, kNoTrainingData);
  return k.dataInfo.valid != 0;
}

bool RequireModel(QWidget* owner, const kernel& k) {
  if (k.dataStructure.valid == 0)
    gui::ShowError(owner, "No data available. Open a DST file first.");
  return k.dataStructure.valid != 0;
}

SaveTarget ChooseSaveTarget(QWidget* owner, std::vector<gui::FileFilter> filters,
                            std::string_view extension) {
  const auto chosen = gui::ChooseFile(owner, {gui::FileRequest::kSave, std::move(filters)});
  if (!chosen) return {SaveOutcome::kCancelled, {}};

  // Completed before the check below, so that typing net with .trn asks about net.trn, the file
  // that would be written.
  const WFilePath path = platform::WithDefaultExtension(*chosen, extension);
  const gui::Message question{gui::MessageKind::kYesOrNo, "Warning",
                              "The file exists already. Should it be overwritten ?"};
  // A new file needs no question, because Ask runs only if the path exists.
  if (platform::Exists(path) && gui::Ask(owner, question) != gui::Answer::kYes) {
    return {SaveOutcome::kDeclined, {}};
  }
  return {SaveOutcome::kDone, path};
}

SaveTarget SaveAs(QWidget* owner, gui::FileFilter filter, std::string_view extension,
                  const std::function<std::string()>& content) {
  SaveTarget target = ChooseSaveTarget(owner, {filter}, extension);
  if (target.outcome != SaveOutcome::kDone) return target;

  platform::OutputFile file(target.path);
  // The content is produced only now, so cancelling costs no work.
  file.Write(content());
  if (file.Commit()) return target;
  gui::ShowError(owner, "Error saving file.");
  return {SaveOutcome::kFailed, {}};
}
