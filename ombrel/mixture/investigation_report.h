#pragma once

#include <string>

#include <ombrel/mixture/investigation.h>
#include <platform/core/output_file.h>

namespace ombrel {

/// The table of an investigation's errors: a row per component count, a column per feature count.
class InvestigationReport {
 public:
  /// Writes the settings and the column heads. Fails with kCannotOpenFile.
  InvestigationReport(const std::string& path, const kernel& host, const Investigation& plan);

  void BeginRow(int components);
  void AddCell(double value);
  void EndRow();
  void AddBestCase(int features, int components, double error);

  /// Puts what has been written in the file's place. Returns a Status.
  int Close();

 private:
  platform::OutputFile file_;
};

}  // namespace ombrel
