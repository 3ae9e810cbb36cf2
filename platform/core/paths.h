#pragma once

#include <filesystem>
#include <string_view>

using WFilePath = std::filesystem::path;

namespace platform {

/// Whether the file's own name ends in `extension` (point included), in any letter case.
bool HasExtension(const WFilePath& path, std::string_view extension);

/// `path`, with `extension` (point included) added if the file's own name has none.
WFilePath WithDefaultExtension(WFilePath path, std::string_view extension);

/// Whether anything is there, readable or not.
bool Exists(const WFilePath& path);

/// Whether both paths lead to one existing file, by whatever names or links.
bool SameFile(const WFilePath& a, const WFilePath& b);

}  // namespace platform
