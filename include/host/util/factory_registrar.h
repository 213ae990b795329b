#pragma once

// The host's registry of factories by key. A library registers its factories when it is loaded and unregisters
// them before it goes; callers look a factory up by key, and may name the library that registers it, which is then
// loaded on demand.

#include "include/host/util/argument_packet.h"
#include "include/host/util/tstring_fwd.h"

namespace Util
{

class FactoryRegistrar
{
public:
    class BaseFactory
    {
    public:
        virtual ~BaseFactory() = default;
        /// A new object for the packet, owned by the caller, or null when the packet is not one the factory takes.
        virtual void* Create(ArgumentPacket* packet) const = 0;
    };

    /// False when the key is taken already; the first registration stays.
    static bool RegisterFactory(const TString<char>& key, const BaseFactory& factory);
    /// False when nothing is registered under the key.
    static bool UnRegisterFactory(const TString<char>& key);
    /// The factory under the key, or null.
    static const BaseFactory* GetFactory(const TString<char>& key);
    /// The factory under the key; when there is none, the library is loaded by name through the platform (it
    /// registers its factories as it attaches) and asked again. Null when the library is absent or registers none.
    static const BaseFactory* GetFactory(const TString<char>& key, const char* library);
};

/// Asks the factory under the key for a new object of the interface I. Null without a factory or an object.
template <class I>
I* CreateFromFactory(const TString<char>& key, ArgumentPacket& packet)
{
    const FactoryRegistrar::BaseFactory* factory = FactoryRegistrar::GetFactory(key);
    return factory != nullptr ? static_cast<I*>(factory->Create(&packet)) : nullptr;
}

} // namespace Util
