/*
 * Prepares the kernels and data files that the benchmarks share. OpenData fills `dataInfo` from
 * the file's header, selects the whole classes and locates them; EstimateModel builds the model on
 * top of that. A failed step throws, so later steps never run on its results.
 */
#include <fstream>
#include <random>
#include <stdexcept>

#include <bench/workloads.h>

using namespace ombrel;

namespace bench {

void Succeed(int status) {
  if (status != kOk) throw std::runtime_error("status " + std::to_string(status));
}

void OpenData(kernel& k, const std::string& path) {
  platform::SetText(k.dataInfo.fileName, path);
  Succeed(k.GetFileParams(&k.dataInfo));
  SelectRanges(k.dataInfo, ClassPart::kWhole);
  Succeed(k.LocateClasses(&k.dataInfo, nullptr, kPositionsOnly, kSilent));
}

void EstimateModel(kernel& k, const std::string& path) {
  OpenData(k, path);
  Succeed(k.LocateClasses(&k.dataInfo, &k.dataStructure, kClassCovariances, kSilent));
  k.dataStructure.valid = 1;
}

std::string RandomDataFile(int classes, int patternsPerClass, int features) {
  std::string path = platform::Format("random-%d-%d-%d.trn", classes, patternsPerClass, features);
  // The name holds all three parameters, and a file of that name is reused as it is. After a
  // change to the seed or the distributions below, the old files must be deleted.
  if (std::ifstream(path)) return path;

  std::ofstream file(path);
  file << "#datafile\n#features " << features << "\n#classes " << classes;
  for (int c = 0; c < classes; ++c) file << ' ' << patternsPerClass;
  file << "\n#data\n";
  std::mt19937 generator(1);
  for (int c = 0; c < classes; ++c) {
    // Class 0 has mean 0 and deviation 1, class 1 has 0.3 and 1.1.
    std::normal_distribution<double> normal(0.3 * c, 1 + 0.1 * c);
    for (long i = 0; i < long{patternsPerClass} * features; ++i) file << normal(generator) << '\n';
  }
  return path;
}

}  // namespace bench
