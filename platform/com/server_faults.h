#pragma once

// Faults on demand: a registered server that is absent, busy, dead or old, so that tests (and a host option) can
// show how callers cope. Faults are kept by the server's class and apply to the calls of every object whose
// dispatch table names that class. While none is set, calls pay nothing for them.
//
// Calls are counted from 1 for each class from the moment its fault is set; only calls through Invoke count.

#include "include/platform/windows/hresult.h"
#include "include/platform/windows/types.h"

#include <optional>
#include <string>

namespace Com::Faults
{

/// The class is not registered: its ProgIDs and keys can't be found, and activating it answers REGDB_E_CLASSNOTREG.
void MakeAbsent(REFCLSID server);

/// Calls `call` to `call + count - 1` answer `answer` (RPC_E_CALL_REJECTED or RPC_E_SERVERCALL_RETRYLATER); the
/// calls after them are served again.
void MakeBusy(REFCLSID server, unsigned call, HRESULT answer = RPC_E_CALL_REJECTED, unsigned count = 1);

/// Call `call` and every call after it answers `answer` (RPC_S_SERVER_UNAVAILABLE or RPC_E_DISCONNECTED), as a
/// server whose process ended would. New objects of the class stay dead too, until the fault is cleared.
void MakeDead(REFCLSID server, unsigned call, HRESULT answer = RPC_S_SERVER_UNAVAILABLE);

/// The version that the server is to report; what it reports is up to the server, which asks ReportedVersion.
void MakeOld(REFCLSID server, std::string version);
std::optional<std::string> ReportedVersion(REFCLSID server);

/// Removes the class's faults, or all of them.
void Clear(REFCLSID server);
void ClearAll();

/// Whether the class is absent, and whether its calls answer as a dead server's, with what.
bool IsAbsent(REFCLSID server);
bool IsDead(REFCLSID server);
HRESULT DeadAnswer(REFCLSID server);

/// Counts a call to an object of the class and answers the fault for it, or S_OK.
HRESULT BeforeCall(REFCLSID server);

/// Whether any fault is set; the dispatch tables look no further while none is.
bool Armed() noexcept;

} // namespace Com::Faults
