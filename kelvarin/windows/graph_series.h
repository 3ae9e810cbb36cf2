#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/windows/result_table.h>

/// The rows that have an order in their first cell ("3", or "3:marker:pen:colour"), lowest order
/// first, with their times turned into seconds.
FDXGraph GatherSeries(const ResultTable& table);
