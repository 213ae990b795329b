#pragma once

// What the helpers share to call Excel: the typed objects over a held interface, and their trace lines.

#include "include/host/util/ops.h"
#include "include/platform/excel/application.h"

#include <cstdlib>

namespace ExcelAutomation
{

/// The typed object over any of Excel's interface pointers; an empty pointer gives an object whose calls raise
/// E_POINTER.
template <class Wrapper, class Pointer>
Wrapper As(const Pointer& pointer)
{
    return Wrapper(IDispatchPtr(static_cast<IDispatch*>(pointer.GetInterfacePtr())));
}

/// The oldest version of Excel that the module works with.
inline constexpr long kOldestVersion = 8;
/// From this version on, Excel keeps the selection of a copied sheet by itself.
inline constexpr long kSelfSelectingVersion = 15;

/// The leading number of a version text such as "16.0"; 0 when it has none.
inline long VersionNumber(const std::string& version)
{
    return std::atol(version.c_str());
}

/// A failure line of the helpers: level 4, event type 5.
inline Util::Ops::MessageFunctor Failure(const Util::SourceContext& where = {})
{
    return Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where);
}

} // namespace ExcelAutomation
