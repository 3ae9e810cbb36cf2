/*
 * Answers questions about paths and supplies default extensions. The file-system queries use the
 * error_code overloads, so a failure gives false instead of throwing.
 */
#include <platform/core/paths.h>
#include <platform/core/text.h>

namespace platform {

bool HasExtension(const WFilePath& path, std::string_view extension) {
  return EqualsIgnoringCase(path.extension().native(), extension);
}

WFilePath WithDefaultExtension(WFilePath path, std::string_view extension) {
  // A lone point counts as no extension: "data." becomes "data.txt" for ".txt".
  if (!path.has_extension() || path.extension() == ".") path.replace_extension(extension);
  return path;
}

bool Exists(const WFilePath& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

bool SameFile(const WFilePath& a, const WFilePath& b) {
  std::error_code ignored;
  return std::filesystem::equivalent(a, b, ignored);
}

}  // namespace platform
