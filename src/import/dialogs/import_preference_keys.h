#pragma once

// The user's preferences of the import dialogs, besides the duplicate and error handling that the run reads itself.

/// The id of the mapping last chosen for an import.
inline constexpr const char* kImportMappingKey = "IMPORT_MAPPING";
/// What the preview's list shows: 0 all data, 1 only rows with errors.
inline constexpr const char* kPreviewDataFilterKey = "IMPORT_PREVIEW_FILTER";
