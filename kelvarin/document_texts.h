#pragma once

#include <ombrel/records.h>
#include <platform/core/text.h>

/// A document's line in the main window.
WString LabelText(const TFileInfo& info);
WString LabelText(const TDataStructure& ds);
WString LabelText(const TApx& apx);

/// What the console says about a document that has just been opened.
WString LoadedText(const TFileInfo& info);
WString LoadedText(const TDataStructure& ds);
WString LoadedText(const TApx& apx);

/// What it says when `document` has just been saved.
WString SavedText(const WString& document, const WString& path);
