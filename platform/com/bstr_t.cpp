/*
 * Implements _bstr_t as a handle to a reference-counted Data that owns one BSTR. Copying a handle
 * only raises the count; assignment and += move the handle to another Data, while Detach and
 * GetBSTR first call Unshared, so other holders keep their text. A handle without Data stands for
 * the empty text and compares equal to a zero-length one. Reading goes through View, which takes
 * the length from the BSTR itself, so embedded NULs count.
 */
#include "include/platform/com/bstr_t.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/variant_t.h"
#include "platform/com/text.h"

#include <algorithm>
#include <atomic>
#include <new>

// One text shared by copies. The narrow form is made when first asked for and dropped when the text changes.
struct _bstr_t::Data
{
    // Starts at one for the handle that creates it.
    std::atomic<ULONG> references{1};
    BSTR text = nullptr;
    mutable std::string narrow;
    mutable bool hasNarrow = false;

    // Takes ownership of the BSTR, which the destructor frees; null is allowed.
    explicit Data(BSTR owned) noexcept : text(owned) {}
    ~Data() { SysFreeString(text); }
};

namespace
{

constexpr unsigned char kFirstNonAscii = 0x80;

BSTR Allocate(std::u16string_view text)
{
    BSTR result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!result)
        throw _com_error(E_OUTOFMEMORY);
    return result;
}

std::u16string_view ViewOf(BSTR text)
{
    return text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view();
}

} // namespace

_bstr_t::_bstr_t(const _bstr_t& other) noexcept : m_data(other.m_data)
{
    // Relaxed order is enough, because `other` already holds a reference that keeps the Data
    // alive.
    if (m_data)
        m_data->references.fetch_add(1, std::memory_order_relaxed);
}

_bstr_t::_bstr_t(_bstr_t&& other) noexcept : m_data(other.m_data)
{
    other.m_data = nullptr;
}

_bstr_t::_bstr_t(const char* text) : _bstr_t(text ? std::string_view(text) : std::string_view()) {}

_bstr_t::_bstr_t(const OLECHAR* text) : _bstr_t(text ? std::u16string_view(text) : std::u16string_view()) {}

_bstr_t::_bstr_t(std::string_view text)
{
    if (text.empty())
        return;
    // A plain ASCII text, as most are, widens unit for unit straight into its BSTR.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < kFirstNonAscii; }))
    {
        // A null source gives a BSTR of the right length with its text still unset; the copy below
        // fills every unit.
        BSTR wide = SysAllocStringLen(nullptr, static_cast<UINT>(text.size()));
        if (!wide)
            throw _com_error(E_OUTOFMEMORY);
        std::copy(text.begin(), text.end(), wide);
        m_data = new Data(wide);
        return;
    }
    const std::u16string wide = Com::Text::Utf16(text);
    m_data = new Data(Allocate(wide));
}

_bstr_t::_bstr_t(std::u16string_view text)
{
    if (!text.empty())
        m_data = new Data(Allocate(text));
}

_bstr_t::_bstr_t(const _variant_t& value)
{
    _variant_t text;
    text.ChangeType(VT_BSTR, &value);
    // The converted text is moved, not copied: Detach empties the variant and Attach takes over
    // the BSTR, so it is freed once.
    Attach(text.Detach().bstrVal);
}

// With `copy` the caller keeps its BSTR and an empty one leaves the handle without Data; otherwise
// the handle becomes the owner and the caller must not free the text.
_bstr_t::_bstr_t(BSTR text, bool copy)
{
    if (copy)
    {
        if (SysStringLen(text) > 0)
            m_data = new Data(Allocate(ViewOf(text)));
    }
    else
        Attach(text);
}

_bstr_t::~_bstr_t()
{
    Release();
}

_bstr_t& _bstr_t::operator=(const _bstr_t& other) noexcept
{
    // Release sets m_data to null, so assigning a handle to itself would lose the text without
    // this test.
    if (this == &other)
        return *this;
    if (other.m_data)
        other.m_data->references.fetch_add(1, std::memory_order_relaxed);
    Release();
    m_data = other.m_data;
    return *this;
}

_bstr_t& _bstr_t::operator=(_bstr_t&& other) noexcept
{
    if (this != &other)
    {
        Release();
        m_data = other.m_data;
        other.m_data = nullptr;
    }
    return *this;
}

_bstr_t& _bstr_t::operator=(const char* text)
{
    return *this = _bstr_t(text);
}

_bstr_t& _bstr_t::operator=(const OLECHAR* text)
{
    return *this = _bstr_t(text);
}

_bstr_t& _bstr_t::operator=(const _variant_t& value)
{
    return *this = _bstr_t(value);
}

_bstr_t& _bstr_t::operator+=(const _bstr_t& other)
{
    // The other text is read before this one changes, so that a text may be added to itself.
    std::u16string joined(View());
    joined += other.View();
    // The joined text gets a Data of its own, so copies of the old text do not change.
    return *this = _bstr_t(std::u16string_view(joined));
}

_bstr_t operator+(const _bstr_t& left, const _bstr_t& right)
{
    _bstr_t result(left);
    result += right;
    return result;
}

_bstr_t operator+(const char* left, const _bstr_t& right)
{
    return _bstr_t(left) + right;
}

_bstr_t operator+(const OLECHAR* left, const _bstr_t& right)
{
    return _bstr_t(left) + right;
}

_bstr_t::operator const OLECHAR*() const noexcept
{
    // Null, not an empty string, when the handle has no Data.
    return m_data ? m_data->text : nullptr;
}

_bstr_t::operator OLECHAR*() const noexcept
{
    return m_data ? m_data->text : nullptr;
}

// The pointer refers to the form stored in the shared Data: repeated calls reuse it, and it ends
// when the text is changed through Unshared or the last handle lets go.
_bstr_t::operator const char*() const
{
    if (!m_data)
        return nullptr;
    if (!m_data->hasNarrow)
    {
        m_data->narrow = Com::Text::Utf8(View());
        m_data->hasNarrow = true;
    }
    return m_data->narrow.c_str();
}

_bstr_t::operator char*() const
{
    // Writing through this pointer alters only the stored narrow form, never the BSTR.
    return const_cast<char*>(static_cast<const char*>(*this));
}

bool _bstr_t::operator!() const noexcept
{
    return length() == 0;
}

bool operator==(const _bstr_t& left, const _bstr_t& right) noexcept
{
    return left.View() == right.View();
}

bool operator==(const _bstr_t& left, const char* right)
{
    return left == _bstr_t(right);
}

bool operator==(const _bstr_t& left, const OLECHAR* right) noexcept
{
    return left.View() == (right ? std::u16string_view(right) : std::u16string_view());
}

std::strong_ordering operator<=>(const _bstr_t& left, const _bstr_t& right) noexcept
{
    // Compares UTF-16 units by value, without regard to language or case: "Z" (0x5A) sorts before
    // "a" (0x61).
    return left.View().compare(right.View()) <=> 0;
}

unsigned int _bstr_t::length() const noexcept
{
    return m_data ? SysStringLen(m_data->text) : 0;
}

// With `copy` the result is a new BSTR that the caller frees; without it the handle's own text is
// lent and must not be freed.
BSTR _bstr_t::copy(bool copy) const
{
    if (!copy)
        return m_data ? m_data->text : nullptr;
    return m_data ? Allocate(View()) : nullptr;
}

void _bstr_t::Assign(BSTR text)
{
    *this = _bstr_t(text, true);
}

void _bstr_t::Attach(BSTR text)
{
    Release();
    if (text)
        m_data = new Data(text);
}

BSTR _bstr_t::Detach()
{
    if (!m_data)
        return nullptr;
    // If the Data is shared, this makes a private copy first, so the BSTR handed out is the
    // caller's alone.
    Data& data = Unshared();
    BSTR text = data.text;
    // Cleared before Release, whose deletion of the Data would otherwise free the text being
    // returned.
    data.text = nullptr;
    Release();
    return text;
}

BSTR& _bstr_t::GetBSTR()
{
    return Unshared().text;
}

BSTR* _bstr_t::GetAddress()
{
    // Lets go of the old text and offers an empty slot, so a function that writes a BSTR through
    // the address overwrites nothing that still needs freeing.
    Release();
    m_data = new Data(nullptr);
    return &m_data->text;
}

std::u16string_view _bstr_t::View() const noexcept
{
    return m_data ? ViewOf(m_data->text) : std::u16string_view();
}

std::string _bstr_t::Narrow() const
{
    return Com::Text::Utf8(View());
}

void _bstr_t::Release() noexcept
{
    // The handle that brings the count from 1 to 0 deletes the Data; acquire-release order makes
    // the other threads' earlier use of it finish first.
    if (m_data && m_data->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete m_data;
    m_data = nullptr;
}

// A text of its own, so that changing it leaves the copies alone. The narrow form is dropped, since the caller
// may change the text through what this answers.
_bstr_t::Data& _bstr_t::Unshared()
{
    if (!m_data)
        m_data = new Data(nullptr);
    else if (m_data->references.load(std::memory_order_acquire) > 1)
    {
        // The copy is made before Release, because View reads the old Data and because a failed
        // allocation then leaves the handle as it was. With two holders, the old Data keeps a
        // count of 1.
        auto* own = new Data(m_data->text ? Allocate(View()) : nullptr);
        Release();
        m_data = own;
    }
    m_data->hasNarrow = false;
    m_data->narrow.clear();
    return *m_data;
}
