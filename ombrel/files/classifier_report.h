#pragma once

#include <span>
#include <string>
#include <string_view>

#include <platform/core/output_file.h>

namespace ombrel {

/// The report on unlabelled data: a line for each pattern, then the totals of the classes.
class ClassifierReport {
 public:
  /// Fails with kCannotOpenFile, or with kOverwriteRefused if `path` is the data file itself.
  ClassifierReport(const char* path, const char* dataFile);

  void WriteHead(std::string_view classifier, std::string_view origin, int classes, int features);

  /// `decision` counts from 0; `values` are the pattern's values that the report shows.
  void WritePattern(int decision, std::span<const double> scores, std::span<const double> values);

  /// Writes the totals and puts the file in its place. Fails with kCannotCloseFile.
  void Finish(std::string_view elapsed, std::span<const long> counts);

 private:
  platform::OutputFile file_;
  std::string line_;
  long patterns_ = 0;
};

}  // namespace ombrel
