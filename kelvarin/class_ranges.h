#pragma once

#include <optional>
#include <string_view>

#include <ombrel/records.h>
#include <platform/core/text.h>

/// The integer that fills a grid cell. White space around it is allowed, other text is not.
std::optional<int> CellInteger(std::string_view cell);

/// Stores the typed "Begin" and "Count" of class `classIndex` (from 0) in `range`, as far as they
/// can be read. Returns what is wrong with them, for the user, or nothing if they are in order.
std::optional<WString> ReadClassRange(TClassRange& range, int classIndex, std::string_view begin,
                                      std::string_view count);
