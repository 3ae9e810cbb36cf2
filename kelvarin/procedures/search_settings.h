#pragma once

#include <kelvarin/dialog_records.h>
#include <kelvarin/procedures/parameter_blocks.h>

/// How a method's record starts out, and what becomes of it once its dialog has accepted it.
struct SearchSettings {
  /// Both concern only the fields that the method has of its own. `translate` runs after
  /// TranslateShared, and returns the search's name for the progress dialog.
  void (*setDefaults)(FDXSubsetSearch& record);
  WString (*translate)(const FDXSubsetSearch& record, ThreadStartParams& block);
};

extern const SearchSettings kSequentialSettings;
extern const SearchSettings kPlusMinusSettings;
extern const SearchSettings kFloatingSettings;
extern const SearchSettings kOscillatingSettings;
extern const SearchSettings kOptimalSettings;

/// The same for the fields of all methods.
void SetSharedDefaults(FDXSubsetSearch& record, placebo& k);
void TranslateShared(const FDXSubsetSearch& record, ThreadStartParams& block);
