/*
 * Gives the search tests a kernel whose model, external criterion, start subset and calendar clock
 * they control. The Use functions replace the model or criterion, Search() passes a named request
 * to the kernel, and the outcome lands in the kernel's own result set, which ExpectValidResult()
 * values again independently. The clock is global to the process and moves only when it is read,
 * so the constructor resets its step for each test.
 */
#include <algorithm>
#include <ctime>
#include <functional>

#include <tests/search/search_fixture.h>

namespace {

std::time_t calendarTime = 1'000'000'000;
int secondsPerReading = 0;

}  // namespace

// Takes the place of the C library's function, for the shared library too.
extern "C" [[gnu::visibility("default")]] std::time_t time(std::time_t* out) noexcept {
  // Advances before answering, so with a step of 3 two successive readings differ by exactly 3
  // seconds. The time itself is not reset between tests.
  calendarTime += secondsPerReading;
  if (out != nullptr) *out = calendarTime;
  return calendarTime;
}

namespace test {
namespace {

template <class Element>
void Replace(kernel& k, Element*& array, const std::vector<Element>& values) {
  // The old array goes first, as its pointer is overwritten next. The new one comes from the
  // kernel's allocator because a later call hands it to Release() again.
  ombrel::Release(array);
  array = static_cast<Element*>(k.SafeAlloc(std::ssize(values) * sizeof(Element), 0, "", ""));
  std::ranges::copy(values, array);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Request& q) {
  return out << "method " << q.method << ", d " << q.d << ", r " << q.r << ", delta " << q.delta
             << ", generalized " << q.generalized << ", deltas " << q.sequentialDelta << '/'
             << q.floatingDelta << '/' << q.exhaustiveDelta << ", inner " << q.innerDelta
             << ", relative " << q.relativeValues << ", strict " << q.strict << ", init "
             << q.initMode << ", repeats " << q.repeatLimit << ", pred " << q.pred << '/'
             << q.sensitivity << '/' << q.reliability << '/' << q.fatigue << ", minimize "
             << q.minimize;
}

std::vector<int> BranchBoundMethods() {
  return {100, 101, 102, 103, 104, 105, 107, 108, 109, 200, 201, 202, 203, 204, 205, 207, 208, 209};
}

SearchFixture::SearchFixture() { SetSecondsPerClockReading(0); }

void SearchFixture::SetSecondsPerClockReading(int seconds) { secondsPerReading = seconds; }

int SearchFixture::Search(const Request& q) {
  // Cleared here so that checks after a search see its output alone. The result is not cleared,
  // which lets tests detect an unwanted write.
  k.console.clear();
  k.percentages.clear();
  return k.SubsetSearch(&k.dataStructure, &k.testInfo, &result, q.method, q.pred, q.crit,
                        ombrel::kWeightedSum, q.minimize, q.d, q.flags, q.repeatLimit, q.timeLimit,
                        q.r, q.delta, q.generalized, q.sequentialDelta, q.floatingDelta,
                        q.exhaustiveDelta, q.innerDelta, q.relativeValues, q.strict, q.initMode,
                        q.sensitivity, q.reliability, 0, q.fatigue);
}

double SearchFixture::ValueOf(const Subset& subset, const Request& request) {
  double value = 0;
  EXPECT_EQ(k.Criterion(value, request.crit, &k.testInfo, &k.dataStructure, subset.data(),
                        ombrel::kWeightedSum, request.minimize, static_cast<int>(subset.size())),
            ombrel::kOk);
  return value;
}

void SearchFixture::ExpectValidResult(const Request& request) {
  const Subset subset = Result();
  ASSERT_EQ(std::ssize(subset), request.d) << request;
  // The search for a neighbour that is not smaller than its successor finds nothing in a strictly
  // ascending list, so {0, 3, 3} fails. Given that order, checking the first and last members
  // bounds them all.
  EXPECT_TRUE(subset.front() >= 0 && subset.back() < k.dataStructure.features &&
              std::ranges::adjacent_find(subset, std::greater_equal()) == subset.end())
      << request << ": " << testing::PrintToString(subset);
  EXPECT_EQ(result.value, ValueOf(subset, request)) << request;
}

void SearchFixture::UseModel(const DataSet& data, int mode) {
  EstimateModel(k, WriteDataSet("data.trn", data), mode);
}

// Independent features whose means lie w apart, with the variance w / 8: then w^2 / (8 w / 8) = w.
void SearchFixture::UseWeights(const std::vector<double>& weights) {
  const std::size_t n = weights.size();
  std::vector<double> means(2 * n);
  std::vector<double> covariances(2 * n * n);
  for (std::size_t f = 0; f < n; ++f) {
    means[n + f] = weights[f];
    // A weight of 4 gets variance 0.5, and 16 / (8 * 0.5) is 4 again. Weight 0 needs a variance
    // other than zero, or the feature would count as constant; a negative weight is cut to 0 to
    // get just that.
    const double variance = weights[f] == 0 ? 1 : std::max(weights[f], 0.0) / 8;
    // The matrices lie one after the other, n * n numbers per class. For n = 6 and feature 2 the
    // diagonal entries are 14 and 36 + 14 = 50.
    covariances[f * n + f] = covariances[n * n + f * n + f] = variance;
  }
  TDataStructure& ds = k.dataStructure;
  Replace(k, ds.mean, means);
  Replace(k, ds.cov, covariances);
  Replace(k, ds.Pw, {0.5, 0.5});
  ds.features = static_cast<int>(n);
  ds.classes = 2;
  ds.globalcov = 0;
  ds.valid = 1;
  platform::SetText(ds.fileName, "weights");
}

void SearchFixture::UseScript(int features, const std::string& commands) {
  // Strips the prefix from the first argument to get the mask. The braces collect the output of
  // all commands in class.res, and the line break before the closing one ends the last command.
  const std::string script = "mask=${1#-p=}\n{ " + commands + "\n} > class.res";
  platform::SetText(k.testInfo.fileName, WriteScript(folder.Path("criterion"), script));
  k.dataStructure.features = features;
}

void SearchFixture::SetInitialSubset(const Subset& subset) {
  // Stored unchecked, since some tests need the kernel to meet a malformed subset.
  Replace(k, k.initset.featureset, subset);
  k.initset.size = static_cast<int>(subset.size());
}

}  // namespace test
