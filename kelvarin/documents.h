#pragma once

#include <ombrel/records.h>

class Form1;

/// Asks for a TRN, DST or APX file and reads it into the kernel, by its extension.
void OpenDocument(Form1& form);

/// Ask for a file name and save the model. True if the user cancelled or the writing failed; only
/// the model's `saved` flag tells that it has been saved.
bool SaveDST(Form1& form, TDataStructure& ds);
bool SaveAPX(Form1& form, TApx& apx);
