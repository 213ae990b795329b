// The Word layer's part in the module's life: nothing to set up at the first attach, and any session still open
// ended at the last detach.

#include "src/frame/module_targets.h"
#include "src/letters/word_session.h"

void CreateLHWordSystemClosed() {}

void DestroyLHWordSystemClosed()
{
    ReleaseWordApplication();
}
