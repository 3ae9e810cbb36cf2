#pragma once

#include <ombrel/kernel.h>
#include <platform/core/paths.h>

namespace tools {

/// Writes the labelled TRN file `path` as a pattern file of the SNNS neural-network simulator,
/// beside it and with ".pat" for its ".trn". An existing file of that name is replaced.
void ConvertToSnnsPatterns(kernel& k, const WFilePath& path);

}  // namespace tools
