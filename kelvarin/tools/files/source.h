#pragma once

#include <ombrel/files/pattern_reader.h>
#include <ombrel/kernel.h>
#include <platform/core/paths.h>

// The TRN files that the tools read. Failures are thrown, as tool_error.h says.

namespace tools {

/// Fails with kBadData if the file has fewer bytes than features, so that memory may be taken for
/// each of them.
void ReadHeader(kernel& k, TFileInfo& source, const WFilePath& path);

/// Reads the header of a valid `source` again: its file may have been replaced, and the old class
/// sizes would divide the new patterns wrongly. If that fails, `source` stays as it is, and the
/// file's fault is reported when it is used.
void RefreshHeader(kernel& k, TFileInfo& source);

/// What the open TRN file must have, unlike a tool's own source.
inline constexpr int kFewestClasses = 2;

/// RefreshHeader for the open TRN file. Fails with kSingleClass if that now has too few classes.
void RefreshTrainingData(kernel& k);

/// Checks all the data and finds the class ranges in them. Sets the stop flag to kRunning first.
void Locate(kernel& k, TFileInfo& source, int flags = ombrel::kSilent);

/// Stands at the first pattern. Refuses with `cannotOpen` if the file has gone.
ombrel::PatternReader OpenSource(const TFileInfo& source, const char* cannotOpen);

enum class Occurrence { kFirst, kLast };

/// Where in `path` the file's own name has ".trn", in any letter case. Refuses a name without it.
std::size_t FindTrnExtension(const WFilePath& path, Occurrence occurrence);

}  // namespace tools
