#pragma once

// The platform's process-wide tables outlive every static destructor: other libraries' statics still find windows,
// free modules and sleep while they are destroyed at exit, in an order that nobody controls.

#include <cstddef>
#include <memory>

namespace Platform
{

/// The one T of the process, made on first use and never destroyed.
template <typename T>
T& Immortal()
{
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const object = std::construct_at(reinterpret_cast<T*>(storage));
    return *object;
}

} // namespace Platform
