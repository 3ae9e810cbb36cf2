/*
 * Reads TRN headers and finds classes, a name's extension and the first pattern for the tools.
 * Both refreshing functions go through ReadAgain, which fills a separate record, so that the
 * caller's record changes only by the swap after a successful read.
 */
#include <optional>
#include <utility>

#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/tool_error.h>
#include <ombrel/failure.h>

using namespace ombrel;

namespace tools {

namespace {

bool ReadAgain(kernel& k, const TFileInfo& source, TFileInfo& fresh) {
  return source.valid != 0 && Guarded([&] { ReadHeader(k, fresh, source.fileName); }) == kOk;
}

}  // namespace

void ReadHeader(kernel& k, TFileInfo& source, const WFilePath& path) {
  // GetFileParams gets the path only through the record, so the name must be set first. It stays
  // set even if a later check throws.
  platform::SetText(source.fileName, path.native());
  Check(k.GetFileParams(&source));
  Require(source.features <= platform::InputFile(path).BytesLeft(), kBadData);
}

void RefreshHeader(kernel& k, TFileInfo& source) {
  if (Owned<TFileInfo> fresh; ReadAgain(k, source, fresh)) std::swap<TFileInfo>(source, fresh);
}

void RefreshTrainingData(kernel& k) {
  Owned<TFileInfo> fresh;
  if (!ReadAgain(k, k.dataInfo, fresh)) return;
  // Tested before the swap, so that k.dataInfo keeps its old header when this throws.
  Require(fresh.classes >= kFewestClasses, kSingleClass);
  std::swap<TFileInfo>(k.dataInfo, fresh);
}

void Locate(kernel& k, TFileInfo& source, int flags) {
  k.SetStopFlag(kRunning);
  Check(k.LocateClasses(&source, nullptr, kPositionsOnly, flags));
}

PatternReader OpenSource(const TFileInfo& source, const char* cannotOpen) {
  try {
    return PatternReader(source);
  } catch (const Failure& failure) {
    if (failure.status == kCannotOpenFile) Refuse(cannotOpen);
    throw;
  }
}

std::size_t FindTrnExtension(const WFilePath& path, Occurrence occurrence) {
  constexpr std::string_view kExtension = ".trn";
  const std::string_view text = path.native();
  std::optional<std::size_t> found;
  // Starting at the file's own name skips a folder such as "data.trn/". For "x.trn.trn", kFirst
  // gives 1 and kLast gives 5.
  for (std::size_t at = text.size() - path.filename().native().size(); at < text.size(); ++at) {
    if (!platform::EqualsIgnoringCase(text.substr(at, kExtension.size()), kExtension)) continue;
    found = at;
    if (occurrence == Occurrence::kFirst) break;
  }
  if (!found) Refuse("Source file name extension could not be found.");
  return *found;
}

}  // namespace tools
