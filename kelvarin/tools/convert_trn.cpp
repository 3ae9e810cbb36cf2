/*
 * Lets the user pick a TRN file and converts it under Attempt, reporting success only if that
 * returns true.
 */
#include <kelvarin/tools/convert_trn.h>
#include <kelvarin/tools/files/snns_patterns.h>
#include <kelvarin/tools/tool_dialog.h>

void ConvertTrnToPat(QWidget* owner, kernel& k) {
  const auto path = gui::ChooseFile(
      owner, {gui::FileRequest::kOpen, {kTrnFiles, kAllFiles}, "TRN to PAT Conversion", "Convert"});
  if (path && Attempt(owner, k, [&] { tools::ConvertToSnnsPatterns(k, *path); }))
    ShowSuccess(owner);
}
