#pragma once

#include <kelvarin/procedures/parameter_blocks.h>

class Form1;

/// Fits one mixture, or investigates many and keeps the best, and returns a status. Whatever the
/// outcome, the main window's label tells which mixture there is afterwards. For RunProcedure.
int AproxThread(Form1& form, const ThreadStartAprox& block);
