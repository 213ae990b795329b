/*
 * Turns a module's resource texts into layouts, with one process-wide store for registered texts
 * and parsed forms. The loaders choose a type and a parser; Load fetches the text through
 * FindResourceText, parses it and traces a missing or unreadable one. Parsed forms are kept in the
 * store, while pick lists, column sets and wizards are parsed again at each call.
 */
#include "host/forms/model/resources.h"

#include "include/host/util/trace.h"
#include "include/platform/windows/resources.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Forms
{

namespace
{

using Key = std::tuple<HINSTANCE, WORD, WORD>;

struct Store
{
    std::map<Key, std::string> registered;
    // Owns the layouts whose bare pointers LoadForm hands out, so erasing an entry ends those
    // pointers too.
    std::map<Key, std::unique_ptr<FormLayout>> forms;
};

Store& TheStore()
{
    static Store store;
    return store;
}

void TraceBad(WORD type, WORD id, const std::string& why)
{
    Util::Trace(Util::TraceLevel::Failure, Util::TraceEvent::Failure,
                "form resource " + std::to_string(type) + "/" + std::to_string(id) + ": " + why);
}

// The caller names T, since it can't be deduced from the arguments. Only a ResourceError becomes
// an empty result; other exceptions pass through.
template <class T, class Parse>
std::optional<T> Load(HINSTANCE module, WORD type, WORD id, Parse parse)
{
    std::optional<std::string> text = FindResourceText(module, type, id);
    if (!text)
    {
        TraceBad(type, id, "missing");
        return std::nullopt;
    }
    try
    {
        return parse(*text);
    }
    catch (const ResourceError& error)
    {
        TraceBad(type, id, error.what());
        return std::nullopt;
    }
}

/// A resource that the build compiled into the module's resource directory.
std::optional<std::string> CompiledResource(HINSTANCE module, WORD type, WORD id)
{
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(type));
    if (found == nullptr)
        return std::nullopt;
    const void* bytes = LockResource(LoadResource(module, found));
    if (bytes == nullptr)
        return std::nullopt;
    // The length comes from the resource directory, so the text needs no closing zero.
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

} // namespace

void RegisterResourceText(HINSTANCE module, WORD type, WORD id, std::string text)
{
    Store& store = TheStore();
    store.registered[{module, type, id}] = std::move(text);
    // Without this LoadForm would go on returning the form parsed from the earlier text.
    store.forms.erase({module, type, id});
}

std::optional<std::string> FindResourceText(HINSTANCE module, WORD type, WORD id)
{
    Store& store = TheStore();
    // A text registered for this very module wins over one registered for any module, and both win
    // over a compiled one.
    for (HINSTANCE candidate : {module, static_cast<HINSTANCE>(nullptr)})
    {
        auto found = store.registered.find({candidate, type, id});
        if (found != store.registered.end())
            return found->second;
    }
    return CompiledResource(module, type, id);
}

const FormLayout* LoadForm(HINSTANCE module, SHORT id)
{
    Store& store = TheStore();
    // The id is looked up as an unsigned word: -1 becomes 65535.
    Key key{module, ResourceType::Form, static_cast<WORD>(id)};
    auto cached = store.forms.find(key);
    if (cached != store.forms.end())
        return cached->second.get();
    std::optional<FormLayout> form = Load<FormLayout>(module, ResourceType::Form, id, ParseForm);
    if (!form)
        return nullptr;
    // Only a form that parsed is kept, so after a failure the next call looks for the text again.
    return (store.forms[key] = std::make_unique<FormLayout>(std::move(*form))).get();
}

std::optional<std::vector<PickListItem>> LoadPickList(HINSTANCE module, SHORT id)
{
    return Load<std::vector<PickListItem>>(module, ResourceType::PickList, id, ParsePickList);
}

std::optional<std::vector<ColumnLayout>> LoadColumnSet(HINSTANCE module, SHORT id)
{
    // The first type that has a text decides. If that text can't be parsed, the later types aren't
    // tried.
    for (WORD type : ResourceType::kColumnSets)
        if (FindResourceText(module, type, id))
            return Load<std::vector<ColumnLayout>>(module, type, id, ParseColumnSet);
    TraceBad(ResourceType::kColumnSets[0], id, "no column set");
    return std::nullopt;
}

std::optional<WizardLayout> LoadWizard(HINSTANCE module, SHORT id)
{
    return Load<WizardLayout>(module, ResourceType::Wizard, id, ParseWizard);
}

} // namespace Forms
