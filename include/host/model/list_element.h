#pragma once

// The host's business objects: every list element that a program writes goes through one of them. An object is
// opened by full name or made new, changed by its setters in a pending edit, and committed by Save, which checks
// the current user's rights and the list's limit. Saves join the transaction that TransactionManager holds open.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"

#include <cstdint>
#include <memory>

namespace Brov
{

using Text = Util::TString<char>;

/// The id that asks Create for a new element.
inline constexpr std::int64_t kNewElementId = 0x7FFFFFFE;

/// Codes carried as the "HRESULT" attribute of a failed save, and as warnings of a successful one.
inline constexpr LONG kNoListPermission = static_cast<LONG>(0x80040507);
inline constexpr LONG kNoFieldPermission = static_cast<LONG>(0x80040743);
inline constexpr LONG kNoFeaturePermission = static_cast<LONG>(0x80040817);
inline constexpr LONG kListFull = static_cast<LONG>(0x8004080A);
/// A field was refused by the company file (an unknown reference, a name in use, a missing parent).
inline constexpr LONG kSaveRefused = static_cast<LONG>(0x80040800);
/// A field was checked and refused by a validator or setter.
inline constexpr LONG kInvalidValue = static_cast<LONG>(0x80040801);
/// A setter or Save called out of order.
inline constexpr LONG kNotEditing = static_cast<LONG>(0x80040802);
/// Warnings of a successful save: fields that don't apply to the account's or item's type were left out.
inline constexpr LONG kAccountFieldNotApplicable = 0x40A0A;
inline constexpr LONG kItemFieldNotApplicable = 0x40C01;

class EDLConfirm
{
public:
    void SetDefaultNoTaxIDOn1099Vendor(std::int32_t answer) { m_noTaxId1099 = answer; }
    std::int32_t DefaultNoTaxIDOn1099Vendor() const { return m_noTaxId1099; }

private:
    std::int32_t m_noTaxId1099 = 0;
};

class EDLBaseListElement
{
public:
    virtual ~EDLBaseListElement() = default;
    EDLBaseListElement(const EDLBaseListElement&) = delete;
    EDLBaseListElement& operator=(const EDLBaseListElement&) = delete;

    /// The stored element's record id; 0 before its first save.
    virtual Util::Status GetId(std::int64_t* id) const = 0;
    virtual Util::Status SetName(const Text& name) = 0;
    virtual Util::Status SetParentName(const Text& parent) = 0;
    virtual Util::Status SetInactive(bool inactive) = 0;
    /// Starts a pending edit of the stored values; setters change it.
    virtual Util::Status BeginEdit() = 0;
    /// Drops the pending edit: the object holds the stored values again.
    virtual Util::Status CancelEdit() = 0;
    /// Commits the pending values inside the open transaction. A new element needs no BeginEdit.
    virtual Util::Status Save(std::int32_t flags) = 0;

    /// Brackets many saves; the list limits are counted once per session.
    static Util::Status BeginBulkSession();
    static Util::Status EndBulkSession();

    /// One level of a name: not empty, no ':', not too long.
    static Util::Status ValidateName(Text* corrected, const Text& name);
    /// A name with its levels, "Parent:Child": no empty level, none too long.
    static Util::Status ValidateFullyQualifiedName(Text* corrected, const Text& name);

protected:
    EDLBaseListElement() = default;
};

/// The status of a check that a value failed, with the validator's text.
Util::Status InvalidValue(const char* text);

} // namespace Brov
