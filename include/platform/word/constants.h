#pragma once

// The word processor's class, and the values of its enumerations that the module passes.

#include "include/platform/com/guid.h"

#include <cstdint>

namespace Word
{

inline constexpr CLSID kApplicationClass = Com::Guid("4C48574F-0100-4E31-9A6B-3C2F5E0D2000");
inline constexpr const char* kApplicationProgId = "Word.Application";
inline constexpr const char* kApplicationVersionedProgId = "Word.Application.16";

/// The code with which the server refuses a call that a user of the application would see refused.
inline constexpr uint32_t kRefusedCall = 0x800A1066;

// Field types.
inline constexpr int32_t wdFieldEmpty = -1;
inline constexpr int32_t wdFieldMergeField = 59;

// Save options of Close.
inline constexpr int32_t wdSaveChanges = -1;
inline constexpr int32_t wdDoNotSaveChanges = 0;

// File formats of SaveAs.
inline constexpr int32_t wdFormatDocument = 0;
inline constexpr int32_t wdFormatTemplate = 1;

// Mail merge.
inline constexpr int32_t wdNotAMergeDocument = -1;
inline constexpr int32_t wdFormLetters = 0;
inline constexpr int32_t wdSendToNewDocument = 0;

// Movement units.
inline constexpr int32_t wdCharacter = 1;
inline constexpr int32_t wdCell = 12;

inline constexpr int32_t wdNormalView = 1;
inline constexpr int32_t wdOrientLandscape = 1;
inline constexpr int32_t wdOrientPortrait = 0;
inline constexpr int32_t wdWindowStateNormal = 0;
inline constexpr int32_t wdWindowStateMaximize = 1;

} // namespace Word
