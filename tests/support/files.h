#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A fresh folder that is the working directory while the object lives.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  /// The full path of a file in it.
  std::string Path(std::string_view name) const { return path_ / name; }

  /// The names of everything in it, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

/// While it lives, writes fail once a file has `bytes` bytes, as on a full disk, even for root.
class FullDisk {
 public:
  explicit FullDisk(long bytes);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
};

/// While it lives, the process's locale, and that of its children, has a decimal comma.
class DecimalComma {
 public:
  DecimalComma();
  ~DecimalComma();
  DecimalComma(const DecimalComma&) = delete;
  DecimalComma& operator=(const DecimalComma&) = delete;
};

/// The full path of a data set in examples/.
std::string Example(std::string_view name);

/// Returns `path`.
std::string WriteFile(const std::string& path, std::string_view content);
std::string WriteScript(const std::string& path, std::string_view shellCommands);

/// Empty if the file is not there.
std::string ReadFile(const std::string& path);

/// `text` with "<date>" for every ctime text (its line end stays) and "<time>" for every
/// elapsed-time text.
std::string WithoutClocks(const std::string& text);

/// The values of a data set: class, pattern, feature.
using DataSet = std::vector<std::vector<std::vector<double>>>;

/// Reads a well-formed TRN file with a "#data" line, without the help of the code under test.
DataSet ReadDataSet(const std::string& path);

/// Writes a TRN file with all digits, and returns `path`.
std::string WriteDataSet(const std::string& path, const DataSet& data);

/// Multiplies every value.
void Scale(DataSet& data, double factor);

/// Normally distributed, correlated features whose classes differ in mean and covariance.
DataSet RandomDataSet(int classes, int patternsPerClass, int features, unsigned seed);

}  // namespace test
