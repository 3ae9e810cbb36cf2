#pragma once

#include <array>

#include <kelvarin/tools/files/status_line.h>
#include <ombrel/kernel.h>

namespace tools {

/// How many of a class's `size` patterns go to the first and to the second file. The first gets
/// `ratio` percent, rounded down, but at least one pattern if there is any.
std::array<long, 2> SplitCounts(int size, int ratio);

/// Deals the patterns of every class of `source`, whose header has been read, to two files named
/// after it with "_1" and "_2". `ratio` is from 1 to 99.
void Split(kernel& k, TFileInfo& source, int ratio, const StatusLine& status);

}  // namespace tools
