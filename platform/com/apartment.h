#pragma once

// Whether COM is started on the calling thread.

namespace Com::Detail
{

bool IsStarted() noexcept;

} // namespace Com::Detail
