#pragma once

// Installs what shows a Word document that the letters hand to the user. With a display, and while a person answers
// the host's windows, letters and envelopes open in the desktop's word processor, and a letter template opens there
// with a window of the host beside it. A run whose windows are answered for the user opens nothing.

namespace DocumentWindow
{

void Install(bool hasDisplay);

} // namespace DocumentWindow
