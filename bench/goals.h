#pragma once

#include <string>

namespace bench {

/// States that the benchmark `ours` should be `atLeast` times as fast as `yardstick`, which is
/// another benchmark or a figure of peer_times.py. Defined at namespace scope beside its
/// benchmarks.
struct Goal {
  Goal(std::string ours, std::string yardstick, double atLeast);
};

}  // namespace bench
