#pragma once

#include <string>

#include <ombrel/kernel.h>

namespace bench {

/// Written by peer_times.py: 2 classes of 50,000 patterns with 50 features, 45 MB.
inline const std::string kLargeFile = "large.trn";

inline const std::string kWdbcFile = EXAMPLES_DIR "/wdbc.trn";

/// Throws unless `status` is kOk: the time of a failure means nothing.
void Succeed(int status);

/// Makes a file the kernel's training data, with its whole classes located.
void OpenData(kernel& k, const std::string& path);

/// OpenData, and a valid model with a covariance matrix per class.
void EstimateModel(kernel& k, const std::string& path);

/// Writes a file of normally distributed patterns and returns its path.
std::string RandomDataFile(int classes, int patternsPerClass, int features);

}  // namespace bench
