/*
 * Reads a model file, runs criteria, searches and classifiers on it with generated data, then
 * saves it and reads it back.
 */
#include <tests/fuzz/fuzzing.h>

using namespace ombrel;

void fuzzing::TryFile(const std::string& path) {
  kernel k;
  TDataStructure& ds = k.dataStructure;
  platform::SetText(ds.fileName, path);
  const bool read = k.GetDataStructure(&ds) == kOk;
  Insist(read == (ds.valid != 0));
  if (!read) return;

  MakeTestData(k, ds.classes, ds.features);
  UseGaussianModel(k);
  Insist(k.SaveDataStructure(&ds, 1) == kOk && k.GetDataStructure(&ds) == kOk);
}
