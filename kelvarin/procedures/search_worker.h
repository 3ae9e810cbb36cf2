#pragma once

#include <kelvarin/procedures/parameter_blocks.h>

class Form1;

/// Searches for each subset size in turn and tabulates the values; for a range of sizes also the
/// times and the evaluations, in the next two rows. Returns the status of the first size that
/// fails. For RunProcedure.
int SubsetSearchThread(Form1& form, const ThreadStartParams& search);
