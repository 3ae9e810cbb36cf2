/*
 * Writes a classification report as text: a head of comment lines, one numbered line for each
 * pattern, and closing totals. The caller sets the order, WriteHead first and Finish last, since
 * each call just adds to the file and Finish commits it.
 */
#include <ombrel/failure.h>
#include <ombrel/files/classifier_report.h>
#include <platform/core/numbers.h>
#include <platform/core/text.h>

namespace ombrel {

using platform::Format;

ClassifierReport::ClassifierReport(const char* path, const char* dataFile) : file_(path) {
  Require(!platform::SameFile(path, dataFile), kOverwriteRefused);
  Require(file_.IsOpen(), kCannotOpenFile);
}

void ClassifierReport::WriteHead(std::string_view classifier, std::string_view origin, int classes,
                                 int features) {
  file_.Write("; " + std::string(classifier) + " classifier report\n; " + std::string(origin));
  file_.Write(Format("; to %d classes using %d features\n\n", classes, features));
}

void ClassifierReport::WritePattern(int decision, std::span<const double> scores,
                                    std::span<const double> values) {
  // The first pattern, with decision 0, starts "1. 1": both numbers are shown counting from 1.
  line_ = std::to_string(++patterns_) + ". " + std::to_string(decision + 1) + "\t(";
  for (const double score : scores) {
    platform::AppendFixed(line_, score);
    line_ += ',';
  }
  // Turns the last comma into the closing bracket, so `scores` needs at least one element; the
  // values below rely on the same trick for their line end.
  line_.back() = ')';
  line_ += '\t';
  for (const double value : values) {
    platform::AppendGeneral(line_, value);
    line_ += ',';
  }
  line_.back() = '\n';
  file_.Write(line_);
}

void ClassifierReport::Finish(std::string_view elapsed, std::span<const long> counts) {
  file_.Write("\n; Classification time " + std::string(elapsed) + "\n");
  int number = 0;
  for (const long count : counts) {
    file_.Write(Format("; Class %d got %ld patterns\n", ++number, count));
  }
  Require(file_.Commit(), kCannotCloseFile);
}

}  // namespace ombrel
