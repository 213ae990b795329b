#pragma once

// Factories that a library registers for objects it makes on demand, and the proxy through which a caller reaches
// an interface whose factory lives in a library that may not be loaded yet.

#include "include/host/util/argument_packet.h"
#include "include/host/util/factory_registrar.h"
#include "include/host/util/tstring.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Util
{

/// The base of a registration object for factories of T. Its provider is what the registrar holds.
template <class T>
class BasicDeferredFactory
{
public:
    class ProviderFactory : public FactoryRegistrar::BaseFactory
    {
    };

    virtual ~BasicDeferredFactory() = default;
};

/// Reaches the interface I through the factory registered under a key by a library loaded by name. The interface
/// is resolved on first use and owned from then on; a failed resolution throws a pointer to a new std::exception,
/// which the caller owns, and leaves the proxy unresolved so that the next use tries again.
template <class I, template <class> class F>
class BasicProxyWithDeferredFactory
{
public:
    /// `name` is the interface's name, with which the failures begin.
    BasicProxyWithDeferredFactory(const char* name, const TString<char>& key, const char* library,
                                  std::unique_ptr<ArgumentPacket> packet)
        : m_name(name), m_key(key), m_library(library), m_packet(std::move(packet))
    {
    }

    I* Get()
    {
        if (m_resolved)
            return m_resolved.get();
        if (!m_packet)
            throw Failure(" -- Invalid Initialization Argument Packet");
        m_resolved.reset(Resolve(m_key, *m_packet));
        return m_resolved.get();
    }

private:
    std::exception* Failure(const char* what) const { return new std::runtime_error(std::string(m_name) + what); }

    I* Resolve(const TString<char>& key, ArgumentPacket& packet) const
    {
        const FactoryRegistrar::BaseFactory* factory = FactoryRegistrar::GetFactory(key, m_library);
        if (factory == nullptr)
            throw Failure(" -- Internal Factory Error");
        auto* resolved = static_cast<I*>(factory->Create(&packet));
        if (resolved == nullptr)
            throw Failure(" -- Invalid output from client Factory method");
        return resolved;
    }

    const char* m_name;
    TString<char> m_key;
    const char* m_library;
    std::unique_ptr<ArgumentPacket> m_packet;
    std::unique_ptr<I> m_resolved;
};

} // namespace Util
