#pragma once

#include <string>
#include <string_view>

#include <ombrel/kernel.h>

namespace fuzzing {

/// Reads the file at `path` and uses what it holds. Each fuzzer defines it.
void TryFile(const std::string& path);

/// Writes a file in the fuzzer's own folder and returns its path.
std::string WriteFile(const char* name, std::string_view content);

/// Aborts, which the fuzzer reports with the input, unless `promise` holds.
void Insist(bool promise);

/// Makes the kernel's test data a located file of the given shape, with two patterns per class.
void MakeTestData(kernel& k, int classes, int features);

/// Evaluates every criterion, runs searches and classifies the test data with the kernel's model.
void UseGaussianModel(kernel& k);

/// Classifies the test data with the kernel's mixture.
void UseMixture(kernel& k);

}  // namespace fuzzing
