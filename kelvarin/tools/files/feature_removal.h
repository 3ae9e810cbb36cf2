#pragma once

#include <kelvarin/tools/files/calculator.h>
#include <kelvarin/tools/files/status_line.h>
#include <platform/core/paths.h>

namespace tools {

/// Refuses unless the current TRN file has the classes and features of the Gaussian model.
void CheckDataMatchModel(const kernel& k);

/// Writes the current TRN file to `target` without the features on which the criterion fails even
/// when they stand alone. Refuses if that is none or all of them. Needs CheckDataMatchModel, and
/// selects the whole classes.
void RemoveUnusableFeatures(kernel& k, const Calculator& calculator, const WFilePath& target,
                            const StatusLine& status);

}  // namespace tools
