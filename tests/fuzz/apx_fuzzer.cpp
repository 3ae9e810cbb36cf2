/*
 * Reads a mixture file, classifies generated data of the same shape with it, then saves it and
 * reads it back.
 */
#include <tests/fuzz/fuzzing.h>

using namespace ombrel;

void fuzzing::TryFile(const std::string& path) {
  kernel k;
  platform::SetText(k.apx.fileName, path);
  const bool read = k.GetApxParams(&k.apx) == kOk;
  Insist(read == (k.apx.valid != 0));
  if (!read) return;

  MakeTestData(k, k.apx.classes, k.apx.features);
  UseMixture(k);
  Insist(k.SaveAPXData(&k.apx, 1) == kOk && k.GetApxParams(&k.apx) == kOk);
}
