#pragma once

// Naming controls and dialogs as a person reads them: "&File:" is "file", "Bro&wse..." is "browse".

#include "host/forms/model/window.h"

#include <optional>
#include <string>

namespace Unattended
{

/// Lower case, without "&", surrounding blanks, a trailing ":" or "...", or a wizard button's arrow.
std::string Fold(const std::string& text);
/// A dialog's or button's name as the answers give it matches a title, a number or words of a text.
bool NameMatches(const std::string& answer, const std::string& shown);
/// By "#id", or by caption or label; the first shown one when several match.
Forms::Object* FindControl(Forms::Window& window, const std::string& name);
std::optional<SHORT> FindTab(Forms::Object& tabs, const std::string& name);
/// Sets an edit's text, a check box (on or off), a radio (on), a pick list's item (its text or #id), or a list's
/// row (the text of one of its cells).
bool SetValue(Forms::Window& window, Forms::Object& control, const std::string& value);

} // namespace Unattended
