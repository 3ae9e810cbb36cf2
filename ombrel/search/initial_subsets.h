#pragma once

#include <ombrel/search/step_engine.h>
#include <ombrel/search/subsets.h>

// Subsets of the target size for the oscillating search to start from. None of these polls.

namespace ombrel {

/// The first features of kernel::initset, sorted. Fails with kBadInitialSubset if it has too few,
/// or one of them is there twice or is no feature of the model.
Subset GivenSubset(const SearchRun& run);

/// The features that are best on their own; of equals, the earlier. Fails with kNoInitialSubset if
/// too few have a value.
Subset IndividuallyBestSubset(const SearchRun& run, StepEngine& steps);

/// The first of a few random subsets that has a value. Fails with kNoInitialSubset if none has.
BestSubset RandomSubset(const SearchRun& run, StepEngine& steps);

}  // namespace ombrel
