#pragma once

// What every business object does the same way: a stored record and a pending copy that the setters change, and a
// Save that checks the user's right and the list's limit before the company file stores the copy.

#include "host/company/company.h"
#include "host/company/sqlite/database.h"
#include "include/host/model/list_element.h"

#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace Host::Model
{

/// A list as the rights and limits know it.
struct ListKind
{
    std::int32_t subject; ///< the permission subject of the list
    const char* title;    ///< "Customers", for messages
    const char* countSql; ///< counts the list's elements
};

extern const ListKind kCustomerList, kVendorList, kItemList, kAccountList;
extern const ListKind kCustomerTypeList, kVendorTypeList, kJobTypeList;

/// Actions of the list permissions.
inline constexpr std::int32_t kAddAction = 1;
inline constexpr std::int32_t kEditAction = 2;

/// The open company file; throws CompanyError without one.
Company& OpenCompany();
/// Failure when the current user may not add to (or edit in) the list, or a new element would overfill it.
Util::Status CheckMaySave(const ListKind& list, bool isNew);
/// Counts a new element in the running bulk session.
void CountNewElement(const ListKind& list);
/// A refusal of the company file as a failed save.
Util::Status Refused(const CompanyError& error);

inline std::string Str(const Brov::Text& text)
{
    return {text.c_str(), text.GetLength()};
}

/// The last level of a full name, and the levels above it.
std::pair<std::string, std::string> SplitLast(const std::string& fullName);

template <class Interface, class Record>
class Element : public Interface
{
public:
    Element(const ListKind& list, Record&& stored, bool nested)
        : m_list(list), m_stored(std::move(stored)), m_nested(nested)
    {
        Restart();
    }
    /// A new element: its stored record is the unset one that `prepare` adjusts, and so is the pending edit, which
    /// is made alike rather than copied.
    template <class Prepare>
    requires std::invocable<Prepare&, Record&> Element(const ListKind& list, bool nested, Prepare&& prepare)
        : m_list(list), m_nested(nested)
    {
        prepare(m_stored);
        Restart();
        prepare(m_pending);
        m_pendingStale = false;
        m_pendingUnchanged = true;
    }

    Util::Status GetId(std::int64_t* id) const override
    {
        if (id != nullptr)
            *id = m_stored.id;
        return {};
    }
    Util::Status SetName(const Brov::Text& name) override
    {
        m_leaf = Str(name);
        return {};
    }
    Util::Status SetParentName(const Brov::Text& parent) override
    {
        if (!m_nested && !parent.IsEmpty())
            return Brov::InvalidValue("This list has no levels: an element can't have a parent.");
        m_parent = Str(parent);
        return {};
    }
    Util::Status SetInactive(bool inactive) override
    {
        if constexpr (requires { m_stored.inactive; })
            Pending().inactive = inactive;
        else if (inactive)
            return Brov::InvalidValue("Elements of this list can't be made inactive.");
        return {};
    }
    Util::Status BeginEdit() override
    {
        Restart();
        return {};
    }
    Util::Status CancelEdit() override
    {
        Restart();
        return {};
    }
    Util::Status Save(std::int32_t) override
    {
        std::string fullName = m_parent.empty() ? m_leaf : m_parent + ":" + m_leaf;
        const bool isNew = (m_pendingStale ? m_stored : m_pending).id == kNewRecord;
        if (Util::Status may = CheckMaySave(m_list, isNew); may.Failed())
            return may;
        // A write that changes only the record's keys works on the pending edit itself and puts the keys back when
        // it fails, so that the edit can be mended and saved again; any other write works on a copy.
        std::optional<Record> copy;
        if (!WritesKeysOnly())
            copy.emplace(m_pendingStale ? m_stored : m_pending);
        Record& record = copy ? *copy : Pending();
        Keys kept = KeysOf(record);
        record.fullName = std::move(fullName);
        try
        {
            Company& company = OpenCompany();
            // Inside a transaction that is open already, a write of one statement needs no savepoint of its own:
            // when the statement fails, the company file undoes it alone and the open transaction goes on.
            std::optional<Sqlite::Transaction> together;
            if (!WritesOneStatement(record, isNew) || !company.Database().InTransaction())
                together.emplace(company.Database());
            Write(company, record, isNew);
            if (together)
                together->Commit();
        }
        catch (const CompanyError& error)
        {
            if (!copy)
                PutBack(record, std::move(kept));
            return Refused(error);
        }
        catch (...)
        {
            if (!copy)
                PutBack(record, std::move(kept));
            throw;
        }
        if (isNew)
            CountNewElement(m_list);
        Util::Status saved;
        if (const LONG warning = NotApplicable(); warning != 0)
            saved.SetLongAttribute("HRESULT", warning);
        m_stored = std::move(record);
        m_pendingUnchanged = false;
        Restart();
        return saved;
    }

protected:
    /// Stores the record (and what a new one brings along, such as an opening balance), inside a transaction that
    /// Save rolls back if this throws.
    virtual void Write(Company& company, Record& record, bool isNew) = 0;
    /// Whether Write stores the record with one statement that changes the file, whatever else it reads.
    virtual bool WritesOneStatement(const Record&, bool) const { return false; }
    /// Whether Write changes no field of the record but its keys: the id, full name, parent and kind.
    virtual bool WritesKeysOnly() const { return false; }
    /// A warning code when a field that was set doesn't apply to the element's type.
    virtual LONG NotApplicable() const { return 0; }
    virtual void OnRestart() {}

    Util::Status SetText(std::string Record::*field, const Brov::Text& text)
    {
        Pending().*field = Str(text);
        return {};
    }

    /// The pending edit. It is copied from the stored record when it is first used after a restart, since most
    /// elements are made, set once and saved, or only looked at.
    Record& Pending()
    {
        Refresh();
        m_pendingUnchanged = false;
        return m_pending;
    }
    const Record& Pending() const
    {
        Refresh();
        return m_pending;
    }

private:
    /// The fields that the company file sets when it stores a record.
    struct Keys
    {
        std::int64_t id;
        std::string fullName;
        std::optional<std::int64_t> parentId;
        std::int32_t kind = 0;
    };

    static Keys KeysOf(const Record& record)
    {
        Keys keys{record.id, record.fullName, std::nullopt};
        if constexpr (requires { record.parentId; })
            keys.parentId = record.parentId;
        if constexpr (requires { record.kind; })
            keys.kind = static_cast<std::int32_t>(record.kind);
        return keys;
    }

    static void PutBack(Record& record, Keys&& keys)
    {
        record.id = keys.id;
        record.fullName = std::move(keys.fullName);
        if constexpr (requires { record.parentId; })
            record.parentId = keys.parentId;
        if constexpr (requires { record.kind; })
            record.kind = static_cast<decltype(record.kind)>(keys.kind);
    }

    void Refresh() const
    {
        if (m_pendingStale)
        {
            m_pending = m_stored;
            m_pendingStale = false;
            m_pendingUnchanged = true;
        }
    }

    void Restart()
    {
        // A pending edit that nothing has changed since it was made from the stored record still holds it.
        if (!m_pendingUnchanged)
            m_pendingStale = true;
        if (m_nested)
            std::tie(m_leaf, m_parent) = SplitLast(m_stored.fullName);
        else
        {
            m_leaf = m_stored.fullName;
            m_parent.clear();
        }
        OnRestart();
    }

    const ListKind& m_list;
    Record m_stored;
    mutable Record m_pending;
    mutable bool m_pendingStale = true;
    mutable bool m_pendingUnchanged = false; ///< the pending edit is fresh and equals the stored record
    bool m_nested;
    std::string m_leaf, m_parent;
};

/// Posts an opening balance: the amount on `account` (for `name`, when given) against Opening Balance Equity.
/// `number` names the journal entry; it must be unique among journal entries.
void PostOpeningBalance(Company& company, const std::string& number, const std::string& account,
                        const std::string& name, Cents debit, std::optional<Date> date);
/// The first account of a type, made under `fallbackName` when there is none.
std::string AccountOfType(Company& company, AccountType type, const char* fallbackName);

/// Keeps only the last four digits of a card number; false for a masked number, which changes nothing.
bool LastFourDigits(const std::string& number, std::string& kept);

} // namespace Host::Model
