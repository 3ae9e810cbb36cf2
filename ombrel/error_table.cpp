/*
 * Turns a status code into the message a user sees. A constant table pairs codes with texts,
 * TextOf searches it, and PrintErrorMessage formats the result into errorText before passing that
 * buffer to printtext. The table is searched by code and not indexed by it, because the codes are
 * not contiguous: they start at -1 and jump from 39 to 150.
 */
#include <ombrel/kernel.h>

using namespace ombrel;

namespace {

struct ErrorText {
  Status status;
  const char* text;
};

// Users search their logs for these texts, so they stay as they are, spelling included.
constexpr ErrorText kErrorTexts[] = {
    {kCancelled, "Process cancelled by user."},
    {kCannotOpenFile, "File cannot be opened."},
    {kCannotCloseFile, "File cannot be closed."},
    {kOutOfMemory, "Memory allocation failure."},
    {kAddressingInsufficient, "16-bit addressing is not sufficient."},
    {kDuplicateKeyword, "Duplicate commands in data-file header."},
    {kMissingKeyword, "Missing commands in data-file header."},
    {kNoFeatureCount, "Unspecified number of features."},
    {kNoClassCount, "Unspecified number of classes."},
    {kNoClassSize, "Unspecified class size."},
    {kUndefinedKeyword, "Undefined command in data-file header."},
    {kEmptyFile, "Empty data file."},
    {kBadData, "Bad data."},
    {kModelMismatch, "Cannot classify data with different No. of classes and/or features."},
    {kUnexpectedCommand, "Unexpected command."},
    {kBadNumber, "Error reading numerical value."},
    {kNumberingExhausted, "Automatic file numbering limit exceeded."},
    {kFileExists, "File just exists."},
    {kWrongIndex, "Wrong index / index ot of range."},
    {kSingleClass, "Single-class data not allowed."},
    {kFeatureCountsDiffer, "Data files have different No. of features."},
    {kClassCountsDiffer, "Data files have different No. of classes."},
    {kClassSizesDiffer, "Data files differ in class sizes."},
    {kSingularMatrix, "Singular matrix."},
    {kBadSubsetSize, "Bad feature subset size."},
    {kBadLevel, "Bad r value in GSFS."},
    {kMixtureMismatch, "APX mixture and data file incompatibility."},
    {kOverwriteRefused, "File overwriting not allowed."},
    {kBadCovariance, "Bad covariance information for use in this criterion."},
    {kBadDelta, "Delta value unusable."},
    {kTooFewFeatures, "Low dimensionality problem."},
    {kBadPlusMinus, "Bad L or R value in Plus-L-Minus-R."},
    {kStringTooLong, "String too long."},
    {kBadInitialSubset, "Oscillating Search initialization error."},
    {kNoPositiveDelta, "All specified delta values are non-positive."},
    {kNotMonotonic, "Nonmonotonicity occured while evaluating criterion value."},
    {kExternalFailed, "Error calling external criterion function."},
    {kTooFewClasses, "At least 2 classes required to compute criterion value."},
    {kNotImplemented, "Method / feature / property not implemented (yet)."},
    {kNoInitialSubset, "Numerical problems - no initial subset could be found."},
    {kInternalIndexError, "Internal index error."},
};

// Returns the first row that matches, so a second row for the same status would never be reached.
// The result points to a string literal: it stays valid after the call and must not be freed.
const char* TextOf(int code) {
  for (const auto& [status, text] : kErrorTexts) {
    if (status == code) return text;
  }
  // Reached by kOk, which has no row, and by stop-flag values such as kFinished (-2), since -1 is
  // the only negative code listed.
  return "Unspecified error.";
}

}  // namespace

void kernel::PrintErrorMessage(int code) {
  // Code 12 becomes "ERROR 12: Bad data." with a line end. The number is printed for unlisted
  // codes too, which is then the only clue to what happened.
  platform::SetText(errorText, platform::Format("ERROR %d: %s\n", code, TextOf(code)));
  printtext(errorText);
}
