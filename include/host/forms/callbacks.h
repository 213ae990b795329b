#pragma once

// The host's callback values. A functor holds one callee and what to call on it, in five words: the callee, a
// two-word member-function reference, a plain function reference and the thunk through which it is called. It is
// empty when both the callee and the plain function are null. Functors are copied by value; two are equal when
// they call the same thing on the same callee, which is how an advisor site recognises the originator of a change.

#include <cstring>
#include <type_traits>
#include <utility>

template <class R, class... A>
class CBFunctorOf
{
public:
    CBFunctorOf() = default;

    /// Calls `method` on `callee`.
    template <class C, class M>
    static CBFunctorOf Member(C* callee, M method)
    {
        static_assert(std::is_member_function_pointer_v<M> && sizeof(M) <= kMemberSize);
        CBFunctorOf functor;
        functor.m_callee = const_cast<void*>(static_cast<const void*>(callee));
        std::memcpy(functor.m_member, &method, sizeof(M));
        functor.m_thunk = &CallMember<C, M>;
        return functor;
    }

    /// Calls a plain function.
    static CBFunctorOf Function(R (*function)(A...))
    {
        CBFunctorOf functor;
        functor.m_function = reinterpret_cast<void*>(function);
        functor.m_thunk = &CallFunction;
        return functor;
    }

    /// Calls `callee`'s operator(); the callee must outlive the functor.
    template <class C>
    static CBFunctorOf Object(C* callee)
    {
        CBFunctorOf functor;
        functor.m_callee = static_cast<void*>(callee);
        functor.m_thunk = &CallObject<C>;
        return functor;
    }

    explicit operator bool() const { return m_callee != nullptr || m_function != nullptr; }

    R operator()(A... arguments) const { return m_thunk(*this, std::forward<A>(arguments)...); }

    friend bool operator==(const CBFunctorOf& left, const CBFunctorOf& right)
    {
        return left.m_callee == right.m_callee && left.m_function == right.m_function &&
               left.m_thunk == right.m_thunk && std::memcmp(left.m_member, right.m_member, kMemberSize) == 0;
    }

private:
    static constexpr std::size_t kMemberSize = 16;
    using Thunk = R (*)(const CBFunctorOf&, A...);

    template <class C, class M>
    static R CallMember(const CBFunctorOf& functor, A... arguments)
    {
        M method;
        std::memcpy(&method, functor.m_member, sizeof(M));
        return (static_cast<C*>(functor.m_callee)->*method)(std::forward<A>(arguments)...);
    }

    static R CallFunction(const CBFunctorOf& functor, A... arguments)
    {
        return reinterpret_cast<R (*)(A...)>(functor.m_function)(std::forward<A>(arguments)...);
    }

    template <class C>
    static R CallObject(const CBFunctorOf& functor, A... arguments)
    {
        return (*static_cast<C*>(functor.m_callee))(std::forward<A>(arguments)...);
    }

    void* m_callee = nullptr;
    alignas(void*) unsigned char m_member[kMemberSize] = {};
    void* m_function = nullptr;
    Thunk m_thunk = nullptr;
};

using CBFunctor0 = CBFunctorOf<void>;
template <class P>
using CBFunctor1 = CBFunctorOf<void, P>;
template <class R>
using CBFunctor0wRet = CBFunctorOf<R>;
template <class P, class R>
using CBFunctor1wRet = CBFunctorOf<R, P>;
template <class P1, class P2, class R>
using CBFunctor2wRet = CBFunctorOf<R, P1, P2>;

static_assert(sizeof(CBFunctor0) == 5 * sizeof(void*));

/// A functor for a member function: makeFunctor(this, &ImportCenterForm::GetFileName).
template <class F, class C, class M>
F makeFunctor(C* callee, M method)
{
    return F::Member(callee, method);
}
