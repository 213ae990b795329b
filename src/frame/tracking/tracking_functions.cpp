/*
 * Forwards the usage-tracking calls to an interface that the proxy looks up by key in the tracking
 * library. Each method asks the proxy anew and can throw when the lookup fails; FindUsageLogger
 * turns that failure into null. One proxy object serves the whole process.
 */
#include "src/frame/tracking/tracking_functions.h"

#include "include/host/util/ops.h"
#include "include/host/util/tstring_wide.h"

#include <memory>

namespace
{

const Util::TString<char> g_trackingFunctionsKey = MakeTStringFromWide(kTrackingFunctionsKey);

} // namespace

// The empty packet asks the provider for an object made without arguments.
Tracking_Functions::Tracking_Functions()
    : m_proxy("Tracking_FunctionsInterface", g_trackingFunctionsKey, kTrackingLibrary,
              std::make_unique<Util::ArgumentPacket0P<void>>())
{
}

void Tracking_Functions::SetUserId(LONG user)
{
    m_proxy.Get()->SetUserId(user);
}

void Tracking_Functions::SetCompanyId(LONGLONG company)
{
    m_proxy.Get()->SetCompanyId(company);
}

void Tracking_Functions::BeginSession()
{
    m_proxy.Get()->BeginSession();
}

void Tracking_Functions::EndSession()
{
    m_proxy.Get()->EndSession();
}

void Tracking_Functions::Flush()
{
    m_proxy.Get()->Flush();
}

void Tracking_Functions::SetEnabled(bool enabled)
{
    m_proxy.Get()->SetEnabled(enabled);
}

bool Tracking_Functions::IsEnabled()
{
    return m_proxy.Get()->IsEnabled();
}

IUsageLogger* Tracking_Functions::GetUsageLogger()
{
    return m_proxy.Get()->GetUsageLogger();
}

void Tracking_Functions::Reset()
{
    m_proxy.Get()->Reset();
}

void Tracking_Functions::LogDuration(LONG event, LONGLONG milliseconds)
{
    m_proxy.Get()->LogDuration(event, milliseconds);
}

Tracking_FunctionsInterface* GetTrackingFunctions()
{
    // C++ guarantees a single construction even when several threads make the first call.
    static Tracking_Functions proxy;
    return &proxy;
}

IUsageLogger* GetUsageLogger()
{
    return GetTrackingFunctions()->GetUsageLogger();
}

IUsageLogger* FindUsageLogger()
{
    // A failed resolution throws a pointer, so the handler names a pointer type; catching by
    // reference would let it through.
    try
    {
        return GetUsageLogger();
    }
    catch (std::exception* failure)
    {
        // Owned before the trace, so the exception is freed even if tracing throws.
        std::unique_ptr<std::exception> owned(failure);
        Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure)("No usage event sent: %s",
                                                                                        owned->what());
        return nullptr;
    }
}
