/*
 * Finds message texts in a module's resources: it locates the table, then has FindMessageText
 * search it for the id. The outcome goes into the caller's status, and the text is changed only on
 * success. A missing table and a missing entry share one code and differ in the message.
 */
#include "include/host/util/resource_manager.h"

#include "host/util/message_table.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/resources.h"

#include <string>

namespace Util
{
namespace
{

constexpr LONG kResourceNotFound = -1;

std::string Describe(SHORT table, SHORT id)
{
    // The table comes first as an argument but last in the text: Describe(3, 12) gives "text 12 of
    // message table 3".
    return "text " + std::to_string(id) + " of message table " + std::to_string(table);
}

class ResourceManager final : public IResourceManager
{
public:
    void LoadText(Status& status, HINSTANCE module, SHORT table, SHORT id, TString<char>& text, WORD type) override
    {
        // The cast to WORD keeps a negative table number from being sign-extended: -2 becomes
        // 65534, a valid integer resource name.
        HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(static_cast<WORD>(table)), MAKEINTRESOURCEA(type));
        HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
        // Each step runs only if the one before gave something, so the single null check below
        // covers all three.
        const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
        if (bytes == nullptr)
        {
            status.SetFailure(kResourceNotFound, "no " + Describe(table, id) + ": the table is missing");
            return;
        }
        // The resource's size bounds the search, so a table without an end marker isn't read past
        // its end.
        std::span<const std::byte> data(static_cast<const std::byte*>(bytes), SizeofResource(module, resource));
        std::optional<std::string_view> found = FindMessageText(data, static_cast<std::uint16_t>(id));
        if (!found)
        {
            status.SetFailure(kResourceNotFound, "no " + Describe(table, id));
            return;
        }
        // The entry ends at its NUL inside the resource, so its text can be taken as it stands.
        text = found->data();
        status.SetSuccess();
    }
};

} // namespace

IResourceManager& GetResourceManager()
{
    static ResourceManager manager;
    return manager;
}

} // namespace Util
