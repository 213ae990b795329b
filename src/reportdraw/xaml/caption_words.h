#pragma once

/// Whether a column title or two-titles text is one of the host's standard captions; case is ignored.
bool IsStandardColumnCaption(const char* text);
/// Whether a row title is one of the host's standard captions; case is ignored.
bool IsStandardRowCaption(const char* text);
