#pragma once

#include <ctime>

#include <ombrel/records.h>
#include <platform/core/text.h>

/// A document's line in the main window.
WString LabelText(const TFileInfo& info);
WString LabelText(const TDataStructure& ds);
WString LabelText(const TApx& apx);

/// The title of a model that was made from the file `path`. If a title has no room for all of it,
/// the path loses its start, since the file's own name tells the most.
WString TitleNaming(const WString& before, std::string_view path, const WString& after = {});

/// What the console says about a document that has just been opened by a command given at `given`.
WString LoadedText(const TFileInfo& info, std::time_t given);
WString LoadedText(const TDataStructure& ds, std::time_t given);
WString LoadedText(const TApx& apx, std::time_t given);

/// What it says when `document` has just been saved by a command given at `given`.
WString SavedText(const WString& document, const WString& path, std::time_t given);
