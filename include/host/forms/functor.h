#pragma once

// Callbacks as small values. A functor records a callee and a member function, or a plain function, and the thunk
// through which it is called; it is copied freely and is empty when it records neither.

#include <cstring>
#include <type_traits>
#include <utility>

class CBFunctorBase
{
public:
    explicit operator bool() const { return m_callee != nullptr || m_function != nullptr; }

    /// Two functors are equal when they call the same thing on the same callee: an advisor site recognises the
    /// originator of a change by it.
    friend bool operator==(const CBFunctorBase& left, const CBFunctorBase& right)
    {
        return left.m_callee == right.m_callee && left.m_function == right.m_function &&
               left.m_thunk == right.m_thunk && std::memcmp(left.m_member, right.m_member, kMemberSize) == 0;
    }

protected:
    static constexpr std::size_t kMemberSize = 16;

    CBFunctorBase() = default;

    template <class Member>
    CBFunctorBase(void* callee, Member member, void* thunk) : m_callee(callee), m_thunk(thunk)
    {
        static_assert(sizeof(Member) <= kMemberSize);
        std::memcpy(m_member, &member, sizeof(Member));
    }

    CBFunctorBase(void (*function)(), void* thunk) : m_function(function), m_thunk(thunk) {}

    template <class Member>
    Member RecordedMember() const
    {
        Member member;
        std::memcpy(&member, m_member, sizeof(Member));
        return member;
    }

    void* m_callee = nullptr;
    alignas(8) unsigned char m_member[kMemberSize] = {};
    void (*m_function)() = nullptr;
    void* m_thunk = nullptr;
};
static_assert(sizeof(CBFunctorBase) == 40, "a functor is five 64-bit words");

template <class Signature>
class CBFunctor;

template <class R, class... P>
class CBFunctor<R(P...)> : public CBFunctorBase
{
    using Thunk = R (*)(const CBFunctor&, P...);

public:
    CBFunctor() = default;

    /// Calls `member` on `callee`, which must outlive the functor and its copies.
    template <class Callee, class Member>
    requires std::is_member_function_pointer_v<Member> CBFunctor(Callee& callee, Member member)
        : CBFunctorBase(const_cast<std::remove_const_t<Callee>*>(&callee), member,
                        reinterpret_cast<void*>(&TranslateMember<Callee, Member>))
    {
    }

    CBFunctor(R (*function)(P...))
        : CBFunctorBase(reinterpret_cast<void (*)()>(function), reinterpret_cast<void*>(&Translate))
    {
    }

    /// Calls the recorded function with the call's own arguments. An empty functor must not be called.
    R operator()(P... arguments) const
    {
        return reinterpret_cast<Thunk>(m_thunk)(*this, std::forward<P>(arguments)...);
    }

private:
    static R Translate(const CBFunctor& functor, P... arguments)
    {
        return reinterpret_cast<R (*)(P...)>(functor.m_function)(std::forward<P>(arguments)...);
    }

    template <class Callee, class Member>
    static R TranslateMember(const CBFunctor& functor, P... arguments)
    {
        auto* callee = static_cast<Callee*>(functor.m_callee);
        return (callee->*functor.template RecordedMember<Member>())(std::forward<P>(arguments)...);
    }
};

using CBFunctor0 = CBFunctor<void()>;
template <class P1>
using CBFunctor1 = CBFunctor<void(P1)>;
template <class P1, class P2>
using CBFunctor2 = CBFunctor<void(P1, P2)>;
template <class R>
using CBFunctor0wRet = CBFunctor<R()>;
template <class P1, class R>
using CBFunctor1wRet = CBFunctor<R(P1)>;
template <class P1, class P2, class R>
using CBFunctor2wRet = CBFunctor<R(P1, P2)>;

/// A functor that calls `member` on `callee`: MakeFunctor<CBFunctor0>(dialog, &Dialog::OnChange).
template <class Functor, class Callee, class Member>
Functor MakeFunctor(Callee& callee, Member member)
{
    return Functor(callee, member);
}
