#pragma once

#include <ombrel/records.h>
#include <platform/core/text.h>

/// A document's line in the main window.
WString LabelText(const TFileInfo& info);
WString LabelText(const TDataStructure& ds);
WString LabelText(const TApx& apx);

/// The title of a model that was made from the file `path`. If a title has no room for all of it,
/// the path loses its start, since the file's own name tells the most.
WString TitleNaming(const WString& before, std::string_view path, const WString& after = {});

/// What the console says about a document that has just been opened.
WString LoadedText(const TFileInfo& info);
WString LoadedText(const TDataStructure& ds);
WString LoadedText(const TApx& apx);

/// What it says when `document` has just been saved.
WString SavedText(const WString& document, const WString& path);
