/*
 * Turns a template file into an add-in object. The macro names come from a custom property of the
 * document, each is checked against the registry, and the object then enables them in the
 * application unless the caller declines.
 */
#include "office/word/add_ins.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/document/document_error.h"
#include "office/document/word_document.h"
#include "office/word/add_in.h"
#include "office/word/application.h"
#include "office/word/macro_registry.h"
#include "office/word/server_error.h"
#include "platform/com/file_path.h"

#include <sstream>

namespace WordServer
{

namespace
{

/// The custom property in which an add-in template lists the macros it carries, apart by blanks.
constexpr const char* kMacroList = "LHAddInMacros";

std::vector<std::string> MacrosOf(const std::filesystem::path& file)
{
    std::optional<std::string> list;
    try
    {
        list = Office::WordDocument::Open(file).CustomProperty(kMacroList);
    }
    catch (const Office::DocumentError& error)
    {
        Refuse(error.what());
    }
    // A missing property is refused, while one that is present but blank passes and yields an
    // add-in with no macros.
    if (!list)
        Refuse(file.string() + " is not a template with macros.");
    std::vector<std::string> macros;
    std::istringstream names(*list);
    for (std::string name; names >> name;)
    {
        // One unknown name refuses the whole file, and since this runs before the add-in is made,
        // none of its macros gets enabled.
        if (!FindMacro(name))
            Refuse(file.string() + " carries the macro " + name + ", which cannot be run here.");
        macros.push_back(name);
    }
    return macros;
}

} // namespace

const Com::DispatchTable<AddIns>& AddIns::Table()
{
    using A = AddIns;
    static const Com::DispatchTable<A> table{
        ServerClass(),
        Com::Method<&A::Add>(Word::DispId::AddIns::kAdd, "Add"),
    };
    return table;
}

AddIns::AddIns(Application& application) : m_application(&application) {}

IDispatchPtr AddIns::Add(const std::u16string& fileName, const VARIANT& install)
{
    m_application->CheckRunning();
    const _com_ptr_t<AddIn> addIn = Com::Make<AddIn>(*m_application, MacrosOf(Com::FilePath::Native(fileName)));
    // Leaving the argument out counts as true; an explicit false enables nothing until Installed
    // is set.
    if (IsMissing(install) || Com::ValueAs<bool>(install))
        addIn->SetInstalled(true);
    return IDispatchPtr(addIn.GetInterfacePtr());
}

} // namespace WordServer
