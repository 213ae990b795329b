#pragma once

// Writing an automation object: a class with a table of its members, each with its dispatch identifier, its name
// and the C++ functions that serve it.
//
//     class Range : public Com::DispatchObject<Range, _Range>
//     {
//     public:
//         static const Com::DispatchTable<Range>& Table();
//         _variant_t Value() const;
//         void SetValue(const VARIANT& value);
//         double ColumnWidth() const;
//         void SetColumnWidth(double width);
//         bool Insert(const VARIANT& shift);
//     };
//
//     const Com::DispatchTable<Range>& Range::Table()
//     {
//         static const Com::DispatchTable<Range> table{
//             {"Range", &kApplicationClass},
//             Com::Property<&Range::Value, &Range::SetValue>(6, "Value"),
//             Com::Property<&Range::ColumnWidth, &Range::SetColumnWidth>(242, "ColumnWidth"),
//             Com::Method<&Range::Insert>(252, "Insert"),
//         };
//         return table;
//     }
//
// Invoke finds the member by its identifier and converts each argument to the parameter's type by Automation's
// rules (variant_value.h): "13.71" serves a double, a VT_I2 -1 a bool, a reference its value. Parameters of type
// `const VARIANT&` and `_variant_t` are optional and see the missing-argument value when left out; `std::optional<T>`
// is empty then; `VARIANT*` is a reference that the member may fill, null when left out. Every other parameter is
// required. A setter takes the property's index arguments, if any, and then the value.
//
// Answers: DISP_E_MEMBERNOTFOUND for an unknown identifier or a call of a kind the member doesn't serve (a put of
// a method or of a read-only property, a read of a write-only one; reads and method calls reach either kind, as
// callers use both flags for both),
// DISP_E_BADPARAMCOUNT for too many or too few arguments, DISP_E_PARAMNOTOPTIONAL for a required argument given
// as missing, DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW for one that doesn't convert (each with the argument's
// index in rgvarg), DISP_E_NONAMEDARGS for named arguments other than a put's value. A member raises its error
// with `_com_error`: codes of the dispatch facility (0x8002xxxx) given without a description are answered as
// they are; every other error is answered as DISP_E_EXCEPTION with its code, its text and the class's source in
// EXCEPINFO; anything else that a member throws answers RPC_E_SERVERFAULT. A member that a class doesn't serve
// must not be in its table.
//
// Objects are made with `Com::Make<Range>(...)` and live while they have references. They are used from one
// thread, as the servers' apartment has it.

#include "include/platform/com/variant_value.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Com
{

/// What the objects of a table share: the source named in their errors, the registered class (the server) whose
/// faults on demand apply to their calls (null for objects outside any server), and whether GetIDsOfNames minds
/// the case of a name, as some callback objects do; by default it ignores it.
struct DispatchClass
{
    std::string_view source;
    const CLSID* server = nullptr;
    bool namesMatchCase = false;
};

namespace Detail
{

/// An argument as Invoke passes it to a member: the variant, null when left out, and its index in rgvarg.
struct ArgumentSlot
{
    VARIANT* variant;
    UINT index;
};

/// The arguments of one call.
struct CallArguments
{
    DISPPARAMS* parameters;
    UINT positional;
    VARIANT* value; // the value of a put, else null

    ArgumentSlot At(UINT position) const noexcept
    {
        const UINT index = parameters->cArgs - 1 - position;
        return {position < positional ? &parameters->rgvarg[index] : nullptr, index};
    }
    ArgumentSlot Value() const noexcept { return {value, 0}; }
};

/// An argument that can't serve its parameter.
struct ArgumentError
{
    HRESULT result;
    UINT index;
};

/// A call with a count of arguments that the member doesn't take.
struct ArgumentCountError
{
};

using MemberThunk = void (*)(void* object, const CallArguments& arguments, VARIANT* result);

struct MemberEntry
{
    DISPID id;
    std::string_view name;
    MemberThunk get = nullptr;
    MemberThunk put = nullptr;
    MemberThunk method = nullptr;
};

/// The untyped part of a table: lookup by identifier and by name, and the conversion of errors to answers.
class DispatchTableBase
{
public:
    DispatchTableBase(DispatchClass dispatchClass, std::vector<MemberEntry> members);

    HRESULT IdsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const;
    HRESULT Invoke(void* object, DISPID id, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                   UINT* argumentError) const;

    const DispatchClass& Class() const noexcept { return m_class; }
    const MemberEntry* Find(DISPID id) const noexcept;

private:
    DispatchClass m_class;
    std::vector<MemberEntry> m_members;  // by identifier
    std::vector<std::uint16_t> m_byName; // indexes into m_members, by name ignoring case
};

template <class... T>
struct TypeList
{
    static constexpr std::size_t kSize = sizeof...(T);
};

template <std::size_t I, class List>
struct TypeAt;
template <std::size_t I, class Head, class... Tail>
struct TypeAt<I, TypeList<Head, Tail...>> : TypeAt<I - 1, TypeList<Tail...>>
{
};
template <class Head, class... Tail>
struct TypeAt<0, TypeList<Head, Tail...>>
{
    using Type = Head;
};

template <class Function>
struct MemberTraits;
template <class R, class... P>
struct FunctionTraits
{
    using Result = R;
    using Parameters = TypeList<std::remove_cvref_t<P>...>;
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...)> : FunctionTraits<R, P...>
{
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) const> : FunctionTraits<R, P...>
{
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) noexcept> : FunctionTraits<R, P...>
{
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) const noexcept> : FunctionTraits<R, P...>
{
};

[[noreturn]] void ThrowArgumentError(HRESULT result, UINT index);

/// Reads a required argument of a plain type.
template <class T>
class ArgumentReader
{
public:
    static constexpr bool kOptional = false;

    explicit ArgumentReader(ArgumentSlot slot) : m_value(Read(slot)) {}
    T&& Get() noexcept { return std::move(m_value); }

    static T Read(ArgumentSlot slot)
    {
        if (!slot.variant || IsMissing(*slot.variant))
            ThrowArgumentError(DISP_E_PARAMNOTOPTIONAL, slot.index);
        try
        {
            return ValueAs<T>(*slot.variant);
        }
        catch (const _com_error& error)
        {
            ThrowArgumentError(error.Error(), slot.index);
        }
    }

private:
    T m_value;
};

/// The missing-argument value that an optional VARIANT parameter sees when its argument is left out.
const VARIANT& MissingValue() noexcept;

template <>
class ArgumentReader<VARIANT>
{
public:
    static constexpr bool kOptional = true;

    explicit ArgumentReader(ArgumentSlot slot) noexcept
        : m_value(!slot.variant                                 ? &MissingValue()
                  : slot.variant->vt == (VT_BYREF | VT_VARIANT) ? slot.variant->pvarVal
                                                                : slot.variant)
    {
    }
    const VARIANT& Get() const noexcept { return *m_value; }

private:
    const VARIANT* m_value;
};

template <>
class ArgumentReader<_variant_t>
{
public:
    static constexpr bool kOptional = true;

    explicit ArgumentReader(ArgumentSlot slot)
        : m_value(slot.variant ? ValueAs<_variant_t>(*slot.variant) : _variant_t(vtMissing))
    {
    }
    _variant_t&& Get() noexcept { return std::move(m_value); }

private:
    _variant_t m_value;
};

template <>
class ArgumentReader<VARIANT*>
{
public:
    static constexpr bool kOptional = true;

    explicit ArgumentReader(ArgumentSlot slot) noexcept
        : m_value(slot.variant && slot.variant->vt == (VT_BYREF | VT_VARIANT) ? slot.variant->pvarVal : slot.variant)
    {
    }
    VARIANT* Get() const noexcept { return m_value; }

private:
    VARIANT* m_value;
};

template <class T>
class ArgumentReader<std::optional<T>>
{
public:
    static constexpr bool kOptional = true;

    explicit ArgumentReader(ArgumentSlot slot)
    {
        if (slot.variant && !IsMissing(*slot.variant))
            m_value = ArgumentReader<T>::Read(slot);
    }
    std::optional<T>&& Get() noexcept { return std::move(m_value); }

private:
    std::optional<T> m_value;
};

/// An object argument, borrowed for the call; VT_EMPTY and VT_NULL give null. A parameter of a server's own class
/// takes only objects of that class; any other object is a type mismatch.
template <class Interface>
requires std::is_base_of_v<IUnknown, Interface>
class ArgumentReader<Interface*>
{
public:
    static constexpr bool kOptional = false;

    explicit ArgumentReader(ArgumentSlot slot) : m_value(ArgumentReader<_com_ptr_t<Interface>>::Read(slot))
    {
        if constexpr (!std::is_abstract_v<Interface>)
            if (!m_value && ObjectOf(*slot.variant))
                ThrowArgumentError(DISP_E_TYPEMISMATCH, slot.index);
    }
    Interface* Get() const noexcept { return m_value; }

private:
    _com_ptr_t<Interface> m_value;
};

/// Readers in the order of the parameters, so that the first bad argument is the one reported.
template <class... Readers>
struct ReaderChain;
template <>
struct ReaderChain<>
{
    explicit ReaderChain(const CallArguments&, UINT) noexcept {}
};
template <class Head, class... Tail>
struct ReaderChain<Head, Tail...>
{
    ReaderChain(const CallArguments& arguments, UINT position)
        : head(arguments.At(position)), tail(arguments, position + 1)
    {
    }
    Head head;
    ReaderChain<Tail...> tail;
};

template <std::size_t I, class Chain>
decltype(auto) ReaderAt(Chain& chain)
{
    if constexpr (I == 0)
        return chain.head.Get();
    else
        return ReaderAt<I - 1>(chain.tail);
}

template <class List>
struct Arity;
template <class... P>
struct Arity<TypeList<P...>>
{
    static constexpr std::size_t Required()
    {
        std::size_t required = 0;
        std::size_t position = 0;
        ((++position, required = ArgumentReader<P>::kOptional ? required : position), ...);
        return required;
    }
};

template <class List>
void CheckCount(UINT given)
{
    if (given > List::kSize || given < Arity<List>::Required())
        throw ArgumentCountError{};
}

template <class Result, class Call>
void StoreResult(VARIANT* result, Call&& call)
{
    if constexpr (std::is_void_v<Result>)
        call();
    else
    {
        static_assert(!std::is_pointer_v<std::remove_cvref_t<Result>>,
                      "return objects in a _com_ptr_t and texts in a string, so that ownership is clear");
        auto value = call();
        if (result)
            SetValue(*result, std::move(value));
    }
}

/// A getter or a method: every parameter from the positional arguments.
template <class Object, auto Function>
void CallThunk(void* object, const CallArguments& arguments, VARIANT* result)
{
    using Traits = MemberTraits<decltype(Function)>;
    using Parameters = typename Traits::Parameters;
    CheckCount<Parameters>(arguments.positional);
    [&]<class... P>(TypeList<P...>) {
        ReaderChain<ArgumentReader<P>...> readers(arguments, 0);
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            StoreResult<typename Traits::Result>(result, [&]() -> decltype(auto) {
                return (static_cast<Object*>(object)->*Function)(ReaderAt<I>(readers)...);
            });
        }
        (std::index_sequence_for<P...>{});
    }(Parameters{});
}

template <class List>
struct WithoutLast;
template <class... P>
struct WithoutLast<TypeList<P...>>
{
    template <std::size_t... I>
    static auto Make(std::index_sequence<I...>) -> TypeList<typename TypeAt<I, TypeList<P...>>::Type...>;
    using Type = decltype(Make(std::make_index_sequence<sizeof...(P) - 1>{}));
};

/// A setter: the index parameters from the positional arguments, the last from the put's value.
template <class Object, auto Function>
void PutThunk(void* object, const CallArguments& arguments, VARIANT*)
{
    using Parameters = typename MemberTraits<decltype(Function)>::Parameters;
    static_assert(Parameters::kSize > 0, "a setter takes the value");
    using Indexes = typename WithoutLast<Parameters>::Type;
    using ValueType = typename TypeAt<Parameters::kSize - 1, Parameters>::Type;
    CheckCount<Indexes>(arguments.positional);
    [&]<class... P>(TypeList<P...>) {
        ReaderChain<ArgumentReader<P>...> readers(arguments, 0);
        ArgumentReader<ValueType> value(arguments.Value());
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (static_cast<Object*>(object)->*Function)(ReaderAt<I>(readers)..., value.Get());
        }
        (std::index_sequence_for<P...>{});
    }(Indexes{});
}

} // namespace Detail

template <auto Function>
struct MethodMember
{
    DISPID id;
    std::string_view name;

    template <class Object>
    Detail::MemberEntry Entry() const
    {
        return {id, name, nullptr, nullptr, &Detail::CallThunk<Object, Function>};
    }
};

template <auto Get, auto Put>
struct PropertyMember
{
    DISPID id;
    std::string_view name;

    template <class Object>
    Detail::MemberEntry Entry() const
    {
        // Compared by type, not by value: with the undefined-behaviour sanitizer a member pointer compared with null
        // is no constant expression.
        Detail::MemberEntry entry{id, name};
        if constexpr (!std::is_null_pointer_v<decltype(Get)>)
            entry.get = &Detail::CallThunk<Object, Get>;
        if constexpr (!std::is_null_pointer_v<decltype(Put)>)
            entry.put = &Detail::PutThunk<Object, Put>;
        return entry;
    }
};

/// A method: called with DISPATCH_METHOD (or DISPATCH_PROPERTYGET).
template <auto Function>
constexpr MethodMember<Function> Method(DISPID id, std::string_view name)
{
    return {id, name};
}

/// A read-only property: read with DISPATCH_PROPERTYGET (or as a method, as clients do).
template <auto Get>
constexpr PropertyMember<Get, nullptr> Getter(DISPID id, std::string_view name)
{
    return {id, name};
}

/// A write-only property: set with DISPATCH_PROPERTYPUT or DISPATCH_PROPERTYPUTREF.
template <auto Put>
constexpr PropertyMember<nullptr, Put> Setter(DISPID id, std::string_view name)
{
    return {id, name};
}

/// A property that is read and set.
template <auto Get, auto Put>
constexpr PropertyMember<Get, Put> Property(DISPID id, std::string_view name)
{
    return {id, name};
}

/// The members of a class of dispatch objects. Identifiers and names (ignoring case) must be unique; a table that
/// repeats one raises std::logic_error when it is built.
template <class Object>
class DispatchTable : public Detail::DispatchTableBase
{
public:
    template <class... Members>
    explicit DispatchTable(DispatchClass dispatchClass, const Members&... members)
        : DispatchTableBase(dispatchClass, {members.template Entry<Object>()...})
    {
    }
};

/// The base of an automation object of type `Derived` with the dispatch interface `Interface` (IDispatch or an
/// interface derived from it; `Derived` implements the members that such an interface adds), and the further
/// interfaces `Others` that the class implements itself (IPersistFile, say). It answers QueryInterface for IUnknown,
/// IDispatch, `Interface` and `Others`, and for what QueryOtherInterface gives.
template <class Derived, class Interface = IDispatch, class... Others>
class DispatchObject : public Interface, public Others...
{
    static_assert(std::is_base_of_v<IDispatch, Interface>);

public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IidOf<Interface>())
            *object = static_cast<Interface*>(this);
        else if constexpr (sizeof...(Others) > 0)
            (void)((iid == IidOf<Others>() ? (*object = static_cast<Others*>(this), true) : false) || ...);
        if (!*object)
            *object = QueryOtherInterface(iid);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++m_references; }

    ULONG Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    /// No type information is served.
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info)
            *info = nullptr;
        return DISP_E_BADINDEX;
    }

    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return Derived::Table().IdsOfNames(names, count, ids);
    }

    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                   UINT* argumentError) override
    {
        return Derived::Table().Invoke(static_cast<Derived*>(this), id, flags, parameters, result, exception,
                                       argumentError);
    }

protected:
    DispatchObject() = default;
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;
    virtual ~DispatchObject() = default;

    /// An interface that the object has besides those it derives from (a base of one of them, say), or null.
    virtual void* QueryOtherInterface(REFIID) { return nullptr; }

private:
    // One thread uses an object, so the count needs no atomic operations.
    ULONG m_references = 0;
};

/// A new object held by its first reference.
template <class T, class... Args>
_com_ptr_t<T> Make(Args&&... args)
{
    return _com_ptr_t<T>(new T(std::forward<Args>(args)...));
}

} // namespace Com
