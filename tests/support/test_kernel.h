#pragma once

#include <deque>
#include <string>
#include <vector>

#include <ombrel/kernel.h>

namespace test {

/// Reads the header of a TRN file and locates its whole classes. Throws if that fails.
void OpenData(kernel& k, TFileInfo& info, const std::string& path);

/// Opens a TRN file as the training data and makes a valid model of it. Throws if that fails.
void EstimateModel(kernel& k, const std::string& path, int mode = ombrel::kClassCovariances);

/// A kernel that records its console and progress, and answers questions from a list.
class TestKernel : public kernel {
 public:
  void printint(int value) override { console += std::to_string(value); }
  void printlong(long value) override { console += std::to_string(value); }
  void printdouble(double value) override { console += platform::Format("%g", value); }
  void printtext(const WString& text) override { console += text; }
  void scantext(char* buffer) override;
  void scanint(int* value) override;
  void SetProcessFlag(int percent) override;

  std::string console;
  std::vector<int> percentages;
  std::deque<std::string> answers;
};

}  // namespace test
