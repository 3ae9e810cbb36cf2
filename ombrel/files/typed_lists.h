#pragma once

#include <functional>
#include <string_view>

#include <ombrel/kernel.h>

// Lists of numbers that the user types. Each function hands the items to `take` as they come, and
// fails with kUnexpectedCommand if there is none or one cannot be read.
//
// A scan operation does not tell where its line ends. So after each item that is scanned alone, one
// character is read from the standard input: a line feed, or the end of the input, ends the list.

namespace ombrel {

/// Numbers that are scanned one by one.
void ScanNumbers(kernel& host, const std::function<void(int)>& take);

/// Numbers that are scanned as one text.
void ScanLineOfNumbers(kernel& host, const std::function<void(int)>& take);

/// Pairs, scanned one by one, whose numbers are joined by `link`.
void ScanPairs(kernel& host, std::string_view link, const std::function<void(int, int)>& take);

}  // namespace ombrel
