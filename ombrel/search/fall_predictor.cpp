/*
 * Keeps statistics per feature of how far the criterion fell on its removal, and predicts the next
 * fall from them. Learn updates the largest and smallest fall and then, depending on the mode, the
 * expected one, which predictions and the ranking read. After the ranking has been built once,
 * Rerank moves a single feature whose expectation has changed. In the level mode a second table
 * holds averages for each tree level, with the overall average as a fallback.
 */
#include <algorithm>
#include <utility>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/search/fall_predictor.h>
#include <platform/core/memory.h>

namespace ombrel {

FallPredictor::FallPredictor(const PredictionSettings& settings, const SearchRun& run)
    : settings_(settings),
      run_(run),
      falls_(run.Features()),
      ranking_(AllFeatures(run.Features())) {
  // With 10 features and target size 4 there are 6 levels and 60 entries, laid out level by level,
  // so a level must lie between 0 and 5.
  if (settings.mode == kPredictLevelAverage) {
    const int levels = run.Features() - run.TargetSize();
    levelFalls_.resize(platform::CheckedCount<Falls>({levels, run.Features()}));
  }
}

// Replaces whatever was known of the feature. The count becomes 1, so the seed weighs as much as
// one learned fall.
void FallPredictor::Seed(int feature, double fall) { falls_[feature] = {fall, 1, fall, fall}; }

void FallPredictor::Learn(int feature, int level, double fall) {
  Falls& falls = falls_[feature];
  const bool isLargest = falls.count == 0 || fall > falls.largest;
  const bool isSmallest = falls.count == 0 || fall < falls.smallest;
  if (isLargest) falls.largest = fall;
  if (isSmallest) falls.smallest = fall;

  const auto expect = [&](double expected) {
    falls.expected = expected;
    ++falls.count;
  };
  switch (settings_.mode) {
    case kPredictLevelAverage:
      // The level entry and the overall entry both learn, because ExpectedFall uses the overall
      // one while the level has seen too few falls.
      Average(levelFalls_[level * falls_.size() + feature], fall);
      return Average(falls, fall);
    case kPredictAverage:
      return Average(falls, fall);
    case kPredictLast:
      return expect(fall);
    // The count grows only when a new largest fall is set, so in this mode reliability counts such
    // records, not removals. The smallest mode works likewise.
    case kPredictLargest:
      if (isLargest) expect(fall);
      return;
    case kPredictSmallest:
      if (isSmallest) expect(fall);
      return;
    case kPredictMidrange:
      return expect((falls.largest + falls.smallest) * 0.5);
    default:
      return;
  }
}

// Without fatigue this is the plain running mean: one fall of 4 followed by 6 gives (1 * 4 + 6) /
// 2 = 5. Once the count has reached a fatigue of 10, each new fall weighs a tenth, so an
// expectation of 4 and a fall of 6 give 4.2.
void FallPredictor::Average(Falls& falls, double fall) const {
  long share = falls.count + 1;
  if (settings_.fatigue > 0) {
    share = falls.count > 0 && falls.count < settings_.fatigue ? falls.count : settings_.fatigue;
  }
  const auto weight = static_cast<double>(share);
  falls.expected = ((weight - 1) * falls.expected + fall) / weight;
  ++falls.count;
}

double FallPredictor::ExpectedFall(int feature, int level) const {
  if (settings_.mode == kPredictLevelAverage) {
    const Falls& onLevel = levelFalls_[level * falls_.size() + feature];
    if (onLevel.count >= settings_.reliability) return onLevel.expected;
  }
  return falls_[feature].expected;
}

double FallPredictor::FallForBoundTest(int feature, int level) const {
  return settings_.sensitivity *
         (settings_.boundsByLargest ? falls_[feature].largest : ExpectedFall(feature, level));
}

// A selection sort, because the order in which it leaves equals decides the evaluation counts.
void FallPredictor::Rank() {
  const auto expected = [&](int feature) { return falls_[feature].expected; };
  // Expected falls of 1, 1 and 3 for features 0, 1 and 2 leave the order 2, 1, 0: the swap that
  // brings 2 forward puts 0 behind its equal 1.
  for (auto place = ranking_.begin(); place != ranking_.end(); ++place) {
    std::iter_swap(place, std::ranges::max_element(place, ranking_.end(), {}, expected));
  }
}

void FallPredictor::Rerank(int feature) {
  // The comparison relies on the averaging to midrange modes having adjacent codes.
  if (settings_.mode < kPredictAverage || settings_.mode > kPredictMidrange) return;
  const std::size_t rank = std::ranges::find(ranking_, feature) - ranking_.begin();
  // The other features must already be in order. Then at most one of the two loops moves the
  // feature, and it stops at an equal neighbour.
  for (auto at = rank; at + 1 < ranking_.size() && ExpectedAtRank(at) < ExpectedAtRank(at + 1);
       ++at) {
    std::swap(ranking_[at], ranking_[at + 1]);
    ++swapsRight_;
  }
  for (auto at = rank; at > 0 && ExpectedAtRank(at) > ExpectedAtRank(at - 1); --at) {
    std::swap(ranking_[at], ranking_[at - 1]);
    ++swapsLeft_;
  }
}

void FallPredictor::ReportSwaps() const {
  run_.Narrate("Bubbles: right ", swapsRight_, ", left ", swapsLeft_, "\n");
}

void FallPredictor::ReportFalls(bool alwaysLargest) const {
  const auto row = [&](const char* label, auto field) {
    run_.Narrate(label);
    for (const Falls& falls : falls_) run_.Narrate("\t", falls.*field);
    run_.Narrate("\n");
  };
  run_.Narrate("feat_i  :");
  for (int feature = 0; feature < std::ssize(falls_); ++feature) run_.Narrate("\t", feature);
  run_.Narrate("\n");
  row("feat_num:", &Falls::count);
  if (settings_.fatigue > 0) run_.Narrate("Fatigue: ", settings_.fatigue, "\n");

  const int mode = settings_.mode;
  if (mode != kPredictLargest && mode != kPredictSmallest) row("feat_avg:", &Falls::expected);
  if (mode == kPredictLargest || mode == kPredictMidrange || alwaysLargest) {
    row("feat_max:", &Falls::largest);
  }
  if (mode == kPredictSmallest || mode == kPredictMidrange) row("feat_min:", &Falls::smallest);
}

}  // namespace ombrel
