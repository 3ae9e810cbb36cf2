// Finds the ten features that best separate the classes of a TRN file.
//
//   g++ -std=c++20 select_features.cpp -lombrel -o select_features
//   ./select_features wdbc.trn

#include <cstdio>

#include <ombrel/kernel.h>

using namespace ombrel;

/// Override what you want to see; a bare kernel prints nothing.
class ConsoleKernel : public kernel {
 public:
  void printtext(const WString& text) override { std::fputs(text.c_str(), stdout); }
  void printint(int value) override { std::printf("%d", value); }
  void printlong(long value) override { std::printf("%ld", value); }
  void printdouble(double value) override { std::printf("%g", value); }
};

int SelectFeatures(kernel& k, const char* path) {
  platform::SetText(k.dataInfo.fileName, path);
  if (const int status = k.GetFileParams(&k.dataInfo)) return status;

  SelectRanges(k.dataInfo, ClassPart::kWhole);
  TDataStructure& model = k.dataStructure;
  if (const int status = k.LocateClasses(&k.dataInfo, &model, kClassCovariances, kSilent)) {
    return status;
  }
  model.valid = 1;

  k.singleResultOnly = 1;
  return k.FloatSearch(kBhattacharyya, &model, kWeightedSum, /*minimize=*/0, /*info=*/nullptr,
                       &k.resultset, /*d=*/10, /*delta=*/0, /*r=*/1, kSilent);
}

int main(int argc, char** argv) {
  ConsoleKernel k;
  if (const int status = SelectFeatures(k, argc > 1 ? argv[1] : "")) {
    k.PrintErrorMessage(status);
    return 1;
  }
  std::printf("Bhattacharyya distance %g with the features", k.resultset.value);
  for (int i = 0; i < k.resultset.size; ++i) std::printf(" %d", k.resultset.featureset[i]);
  std::printf("\n");
}
