/*
 * Serves the IDispatch calls of classes whose members are listed in a table. The constructor sorts
 * the members by identifier and builds a second index by name; IdsOfNames searches the latter and
 * Invoke the former. Invoke then picks the member's function for the kind of call, separates the
 * value of a put from the positional arguments and runs the function. What that function throws
 * becomes an HRESULT, with an exception record where there is something to tell.
 */
#include "include/platform/com/dispatch_object.h"
#include "platform/com/server_faults.h"
#include "platform/com/text.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>

namespace Com::Detail
{
namespace
{

// Keeps the upper 16 bits, the severity and facility: 0x80020005 masked gives 0x80020000, while
// 0x80070057 gives 0x80070000.
constexpr HRESULT kDispatchFacilityMask = MakeHResult(0xFFFF0000);
constexpr HRESULT kDispatchFacility = MakeHResult(0x80020000);

char16_t FoldedName(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
}

// Orders a member's name (ASCII) against a caller's name, ignoring case.
int CompareNames(std::string_view member, std::u16string_view name)
{
    // When one name begins with the whole of the other, the shorter comes first: "Item" before
    // "Items".
    const std::size_t common = std::min(member.size(), name.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        const char16_t a = FoldedName(static_cast<unsigned char>(member[i]));
        const char16_t b = FoldedName(name[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return member.size() == name.size() ? 0 : member.size() < name.size() ? -1 : 1;
}

// Goes through the same comparison as a caller's name, because the binary search only works if the
// index was sorted by that very order. Widening byte by byte is enough for ASCII names.
int CompareNames(std::string_view left, std::string_view right)
{
    const std::u16string wide(right.begin(), right.end());
    return CompareNames(left, std::u16string_view(wide));
}

std::u16string Widen(std::string_view text)
{
    return Text::Utf16(text);
}

void Fill(EXCEPINFO* exception, HRESULT code, std::u16string_view description, std::string_view source)
{
    if (!exception)
        return;
    // Old contents are overwritten without being freed, so the record must not own strings on
    // entry. Those set here pass to the caller.
    std::memset(exception, 0, sizeof *exception);
    exception->scode = code;
    const std::u16string wideSource = Widen(source);
    exception->bstrSource = SysAllocStringLen(wideSource.data(), static_cast<UINT>(wideSource.size()));
    if (!description.empty())
        exception->bstrDescription = SysAllocStringLen(description.data(), static_cast<UINT>(description.size()));
}

// Which of the member's functions serves a call of this kind, if any.
MemberThunk Choose(const MemberEntry& member, WORD flags)
{
    // Puts are decided first and have no fallback: a member without a put function yields null,
    // which Invoke answers with DISP_E_MEMBERNOTFOUND.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return member.put;
    // When a caller sets both the method and the property-get flag, a method function wins over a
    // get function.
    if (flags & DISPATCH_METHOD && member.method)
        return member.method;
    if (!(flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)))
        return nullptr;
    // Callers read a property as a method, and call a method with arguments as if they read a property.
    return member.get ? member.get : member.method;
}

// The value of a put: the argument named DISPID_PROPERTYPUT, or the last one when the caller named none.
HRESULT PutValue(DISPPARAMS& parameters, VARIANT*& value)
{
    if (parameters.cArgs == 0)
        return DISP_E_BADPARAMCOUNT;
    if (parameters.cNamedArgs == 0)
    {
        // Arguments are stored in reverse, so the last one written is at index 0.
        value = &parameters.rgvarg[0];
        return S_OK;
    }
    // Names announced without an array are an invalid argument; more than one name is refused, as
    // only the value of a put may be named.
    if (parameters.cNamedArgs != 1 || !parameters.rgdispidNamedArgs)
        return parameters.rgdispidNamedArgs ? DISP_E_NONAMEDARGS : E_INVALIDARG;
    if (parameters.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return DISP_E_NONAMEDARGS;
    value = &parameters.rgvarg[0];
    return S_OK;
}

} // namespace

void ThrowArgumentError(HRESULT result, UINT index)
{
    throw ArgumentError{result, index};
}

const VARIANT& MissingValue() noexcept
{
    return vtMissing;
}

DispatchTableBase::DispatchTableBase(DispatchClass dispatchClass, std::vector<MemberEntry> members)
    : m_class(dispatchClass), m_members(std::move(members))
{
    // The name index stores 16-bit positions, so a larger table could not be addressed by it.
    if (m_members.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::logic_error("too many members in one dispatch table");
    // Sorting serves the binary search in Find and brings equal identifiers next to each other, so
    // comparing neighbours finds every repeat.
    std::sort(m_members.begin(), m_members.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (std::size_t i = 1; i < m_members.size(); ++i)
        if (m_members[i].id == m_members[i - 1].id)
            throw std::logic_error("a dispatch table repeats the identifier of " + std::string(m_members[i].name));
    // The index holds positions in m_members, so it can only be built once that vector has its
    // final order. Moving members afterwards would make the positions point at the wrong names.
    m_byName.resize(m_members.size());
    for (std::size_t i = 0; i < m_members.size(); ++i)
        m_byName[i] = static_cast<std::uint16_t>(i);
    const auto nameOf = [this](std::uint16_t index) { return m_members[index].name; };
    std::sort(m_byName.begin(), m_byName.end(),
              [&](std::uint16_t a, std::uint16_t b) { return CompareNames(m_members[a].name, nameOf(b)) < 0; });
    // Names that differ only in case count as repeats here, even for a class whose names match
    // case.
    for (std::size_t i = 1; i < m_byName.size(); ++i)
        if (CompareNames(m_members[m_byName[i]].name, nameOf(m_byName[i - 1])) == 0)
            throw std::logic_error("a dispatch table repeats the name " + std::string(m_members[m_byName[i]].name));
}

const MemberEntry* DispatchTableBase::Find(DISPID id) const noexcept
{
    const auto found = std::lower_bound(m_members.begin(), m_members.end(), id,
                                        [](const MemberEntry& member, DISPID wanted) { return member.id < wanted; });
    return found != m_members.end() && found->id == id ? &*found : nullptr;
}

HRESULT DispatchTableBase::IdsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const
{
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    if (Faults::Armed() && m_class.server && Faults::IsDead(*m_class.server))
        return Faults::DeadAnswer(*m_class.server);
    // All identifiers start as unknown, so those of further names are already right when only the
    // first is found.
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    if (!names[0])
        return DISP_E_UNKNOWNNAME;
    const std::u16string_view name(names[0]);
    const auto found =
        std::lower_bound(m_byName.begin(), m_byName.end(), name, [this](std::uint16_t index, auto wanted) {
            return CompareNames(m_members[index].name, wanted) < 0;
        });
    // The search stops at the first name not less than the wanted one, which may be a different
    // name or the end.
    if (found == m_byName.end() || CompareNames(m_members[*found].name, name) != 0)
        return DISP_E_UNKNOWNNAME;
    // The search ignores case, so a class with case-sensitive names needs this exact comparison
    // too. One candidate is enough, since the constructor refuses names that differ only in case.
    if (m_class.namesMatchCase && Text::Utf16(m_members[*found].name) != name)
        return DISP_E_UNKNOWNNAME;
    ids[0] = m_members[*found].id;
    // Our members take their arguments by position only, so a further name is never known.
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DispatchTableBase::Invoke(void* object, DISPID id, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                  EXCEPINFO* exception, UINT* argumentError) const
{
    // The fault check comes before the lookup, so a failing server answers with its fault even for
    // an unknown member.
    if (Faults::Armed() && m_class.server)
    {
        const HRESULT fault = Faults::BeforeCall(*m_class.server);
        if (FAILED(fault))
            return fault;
    }
    const MemberEntry* member = Find(id);
    if (!member)
        return DISP_E_MEMBERNOTFOUND;
    const MemberThunk thunk = Choose(*member, flags);
    if (!thunk)
        return DISP_E_MEMBERNOTFOUND;
    // Stands in for a null parameter block, so that the code below can treat it as a call without
    // arguments.
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    DISPPARAMS& given = parameters ? *parameters : none;
    if (given.cArgs > 0 && !given.rgvarg)
        return E_INVALIDARG;
    VARIANT* value = nullptr;
    if (thunk == member->put)
    {
        const HRESULT found = PutValue(given, value);
        if (FAILED(found))
            return found;
    }
    else if (given.cNamedArgs > 0)
        return DISP_E_NONAMEDARGS;
    // The value of a put isn't positional: a put with three arguments has two positional ones and
    // the value.
    const UINT positional = given.cArgs - (value ? 1 : 0);
    // The result is set to empty before the call, so a member that returns nothing leaves a valid
    // VARIANT.
    if (result)
        VariantInit(result);
    // The order of the handlers matters: std::bad_alloc derives from std::exception and would
    // otherwise be answered as an unexpected error with a description.
    try
    {
        thunk(object, CallArguments{&given, positional, value}, result);
        return S_OK;
    }
    catch (const ArgumentError& error)
    {
        if (argumentError)
            *argumentError = error.index;
        return error.result;
    }
    catch (const ArgumentCountError&)
    {
        return DISP_E_BADPARAMCOUNT;
    }
    catch (const _com_error& error)
    {
        BSTR description = error.Description();
        const std::u16string_view text =
            description ? std::u16string_view(description, SysStringLen(description)) : std::u16string_view();
        // A dispatch error without a description, such as DISP_E_TYPEMISMATCH, is returned as it
        // is. Any other error travels in the exception record under DISP_E_EXCEPTION.
        const bool plain = !description && (error.Error() & kDispatchFacilityMask) == kDispatchFacility;
        if (!plain)
            Fill(exception, error.Error(), text, m_class.source);
        // The text is a view into this string, so it can only be freed after Fill has copied it.
        SysFreeString(description);
        return plain ? error.Error() : DISP_E_EXCEPTION;
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (const std::exception& error)
    {
        // A fault of the server itself: the caller learns of it as any other error of the member.
        Fill(exception, E_UNEXPECTED, Widen(error.what()), m_class.source);
        return DISP_E_EXCEPTION;
    }
    catch (...)
    {
        // Nothing but an answer may cross to the caller; this is the one a server that threw gives.
        return RPC_E_SERVERFAULT;
    }
}

} // namespace Com::Detail
