/*
 * Builds a mapping from a data file's headings, stores it under the given name and deletes it when
 * the object goes. The constructor goes through file, optional worksheet, name, headings and
 * storing in that order, and a failed step throws before the next one runs. The id that storing
 * yields is what the destructor deletes by.
 */
#include "src/import/dialogs/passing_heading_mapping.h"

#include "include/host/forms/messages.h"
#include "src/import/dialogs/header_mapping.h"

#include <exception>
#include <stdexcept>

namespace
{

constexpr const char* kNameArgument = "headingsMapping";
constexpr const char* kFileArgument = "headingsFile";
constexpr const char* kSheetArgument = "headingsSheet";

// The status's own text becomes the exception's message; `fallback` stands in only when that text
// is empty.
void Check(const Util::Status& status, const char* fallback)
{
    if (status.Failed())
        throw std::runtime_error(status.Text().empty() ? fallback : status.Text());
}

} // namespace

bool PassingHeadingMapping::IsAsked(const CArguments& arguments)
{
    return arguments.Has(kNameArgument);
}

PassingHeadingMapping::PassingHeadingMapping(const CArguments& arguments, ImportTypeId type)
    : m_manager(std::make_unique<ImportManager>())
{
    const Util::TString<char> name = arguments.GetStringOr(kNameArgument, "");
    const Util::TString<char> file = arguments.GetStringOr(kFileArgument, "");
    Check(m_manager->SetFile(&file), "The data file can't be read.");
    if (arguments.Has(kSheetArgument))
    {
        const Util::TString<char> sheet = arguments.GetStringOr(kSheetArgument, "");
        Check(m_manager->SetSheet(&sheet), "The worksheet can't be read.");
    }
    ImportMappingMgr& mappings = *m_manager->GetMappingMgr();
    if (mappings.IsNameInUse(&name))
        throw std::runtime_error(std::string("A mapping is named \"") + name.c_str() + "\" already.");
    ImportMapping mapping;
    Check(MapColumnsByHeader(*m_manager, type, mapping), "The file's headings can't be read.");
    mapping.SetName(name.c_str());
    mapping.SetDataFileName(file.c_str());
    // Storing comes last because the destructor doesn't run for a constructor that throws: a
    // failure in an earlier step has no stored mapping to remove.
    Check(mappings.AddMapping(mapping, &m_id), "The mapping of the file's headings can't be stored.");
}

PassingHeadingMapping::~PassingHeadingMapping()
{
    // An exception that leaves a destructor ends the program, so a refused deletion becomes a
    // warning here.
    try
    {
        if (m_id != 0)
            m_manager->GetMappingMgr()->DeleteMapping(m_id);
    }
    catch (const std::exception& failure)
    {
        // The import itself is over; the user learns that its passing mapping stayed behind.
        LHWarnMsgO(
            0, Util::SourceContext(),
            (std::string("The mapping made from the file's headings could not be removed. ") + failure.what()).c_str(),
            false);
    }
}
