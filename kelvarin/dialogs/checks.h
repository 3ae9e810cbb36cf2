#pragma once

#include <optional>

#include <kelvarin/dialog_records.h>
#include <ombrel/records.h>

// What the dialogs check at OK. Each function returns the first thing that is wrong, in words for
// the user, or nothing.

using Complaint = std::optional<WString>;

// A method's settings against `record.dimensionality`.
Complaint CheckSequential(const FDXSubsetSearch& record);
Complaint CheckPlusMinus(const FDXSubsetSearch& record);
Complaint CheckFloating(const FDXSubsetSearch& record);
Complaint CheckOscillating(const FDXSubsetSearch& record);
Complaint CheckOptimal(const FDXSubsetSearch& record);

/// Whether there is a model for the criterion, if it needs one.
Complaint CheckModel(const FDXSubsetSearch& record, const TDataStructure& ds);

/// All but the class ranges.
Complaint CheckApproximation(const FDXAprox& record, const TFileInfo& train, const TFileInfo& test);
