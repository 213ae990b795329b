/*
 * Keeps the host's class registrations in one process-wide store and answers from it which factory
 * serves a class, which class opens a file, and what a class key holds. Keys of registrations are
 * not stored: they are worked out from the descriptions at each lookup, and the explicit key edits
 * are laid over them. Registrations are searched newest first, so a later one covers an earlier
 * one until it is revoked. One lock guards the list, the edits and the cookie counter, while file
 * checks and the release of a revoked factory happen outside it.
 */
#include "platform/com/class_store.h"
#include "platform/com/server_faults.h"
#include "platform/com/task_text.h"
#include "platform/com/text.h"
#include "platform/com/unknown_object.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Com
{
namespace
{

// The cookie ties an entry to its ClassRegistration, since positions in the list shift when an
// older entry is erased.
struct Registered
{
    DWORD cookie;
    ClassDescription description;
    IClassFactoryPtr factory;
};

// A key's default value, or the removal of a key and all below it.
struct KeyEdit
{
    // A removal has to be recorded, because a registration may still make the key and would
    // otherwise show through.
    bool removed = false;
    std::string value;
};

// The lock is recursive, so a thread that already holds it can enter the store again without
// blocking itself.
struct Store
{
    std::recursive_mutex lock;
    std::vector<Registered> classes; // oldest first
    // Indexed by the folded path; a lookup with an unfolded key would miss its entry.
    std::map<std::string, KeyEdit> edits;
    // Starts at 1 because cookie 0 marks a ClassRegistration that holds nothing.
    DWORD nextCookie = 1;
};

// Built on first use, so a registration made during static initialization elsewhere finds the
// store ready.
Store& TheStore()
{
    static Store store;
    return store;
}

// Brings a path to the form used for comparing: "Excel.Application\CurVer\" becomes
// "excel.application\curver". Just the ASCII letters are folded; other bytes stay as they are.
std::string Folded(std::string_view key)
{
    std::string folded;
    folded.reserve(key.size());
    for (char c : key)
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c);
    while (!folded.empty() && folded.back() == '\\')
        folded.pop_back();
    return folded;
}

// The keys that a registration makes, with their default values.
std::vector<std::pair<std::string, std::string>> KeysOf(const ClassDescription& description)
{
    const std::string clsid = Text::Utf8(Detail::GuidText(description.clsid));
    std::vector<std::pair<std::string, std::string>> keys;
    if (!description.versionedProgId.empty())
    {
        // The ProgID's own key is listed beside its subkeys, so that a lookup of the bare ProgID
        // finds it too.
        keys.emplace_back(description.versionedProgId, "");
        keys.emplace_back(description.versionedProgId + "\\CLSID", clsid);
    }
    if (!description.progId.empty())
    {
        keys.emplace_back(description.progId, "");
        keys.emplace_back(description.progId + "\\CLSID", clsid);
        if (!description.versionedProgId.empty())
            keys.emplace_back(description.progId + "\\CurVer", description.versionedProgId);
    }
    keys.emplace_back("CLSID", "");
    keys.emplace_back("CLSID\\" + clsid, "");
    // A class without versions names its one ProgID.
    const std::string& progId = description.versionedProgId.empty() ? description.progId : description.versionedProgId;
    if (!progId.empty())
        keys.emplace_back("CLSID\\" + clsid + "\\ProgID", progId);
    if (!description.progId.empty())
        keys.emplace_back("CLSID\\" + clsid + "\\VersionIndependentProgID", description.progId);
    return keys;
}

// Whether an edit removed the key or one above it.
bool IsRemoved(const Store& store, const std::string& key)
{
    // Tries the key and then each shorter path: for "excel.application\curver" the end goes from
    // 24 to 17, which leaves "excel.application", and then to 0. Searching from end - 1 steps over
    // the separator found last.
    for (std::size_t end = key.size(); end > 0;)
    {
        const auto found = store.edits.find(key.substr(0, end));
        if (found != store.edits.end() && found->second.removed)
            return true;
        const std::size_t separator = key.rfind('\\', end - 1);
        end = separator == std::string::npos ? 0 : separator;
    }
    return false;
}

// The value of a key that registrations make, newest registration first; empty when none makes it.
std::optional<std::string> RegisteredValue(const Store& store, const std::string& key)
{
    // Expects a folded key. The search runs key by key, so an older registration still supplies a
    // key that the newer ones don't make.
    for (auto entry = store.classes.rbegin(); entry != store.classes.rend(); ++entry)
    {
        if (Faults::IsAbsent(entry->description.clsid))
            continue;
        for (const auto& [path, value] : KeysOf(entry->description))
            if (Folded(path) == key)
                return value;
    }
    return std::nullopt;
}

// Whether a class opens the file; one whose judgement fails doesn't.
bool Opens(const ClassDescription& candidate, const std::filesystem::path& file)
{
    // A failure here counts as a no, which lets ClassOfFile go on to the next candidate.
    try
    {
        return candidate.opensFile(file);
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// Lets a plain function serve as a class factory. Callers expect an HRESULT, so the exceptions
// caught here are turned into codes.
class FunctionFactory : public Detail::UnknownObject<IClassFactory>
{
public:
    explicit FunctionFactory(std::function<IUnknownPtr()> make) : m_make(std::move(make)) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        // The result is cleared before any later return, so a caller sees null after a failure.
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        try
        {
            // The local pointer holds the new object just for this call. The caller's reference
            // comes from QueryInterface, and an object without the requested interface is let go
            // on return.
            const IUnknownPtr made = m_make();
            return made ? made->QueryInterface(iid, object) : E_OUTOFMEMORY;
        }
        catch (const _com_error& error)
        {
            return error.Error();
        }
        catch (const std::bad_alloc&)
        {
            return E_OUTOFMEMORY;
        }
        catch (const std::exception&)
        {
            // The server failed to start its object, as a program that can't start.
            return CO_E_SERVER_EXEC_FAILURE;
        }
    }

    // Succeeds without keeping a count; a lock doesn't prolong a registration.
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    std::function<IUnknownPtr()> m_make;
};

} // namespace

// The same class may be registered more than once; the entries stand side by side and the newest
// answers first.
ClassRegistration::ClassRegistration(ClassDescription description, IClassFactory* factory)
{
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    m_cookie = store.nextCookie++;
    store.classes.push_back({m_cookie, std::move(description), IClassFactoryPtr(factory)});
}

// The source is left with cookie 0, so its destructor revokes nothing.
ClassRegistration::ClassRegistration(ClassRegistration&& other) noexcept : m_cookie(std::exchange(other.m_cookie, 0)) {}

ClassRegistration& ClassRegistration::operator=(ClassRegistration&& other) noexcept
{
    if (this != &other)
    {
        // Takes over the current registration and revokes it at the end of this block, when the
        // new cookie is already in place.
        ClassRegistration old(std::move(*this));
        m_cookie = std::exchange(other.m_cookie, 0);
    }
    return *this;
}

ClassRegistration::~ClassRegistration()
{
    if (m_cookie == 0)
        return;
    IClassFactoryPtr factory;
    {
        Store& store = TheStore();
        const std::lock_guard guard(store.lock);
        const auto found = std::find_if(store.classes.begin(), store.classes.end(),
                                        [this](const Registered& entry) { return entry.cookie == m_cookie; });
        if (found == store.classes.end())
            return;
        // Moved out before the erase, which would otherwise release the factory while the lock is
        // held.
        factory = std::move(found->factory);
        store.classes.erase(found);
    }
    // The factory goes only now, outside the lock, since its end may revoke other things.
}

IClassFactoryPtr MakeClassFactory(std::function<IUnknownPtr()> make)
{
    return IClassFactoryPtr(new FunctionFactory(std::move(make)));
}

void SetClassKeyValue(std::string_view key, std::string_view value)
{
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    // A key written below a removed one brings the path back, as writing it would make its parents.
    const std::string folded = Folded(key);
    // Visits the parents but not the key itself: for "a\b\c" these are "a" and "a\b". A parent
    // left marked as removed would make IsRemoved hide the value written below.
    for (std::size_t end = folded.find('\\'); end != std::string::npos; end = folded.find('\\', end + 1))
    {
        auto parent = store.edits.find(folded.substr(0, end));
        if (parent != store.edits.end() && parent->second.removed)
            parent->second = KeyEdit{};
    }
    store.edits[folded] = KeyEdit{false, std::string(value)};
}

void RemoveClassKey(std::string_view key)
{
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    const std::string folded = Folded(key);
    // The separator in the prefix keeps neighbours apart: removing "excel.application" leaves the
    // edits of "excel.application.16" alone.
    for (auto edit = store.edits.begin(); edit != store.edits.end();)
        edit = edit->first.starts_with(folded + "\\") ? store.edits.erase(edit) : std::next(edit);
    // The mark outlasts registrations: registering the class again doesn't bring the key back, but
    // SetClassKeyValue on it or below it does.
    store.edits[folded] = KeyEdit{true, {}};
}

namespace ClassStore
{

// Key edits play no part here, so a class whose keys were removed can still be activated by its
// CLSID.
IClassFactoryPtr FactoryOf(REFCLSID clsid)
{
    if (Faults::IsAbsent(clsid))
        return nullptr;
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    for (auto entry = store.classes.rbegin(); entry != store.classes.rend(); ++entry)
        if (entry->description.clsid == clsid)
            return entry->factory;
    return nullptr;
}

std::optional<CLSID> ClassOfFile(const std::filesystem::path& file)
{
    // Copies, since the list may change as soon as the lock is released.
    std::vector<ClassDescription> candidates;
    {
        Store& store = TheStore();
        const std::lock_guard guard(store.lock);
        for (auto entry = store.classes.rbegin(); entry != store.classes.rend(); ++entry)
            if (entry->description.opensFile && !Faults::IsAbsent(entry->description.clsid))
                candidates.push_back(entry->description);
    }
    // The servers read the file without the lock held, since they may take their time.
    for (const ClassDescription& candidate : candidates)
        if (Opens(candidate, file))
            return candidate.clsid;
    return std::nullopt;
}

bool KeyExists(std::string_view key)
{
    const std::string folded = Folded(key);
    // An empty path stands for the root itself.
    if (folded.empty())
        return true;
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    if (IsRemoved(store, folded))
        return false;
    if (store.edits.contains(folded) || RegisteredValue(store, folded))
        return true;
    const std::string below = folded + "\\";
    const auto edit = store.edits.lower_bound(below);
    if (edit != store.edits.end() && edit->first.starts_with(below))
        return true;
    // A registered key below proves this one exists, unless it or a key above it was removed.
    for (const Registered& entry : store.classes)
        if (!Faults::IsAbsent(entry.description.clsid))
            for (const auto& [path, value] : KeysOf(entry.description))
                if (Folded(path).starts_with(below) && !IsRemoved(store, Folded(path)))
                    return true;
    return false;
}

// An edit wins over the registrations. A key that exists just because something lies below it has
// no value here, although KeyExists answers true.
std::optional<std::string> DefaultValue(std::string_view key)
{
    const std::string folded = Folded(key);
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    if (IsRemoved(store, folded))
        return std::nullopt;
    const auto edit = store.edits.find(folded);
    if (edit != store.edits.end())
        return edit->second.value;
    return RegisteredValue(store, folded);
}

} // namespace ClassStore
} // namespace Com
