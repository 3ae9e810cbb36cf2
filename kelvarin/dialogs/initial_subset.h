#pragma once

#include <set>
#include <string_view>

#include <ombrel/kernel.h>

/// The indexes below `features` in a list separated by blanks. Other numbers are passed over; the
/// list ends at the first word that starts with no number.
std::set<int> ReadIndexes(std::string_view text, int features);

/// Makes `indexes` the kernel's `initset`. False if there is no memory for them.
bool ReplaceInitialSubset(kernel& k, const std::set<int>& indexes);
