#pragma once

namespace FormsQt
{

/// Starts Qt's application object on first use.
void EnsureApplication();

} // namespace FormsQt
