/*
 * Loads TRN files into a kernel for tests and answers a kernel's questions from a queue. Opening
 * reads the header, selects whole classes and locates them. Estimation opens first, because it
 * then walks the located classes again to fill the data structure. A status other than success
 * becomes an exception that names the path.
 */
#include <stdexcept>

#include <platform/core/numbers.h>
#include <tests/support/test_kernel.h>

namespace test {
namespace {

void Succeed(int status, const std::string& path) {
  if (status != ombrel::kOk) throw std::runtime_error(path + ": status " + std::to_string(status));
}

}  // namespace

void OpenData(kernel& k, TFileInfo& info, const std::string& path) {
  platform::SetText(info.fileName, path);
  Succeed(k.GetFileParams(&info), path);
  ombrel::SelectRanges(info, ombrel::ClassPart::kWhole);
  Succeed(k.LocateClasses(&info, nullptr, ombrel::kPositionsOnly, ombrel::kSilent), path);
}

void EstimateModel(kernel& k, const std::string& path, int mode) {
  OpenData(k, k.dataInfo, path);
  Succeed(k.LocateClasses(&k.dataInfo, &k.dataStructure, mode, ombrel::kSilent), path);
  platform::SetText(k.dataStructure.fileName, "generated");
  k.dataStructure.valid = 1;
}

void TestKernel::scantext(char* buffer) {
  if (answers.empty()) return;
  // The copy returns its length, at most one below the capacity, so the terminator still fits.
  buffer[answers.front().copy(buffer, kScanCapacity - 1)] = '\0';
  answers.pop_front();
}

void TestKernel::scanint(int* value) {
  // Without an answer the value stays. An answer with no leading number also leaves it, but is
  // used up.
  if (answers.empty()) return;
  *value = platform::LeadingInt(answers.front()).value_or(*value);
  answers.pop_front();
}

void TestKernel::SetProcessFlag(int percent) {
  kernel::SetProcessFlag(percent);
  percentages.push_back(percent);
}

}  // namespace test
