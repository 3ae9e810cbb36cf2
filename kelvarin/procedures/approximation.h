#pragma once

#include <kelvarin/procedures/parameter_blocks.h>

class Form1;

/// Runs the approximation dialog and, after OK, the fit or the investigation, and returns when that
/// has ended. Without a TRN file the user is told so.
void LaunchApproximation(Form1& form, ThreadStartAprox& block);
