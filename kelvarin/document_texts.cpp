/*
 * Composes the texts that describe a document: its label line, the console messages after opening
 * and saving, and a model title that fits its field. The functions only read the records they get
 * and return new strings.
 */
#include <span>

#include <kelvarin/document_texts.h>
#include <platform/core/calendar.h>

using platform::Format;
using platform::Joined;

namespace {

WString Heading(const char* kind, const char* path, std::time_t given) {
  return Format("%s '%s' characteristics:  loaded on ", kind, path) + platform::CtimeText(given);
}

}  // namespace

WString LabelText(const TFileInfo& info) {
  if (info.valid == 0) return "TRN: ";
  // Only as many entries of `pocprv` are shown as the record has class ranges.
  const std::span sizes(info.pocprv, ombrel::ClassRanges(info).size());
  return Format("TRN: '%s', features: %d, classes: %d (%s), \"%s\"", info.fileName, info.features,
                info.classes, Joined(sizes, ",").c_str(), info.title);
}

WString LabelText(const TDataStructure& ds) {
  if (ds.valid == 0) return "DST: ";
  return Format("DST: '%s', classes: %d, features: %d%s, \"%s\"", ds.fileName, ds.classes,
                ds.features, ds.globalcov != 0 ? ", common covariance matrix" : "", ds.title);
}

WString LabelText(const TApx& apx) {
  if (apx.valid == 0) return "APX: ";
  // The entries of `fi` are run together here, 1, 0, 1 as 101, whereas the console text puts
  // blanks between them.
  return Format("APX: '%s', components: %d, classes: %d, features: %d (%s), \"%s\"", apx.fileName,
                apx.components, apx.classes, apx.features,
                Joined(std::span(apx.fi, apx.features), "").c_str(), apx.title);
}

WString TitleNaming(const WString& before, std::string_view path, const WString& after) {
  constexpr std::string_view kOmission = "...";
  // One place is kept for the terminating zero. The subtraction is unsigned, so `before` and
  // `after` must together leave room for at least the three dots.
  const std::size_t room = ombrel::kTitleCapacity - 1 - before.size() - after.size();
  if (path.size() <= room) return before + WString(path) + after;
  // With room for 20 and a path of 30 bytes, 13 are cut and 17 stay behind the dots. The loop then
  // drops the rest of a character that the cut has split.
  path.remove_prefix(path.size() - (room - kOmission.size()));
  while (!path.empty() && platform::ContinuesCharacter(path.front())) path.remove_prefix(1);
  return before + WString(kOmission).append(path) + after;
}

WString LoadedText(const TFileInfo& info, std::time_t given) {
  WString text = Heading("Data set", info.fileName, given) +
                 Format("Features : %d\nClasses  : %d\n", info.features, info.classes);
  // Classes are numbered from 1 for the user but from 0 in `pocprv`.
  for (int c = 0; c < info.classes; ++c) text += Format("Class[%d]: %d\n", c + 1, info.pocprv[c]);
  return text + "\n";
}

WString LoadedText(const TDataStructure& ds, std::time_t given) {
  return Heading("Data structure file", ds.fileName, given) +
         Format("Mean & Cov for Classes   : %d\nFeatures  : %d\n%s\n", ds.classes, ds.features,
                ds.globalcov != 0 ? "Common covariance matrix defined.\n" : "");
}

WString LoadedText(const TApx& apx, std::time_t given) {
  return Heading("Approximation mixture", apx.fileName, given) +
         Format("Components: %d\nClasses   : %d\nFeatures  : %d\t %s\n\n", apx.components,
                apx.classes, apx.features, Joined(std::span(apx.fi, apx.features), " ").c_str());
}

WString SavedText(const WString& document, const WString& path, std::time_t given) {
  return document + " saved to '" + path + "' " + platform::CtimeText(given) + "\n";
}
