#pragma once

#include <initializer_list>

#include <kelvarin/procedures/parameter_blocks.h>

/// The short name of a search and its settings in the results table, such as "GSFFS(2)#avg".
WString RowLabel(const ThreadStartParams& search);

/// "(2,1)", or "(2%,1%)" for percentages.
WString Arguments(std::initializer_list<int> values, bool percentages = false);
