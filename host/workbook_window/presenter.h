#pragma once

// Installs what shows an import template that an automation client made visible: with a display, a window of the
// host over the template's working copy; without one, nobody could ever see it, so it closes as if the user had.

namespace WorkbookWindow
{

void Install(bool hasDisplay);

} // namespace WorkbookWindow
