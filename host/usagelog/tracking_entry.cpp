// The tracking library registers the factory of its interface when it attaches and unregisters it when it goes.

#include "host/usagelog/usage_logger.h"
#include "include/host/tracking/tracking_functions.h"
#include "include/host/util/deferred_factory.h"
#include "include/host/util/ops.h"
#include "include/host/util/tstring_wide.h"
#include "include/platform/windows/modules.h"

#include <new>

namespace
{

/// The session state is kept only to answer IsEnabled; events go to the trace whether or not it is enabled.
class TrackingFunctions final : public Tracking_FunctionsInterface
{
public:
    void SetUserId(LONG) override {}
    void SetCompanyId(LONGLONG) override {}
    void BeginSession() override {}
    void EndSession() override {}
    void Flush() override {}
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsEnabled() override { return m_enabled; }
    // The logger is a member of this object, so the pointer is good only as long as the object
    // lives.
    IUsageLogger* GetUsageLogger() override { return &m_logger; }
    // Goes back to the starting state, which is enabled, even after SetEnabled(false).
    void Reset() override { m_enabled = true; }
    // A duration is logged as a plain event value: event 7 with 250 milliseconds reads "usage
    // event 7 = 250 (flags 0)".
    void LogDuration(LONG event, LONGLONG milliseconds) override { m_logger.LogEventValue(event, milliseconds, 0); }

private:
    UsageLog::TraceUsageLogger m_logger;
    bool m_enabled = true;
};

class TrackingFactory final : public Util::FactoryRegistrar::BaseFactory
{
public:
    void* Create(Util::ArgumentPacket* packet) const override
    {
        // Only a packet without arguments fits this factory; another kind, or a null packet, makes
        // the cast null.
        if (dynamic_cast<Util::ArgumentPacket0P<void>*>(packet) == nullptr)
            return nullptr;
        // Converted to the interface before it becomes void*, so that the address is the
        // interface's and a caller can cast it back to that type. Null when memory runs out.
        Tracking_FunctionsInterface* functions = new (std::nothrow) TrackingFunctions;
        return functions;
    }
};

// Ties the registration to this object's life. The registrar keeps the factory's address, not a
// copy, so the factory must exist until its key is removed; the destructor's body does that before
// the members go.
class TrackingRegistration
{
public:
    TrackingRegistration() : m_key(MakeTStringFromWide(kTrackingFunctionsKey))
    {
        Util::Ops::Verify(Util::FactoryRegistrar::RegisterFactory(m_key, m_factory), "RegisterFactory (key)");
    }
    ~TrackingRegistration() { Util::FactoryRegistrar::UnRegisterFactory(m_key); }
    TrackingRegistration(const TrackingRegistration&) = delete;
    TrackingRegistration& operator=(const TrackingRegistration&) = delete;

private:
    Util::TString<char> m_key;
    TrackingFactory m_factory;
};

} // namespace

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    // A static local is built at the first attach only; a later attach finds it there and doesn't
    // register again.
    if (reason == DLL_PROCESS_ATTACH)
        static TrackingRegistration registration;
    return TRUE;
}
