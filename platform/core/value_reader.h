#pragma once

#include <span>

#include <platform/core/input_file.h>

namespace platform {

enum class ValuesRead {
  kAll,
  kTooFew,     ///< the file ended first
  kMalformed,  ///< a word is no number, or the file cannot be read
};

/// Fills `values` from the next words of `file`. A word may have any form that "%lf" reads, but
/// must be a number as a whole. The file is left right behind the last word read.
ValuesRead ReadValues(InputFile& file, std::span<double> values);

}  // namespace platform
