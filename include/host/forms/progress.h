#pragma once

// Progress: the working window with a bar and Cancel, the progress message shown while the module works, and the
// wait cursor.

#include "include/host/forms/forms.h"

/// Opens the working window for `total` steps, captioned with text `textId` of table `table`.
void DoWorking(HINSTANCE module, LONG total, SHORT table, SHORT textId, SHORT mode);
/// Advances the working window by `steps` (or sets it to `steps` when `absolute`); FALSE once the user cancelled.
BOOL Percent(LONG steps, bool absolute);
void EndWorking();

struct ProgressMsgTag;
/// A message that stays up while the module works: icon, buttons, table, then the title id, a flag, two -1, the
/// text (-2 and a const char*, or an id of the table), and -1.
ProgressMsgTag* ProgressMessage(HINSTANCE module, HWND owner, SHORT icon, SHORT buttons, SHORT table, ...);
void DestroyProgressMessage(ProgressMsgTag* message);

/// Shows the wait cursor while it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
