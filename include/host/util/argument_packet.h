#pragma once

// The arguments of a factory's Create, as one object whose run-time type tells how many there are.

namespace Util
{

class ArgumentPacket
{
public:
    virtual ~ArgumentPacket() = default;
};

/// A packet with one argument of type T.
template <class T>
class ArgumentPacket0P : public ArgumentPacket
{
public:
    explicit ArgumentPacket0P(T argument) : m_argument(argument) {}
    T Argument() const { return m_argument; }

private:
    T m_argument;
};

/// The packet that carries no arguments.
template <>
class ArgumentPacket0P<void> : public ArgumentPacket
{
};

} // namespace Util
