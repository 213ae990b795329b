#pragma once

// What the letters need installed before a wizard opens. Each check tells the user what is wrong, and answers true to
// go on.

bool CheckInstalledLHWordTemplate();
