#pragma once

#include <kelvarin/procedures/parameter_blocks.h>

class Form1;

// Each runs its method's dialog and, after OK, the search, and returns when that has ended.

void LaunchSequentialSearch(Form1& form, ThreadStartParams& block);
void LaunchPlusLMinusR(Form1& form, ThreadStartParams& block);
void LaunchFloatingSearch(Form1& form, ThreadStartParams& block);
void LaunchOscillatingSearch(Form1& form, ThreadStartParams& block);
void LaunchOptimalSearch(Form1& form, ThreadStartParams& block);
