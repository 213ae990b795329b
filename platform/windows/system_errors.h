#pragma once

// Turns what the operating system reports into the system's error codes.

#include "include/platform/windows/types.h"

namespace Platform
{

/// The error code for an errno value of a file call.
DWORD ErrorFromErrno(int error);

/// Sets the last error from errno and answers `failure`, so that a call can end with `return FailWithErrno(FALSE)`.
template <typename T>
T FailWithErrno(T failure);

/// Sets the last error and answers `failure`.
template <typename T>
T Fail(DWORD error, T failure);

} // namespace Platform

#include "include/platform/windows/errors.h"

#include <cerrno>

namespace Platform
{

template <typename T>
T FailWithErrno(T failure)
{
    SetLastError(ErrorFromErrno(errno));
    return failure;
}

template <typename T>
T Fail(DWORD error, T failure)
{
    SetLastError(error);
    return failure;
}

} // namespace Platform
