/*
 * Runs a Scorer over a data file and prints the outcome. ClassifyLabelled goes through the
 * selected range of each class, so it knows the true class and counts good and bad decisions;
 * ClassifyUnlabelled reads from the first pattern to the end, counts the decisions per class and
 * can write a report. In both, Describe comes first, Prepare runs once the files are open, and
 * each pattern then goes through Score into logScores, which is reused for the next one.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include <ombrel/files/classifier_report.h>
#include <ombrel/files/pattern_reader.h>
#include <ombrel/gaussian/classification.h>

namespace ombrel {
namespace {

using platform::Format;

/// The first class with the highest score. A score that is no number loses against any other.
int BestClass(std::span<const double> logScores) {
  int best = 0;
  for (int c = 1; c < std::ssize(logScores); ++c) {
    // Comparisons with a NaN are false, so a NaN in first place would otherwise stay. Scores of
    // NaN, -3 and -3 give class 1; if all are NaN, class 0 remains.
    const bool replacesNan = std::isnan(logScores[best]) && !std::isnan(logScores[c]);
    if (logScores[c] > logScores[best] || replacesNan) best = c;
  }
  return best;
}

bool IsCorrect(std::span<const double> logScores, int trueClass, bool tiesFavourTrueClass) {
  // Minus infinity is the logarithm of a zero score. A true class that has it is wrong even if all
  // other classes tie with it.
  if (!std::isfinite(logScores[trueClass])) return false;
  if (std::ranges::any_of(logScores, [](double score) { return std::isnan(score); })) return false;
  const int best = BestClass(logScores);
  // With scores -2 and -2 and true class 1, BestClass gives 0, so the pattern is good only if ties
  // favour the true class.
  return best == trueClass || (tiesFavourTrueClass && logScores[best] == logScores[trueClass]);
}

void PrintHeader(const Protocol& protocol, const Scorer::Traits& traits, const char* opening,
                 const TFileInfo& info, std::time_t start) {
  protocol.Report(Format("%s Classifier :\n", traits.name), opening, info.fileName,
                  "', using structure '", traits.modelFile, "', started on ",
                  platform::CtimeText(start));
}

void ReportPattern(ClassifierReport& report, int decision, std::span<const double> logScores,
                   std::span<const double> pattern, std::span<const int> features) {
  std::vector<double> scores(logScores.size());
  std::ranges::transform(logScores, scores.begin(), [](double x) { return std::exp(x); });
  std::vector<double> values(features.size());
  std::ranges::transform(features, values.begin(), [&](int f) { return pattern[f]; });
  report.WritePattern(decision, scores, values);
}

}  // namespace

void ClassifyLabelled(const Protocol& protocol, const TFileInfo& info, Scorer& scorer,
                      TClassifierResult& result) {
  const std::time_t start = platform::Now();
  const Scorer::Traits traits = scorer.Describe();
  const auto printHeader = [&] { PrintHeader(protocol, traits, "classified file '", info, start); };
  // The constructor of PatternReader fails if the file cannot be opened, so printing the header
  // before or after it decides whether the user sees a header in that case.
  if (!traits.opensBeforeHeader) printHeader();
  PatternReader reader(info);
  if (traits.opensBeforeHeader) printHeader();
  // Cleared only now, so a file that cannot be opened leaves the previous result in place.
  result = {};
  const long total = CountRangePatterns(info);
  Require(total <= INT_MAX, kBadData);
  scorer.Prepare();

  ProgressMeter progress(protocol, total, "\r");
  std::vector<double> logScores(traits.classes);
  for (int c = 0; c < info.classes; ++c) {
    reader.Seek(info.dstart[c].rangePos);
    for (int i = 0; i < info.dstart[c].rangeCount; ++i) {
      progress.Count();
      scorer.Score(reader.Next(), logScores);
      // Class c of the file is compared with class c of the model, so the file must not have more
      // classes than logScores has entries.
      ++(IsCorrect(logScores, c, traits.tiesFavourTrueClass) ? result.good : result.bad);
    }
  }
  protocol.Echo("\r100%\r");
  protocol.SetPercent(100);

  // With 10 bad patterns out of 200, the error is 5 and the success 95.
  const double error = 100.0 * result.bad / static_cast<double>(total);
  result.success = 100 - error;
  platform::SetText(result.elapsed, ElapsedSince(start));
  protocol.Report("Relative error: ", error, "%    Good: ", result.good, "    Bad: ", result.bad,
                  "\n", "Classification Time: ", result.elapsed, "\n");
  protocol.Print("\n");
}

void ClassifyUnlabelled(const Protocol& protocol, const TFileInfo& info, Scorer& scorer,
                        const char* reportFile) {
  const std::time_t start = platform::Now();
  const Scorer::Traits traits = scorer.Describe();
  const auto printHeader = [&] { PrintHeader(protocol, traits, "Classified file '", info, start); };
  if (!traits.opensBeforeHeader) printHeader();
  PatternReader reader(info);
  std::optional<ClassifierReport> report;
  if (reportFile != nullptr) report.emplace(reportFile, info.fileName);
  if (traits.opensBeforeHeader) printHeader();
  scorer.Prepare();
  if (report) {
    report->WriteHead(
        traits.name,
        Format("classified file: '%s', by %s: '%s', on %s", info.fileName, traits.modelKind,
               traits.modelFile, platform::CtimeText(start).c_str()),
        traits.classes, static_cast<int>(scorer.ReportedFeatures().size()));
  }

  std::vector<double> logScores(traits.classes);
  std::vector<long> counts(traits.classes);
  long patterns = 0;
  int decision = 0;
  // An incomplete last pattern ends the loop like the end of the file and is not counted;
  // malformed data fails inside NextIfAny.
  for (auto pattern = reader.NextIfAny(); !pattern.empty(); pattern = reader.NextIfAny()) {
    // Shows the number of patterns already done and the previous decision, counted from 1. The
    // total is not known in advance, so the percentage stays at 0.
    protocol.SetText(Format("Pat. %ld   Last sel. %d", patterns++, decision + 1));
    protocol.SetPercent(0);
    scorer.Score(pattern, logScores);
    decision = BestClass(logScores);
    ++counts[decision];
    if (report) ReportPattern(*report, decision, logScores, pattern, scorer.ReportedFeatures());
  }
  Require(patterns > 0, kBadData);
  protocol.SetPercent(100);

  const std::string elapsed = ElapsedSince(start);
  protocol.Print("Classified: ", patterns, " patterns.\n");
  for (int c = 0; c < traits.classes; ++c) {
    protocol.Print("Class ", c + 1, " got ", counts[c], " patterns.\n");
  }
  protocol.Print("Classification Time: ", elapsed, "\n\n");
  if (report) report->Finish(elapsed, counts);
}

}  // namespace ombrel
