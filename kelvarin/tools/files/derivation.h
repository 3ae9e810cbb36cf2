#pragma once

#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/status_line.h>
#include <kelvarin/tools/files/trn_writer.h>

namespace tools {

/// The two ends of a tool that derives one file from all of the current TRN file.
struct Derivation {
  /// Selects and locates the whole classes of `source`.
  static void Prepare(kernel& k, TFileInfo& source, const StatusLine& status);

  /// Opens both files, and writes the header.
  Derivation(const TFileInfo& source, const WFilePath& target, const TrnHeader& header,
             const StatusLine& status);

  ombrel::PatternReader reader;
  TrnWriter writer;
};

}  // namespace tools
