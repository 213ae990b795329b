#pragma once

// The Office-integration messages of message table 1700, shown in the host's warning box.

#include "include/platform/windows/types.h"
#include "src/frame/intgutil/office_apps.h"

inline constexpr SHORT kOfficeMessageTable = 1700;
inline constexpr SHORT kProgressCaptionTable = 1701;
inline constexpr SHORT kFixedWordTable = 1702;

/// The texts of table 1700 that the automation helpers show themselves.
namespace OfficeMessage
{
inline constexpr SHORT kNotInstalled = 1;
inline constexpr SHORT kIncompatibleExcelVersion = 2;
inline constexpr SHORT kExcelBusy = 25;
inline constexpr SHORT kNotEnoughMemory = 35;
inline constexpr SHORT kConnectionFailed = 36;
inline constexpr SHORT kCouldNotOpen = 37;
} // namespace OfficeMessage

/// Text `id` of table 1700.
void MSIntgError(SHORT id);

/// Text `id` of table 1700 with "%1" replaced by the parameter when one is given.
void MSIntgErrorEx(SHORT id, const char* parameter);

/// Text 1 of table 1700, naming the application in both of its places.
void MSOfficeAppNotInstalled(MSIntgAppTag app);
