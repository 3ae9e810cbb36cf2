#pragma once

#include <kelvarin/procedures/parameter_blocks.h>

class Form1;

// Each runs its classifier's dialog and, after OK, the classification, and returns when that has
// ended. Without a model the user is told so.

void LaunchPseudoBayes(Form1& form, ThreadStartClassify& block);
void LaunchGaussian(Form1& form, ThreadStartClassify& block);

/// Asks for the test file of an investigation. The kernel's `testInfo` is valid afterwards only if
/// the user has chosen one.
void SelectTestData(Form1& form);
