#pragma once

#include <string_view>

#include <ombrel/gaussian/class_model.h>

namespace ombrel {

/// Runs the user's program with the further argument "-p=<subset>", waits for its end and returns
/// the number that it wrote to class.res in the current directory. The subset is passed as a mask
/// ("0101") or as indexes ("1.3"). Fails with kExternalFailed.
double AskExternalProgram(std::string_view callingSequence, const FeatureChoice& choice,
                          bool passIndexes);

}  // namespace ombrel
