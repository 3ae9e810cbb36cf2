/*
 * Writes each input of the fuzzer to a file, hands its path to TryFile and supplies the steps that
 * TryFile is built from. A broken promise aborts the process, which is how a finding shows. The
 * classifying helpers work on k.testInfo, which must have been read and its classes located
 * before, as MakeTestData does for generated data.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include <tests/fuzz/fuzzing.h>

using namespace ombrel;

namespace fuzzing {
namespace {

struct Folder {
  // mkdtemp replaces the X's in place, so path has to hold the template before this body runs,
  // which its initializer ensures.
  Folder() { Insist(mkdtemp(path.data()) != nullptr); }
  ~Folder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "kelvarin-fuzz-XXXXXX";
};

void EvaluateCriteria(kernel& k) {
  std::vector<int> all(k.dataStructure.features);
  std::iota(all.begin(), all.end(), 0);
  for (int criterion = kBhattacharyya; criterion <= kPatrickFisher; ++criterion) {
    double value = 0;
    k.Criterion(value, criterion, nullptr, &k.dataStructure, all.data(), criterion, 0,
                k.dataStructure.features);
    Insist(std::isfinite(value));
  }
}

void Search(kernel& k, int method) {
  TDataStructure& ds = k.dataStructure;
  // Half the features, rounded up: 5 give 3, and 1 still gives 1.
  const int size = (ds.features + 1) / 2;
  const int criterion = ds.globalcov != 0 ? kMahalanobis : kBhattacharyya;
  const int status =
      k.SubsetSearch(&ds, nullptr, &k.resultset, method, 1, criterion, kAverage, 0, size,
                     kConsoleOutput, 0, 0, 2, 1, 1, 1, 1, 1, 0, 0, 1, 4, 1000, 1, 0, 0);
  // A search may decline a model. Only a successful one has a result to check.
  if (status != kOk) return;
  const int* found = k.resultset.featureset;
  // Checking both ends is enough, because the next check demands strictly rising indexes, which
  // also rules out duplicates.
  Insist(k.resultset.size == size && found[0] >= 0 && found[size - 1] < ds.features);
  Insist(std::adjacent_find(found, found + size, std::greater_equal()) == found + size);
}

}  // namespace

std::string WriteFile(const char* name, std::string_view content) {
  // Created at the first call and shared by later ones, so a file of the same name is overwritten.
  static const Folder kFolder;
  std::string path = kFolder.path + "/" + name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

void Insist(bool promise) {
  if (!promise) std::abort();
}

void MakeTestData(kernel& k, int classes, int features) {
  std::string text = platform::Format("#datafile\n#features %d\n#classes %d", features, classes);
  for (int c = 0; c < classes; ++c) text += " 2";
  // Two patterns per class: 2 classes with 3 features need 12 values.
  for (int i = 0; i < 2 * classes * features; ++i) text += "\n" + std::to_string(i * i % 7);
  platform::SetText(k.testInfo.fileName, WriteFile("test.trn", text));
  Insist(k.GetFileParams(&k.testInfo) == kOk);
  SelectRanges(k.testInfo, ClassPart::kWhole);
  Insist(k.LocateClasses(&k.testInfo, nullptr, kPositionsOnly, kSilent) == kOk);
}

void UseGaussianModel(kernel& k) {
  constexpr int kLargestSearched = 8;
  TDataStructure& ds = k.dataStructure;
  // The product is limited to 64, so 16 features with 4 classes are still evaluated, though the
  // searches below are skipped for them.
  if (ds.features * ds.classes <= kLargestSearched * kLargestSearched) EvaluateCriteria(k);
  if (ds.features <= kLargestSearched && ds.classes <= kLargestSearched) {
    for (const int method : {1, 3, 4, 5, 6, 7, 100, 107, 200, 209}) Search(k, method);
  }
  k.ClassifyGaussian(&k.testInfo, &ds, nullptr, 0, &k.classifierResult, kConsoleOutput);
  k.ClassifyGaussianUnknown(&k.testInfo, &ds, "/dev/null", nullptr, 0, kConsoleOutput);
}

void UseMixture(kernel& k) {
  k.ClassifyPseudoBayes(&k.testInfo, &k.apx, &k.classifierResult, kConsoleOutput);
  k.ClassifyPseudoBayesUnknown(&k.testInfo, &k.apx, "/dev/null", kConsoleOutput);
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::TryFile(fuzzing::WriteFile("input", {reinterpret_cast<const char*>(data), size}));
  return 0;
}
