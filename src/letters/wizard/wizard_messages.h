/*
 * Names the messages by their index in one string table and offers two ways to use them: shown at
 * once as a warning, or returned as text for the caller to place.
 */
#pragma once

// The letters' messages, table 1999, as the wizard shows them.

#include "include/platform/windows/types.h"

#include <string>

namespace LettersMessage
{
inline constexpr SHORT Table = 1999;
// The numbers are positions in the table, so they must change together with it.
inline constexpr SHORT FindingNames = 1;
inline constexpr SHORT NoCustomersFit = 2;
inline constexpr SHORT NoNamesFit = 3;
inline constexpr SHORT SelectAName = 4;
inline constexpr SHORT EnterTemplateName = 5;
inline constexpr SHORT EnterDocumentName = 6;
inline constexpr SHORT SelectATemplate = 7;
inline constexpr SHORT NoSuchDocument = 8;
inline constexpr SHORT Unapplied = 25;
inline constexpr SHORT NewTemplateMade = 35;
inline constexpr SHORT BeginPreparing = 36;
inline constexpr SHORT NewInvoiceTemplateMade = 37;
} // namespace LettersMessage

void WarnLetters(SHORT message);
std::string LettersText(SHORT message);
