/*
 * Turns the arguments of a command into one run of ImportManager and answers with a result code.
 * Run matches the words against small tables, hands file and sheet to the manager, sets the
 * preferences, finds or makes a mapping, and only then imports. Two guard objects undo what the
 * run changed: one puts the preferences back, the other deletes a mapping made from headings. They
 * work through their destructors, so the order in which Run declares its locals matters. Refusals
 * travel as exceptions up to RunUnattendedImport, which shows their text and answers E_FAIL.
 */
#include "src/import/dialogs/unattended_import.h"

#include "include/host/forms/messages.h"
#include "include/host/settings/preferences.h"
#include "include/platform/windows/hresult.h"
#include "src/import/dialogs/header_mapping.h"
#include "src/import/engine/import_manager.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{

template <typename Value>
struct Choice
{
    std::string_view word;
    Value value;
};

// Find compares the words exactly, so "vendor-items" is known while "Vendor-Items" is refused.
constexpr std::array<Choice<ImportTypeId>, 5> kLists = {{{"customers", ImportTypes::kCustomer},
                                                         {"vendors", ImportTypes::kVendor},
                                                         {"items", ImportTypes::kItem},
                                                         {"accounts", ImportTypes::kAccount},
                                                         {"vendor-items", ImportTypes::kVendorItem}}};
// No word stands for kDuplicatePrompt, so a command can't choose to be asked about duplicates.
constexpr std::array<Choice<std::int32_t>, 3> kDuplicates = {{{"keep", kDuplicateKeep},
                                                              {"replace", kDuplicateReplaceIgnoringBlanks},
                                                              {"replace-with-blanks", kDuplicateReplaceAll}}};
constexpr std::array<Choice<std::int32_t>, 2> kErrors = {{{"import", kErrorsImport}, {"skip", kErrorsSkip}}};

// Both defaults go through Find like a word from the command, so they must stay words of the
// tables above.
constexpr const char* kDefaultDuplicates = "keep";
constexpr const char* kDefaultErrors = "import";

template <typename Value, std::size_t Count>
std::optional<Value> Find(const std::array<Choice<Value>, Count>& choices, const std::string& word)
{
    for (const auto& choice : choices)
        if (choice.word == word)
            return choice.value;
    return std::nullopt;
}

// Its what() text is the message the user sees.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Sets the two import preferences for one run, and puts back what the user had chosen.
class RunPreferences
{
public:
    // The initialisers read the user's values before the body overwrites them; the second argument
    // of each read stands in for a preference that isn't set.
    RunPreferences(std::int32_t duplicates, std::int32_t errors)
        : m_duplicates(PrefGetPrefHandle()->GetUserNumber(kDuplicateHandlingKey, kDuplicatePrompt)),
          m_errors(PrefGetPrefHandle()->GetUserNumber(kErrorHandlingKey, kErrorsSkip))
    {
        PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, duplicates);
        PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, errors);
    }
    // Runs on a thrown Refusal too, so a failed import also gives the user's choices back.
    ~RunPreferences()
    {
        PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, m_duplicates);
        PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, m_errors);
    }
    RunPreferences(const RunPreferences&) = delete;
    RunPreferences& operator=(const RunPreferences&) = delete;

private:
    std::int32_t m_duplicates;
    std::int32_t m_errors;
};

/// A mapping stored only for the length of one run, made from the file's headings.
class HeadingMapping
{
public:
    // If this throws, the destructor doesn't run; both throws come before a mapping has been
    // stored, so there is nothing to delete.
    HeadingMapping(ImportManager& manager, ImportTypeId type) : m_mappings(*manager.GetMappingMgr())
    {
        ImportMapping mapping;
        if (Util::Status mapped = MapColumnsByHeader(manager, type, mapping); mapped.Failed())
            throw Refusal(mapped.Text());
        // Tries numbered names until one is free: with "Column headings 1" and "Column headings 2"
        // taken, the mapping is stored as number 3. AddMapping fills m_id, which ends the loop.
        for (int number = 1; m_id == 0; ++number)
        {
            const std::string name = "Column headings " + std::to_string(number);
            const Util::TString<char> text(name.c_str());
            if (m_mappings.IsNameInUse(&text))
                continue;
            mapping.SetName(name.c_str());
            if (Util::Status added = m_mappings.AddMapping(mapping, &m_id); added.Failed())
                throw Refusal(added.Text().empty() ? "The mapping of the file's headings can't be stored."
                                                   : added.Text());
        }
    }
    ~HeadingMapping()
    {
        // An exception that left a destructor would end the program, so a failed deletion becomes
        // a warning.
        try
        {
            m_mappings.DeleteMapping(m_id);
        }
        catch (const std::exception& failure)
        {
            // The import itself is over; the user learns that its passing mapping stayed behind.
            LHWarnMsgO(
                0, Util::SourceContext(),
                (std::string("The mapping made from the file's headings could not be removed. ") + failure.what())
                    .c_str(),
                false);
        }
    }
    // A copy would delete the same mapping a second time.
    HeadingMapping(const HeadingMapping&) = delete;
    HeadingMapping& operator=(const HeadingMapping&) = delete;

    std::int32_t Id() const { return m_id; }

private:
    // Belongs to the manager, which therefore has to outlive this object.
    ImportMappingMgr& m_mappings;
    std::int32_t m_id = 0;
};

std::int32_t StoredMappingId(ImportManager& manager, ImportTypeId type, const std::string& name)
{
    ImportMappingMgr& mappings = *manager.GetMappingMgr();
    mappings.ReadMappings();
    for (ImportMapping* mapping = mappings.GetFirstMapping(); mapping != nullptr; mapping = mappings.GetNextMapping())
        if (name == mapping->GetName())
        {
            // The first mapping of that name decides: if it is for another list, the search stops
            // with a refusal.
            if (mapping->GetImportType() != type)
                throw Refusal("The mapping \"" + name + "\" is for another list.");
            return static_cast<std::int32_t>(mapping->GetId());
        }
    throw Refusal("There is no mapping \"" + name + "\".");
}

std::string Argument(const CArguments& arguments, const char* name, const char* fallback = "")
{
    return arguments.GetStringOr(name, fallback).c_str();
}

LONG Run(const CArguments& arguments)
{
    const auto type = Find(kLists, Argument(arguments, "type"));
    const auto duplicates = Find(kDuplicates, Argument(arguments, "duplicates", kDefaultDuplicates));
    const auto errors = Find(kErrors, Argument(arguments, "errors", kDefaultErrors));
    // Checked before the manager exists, so an unknown word is refused with nothing changed.
    if (!type || !duplicates || !errors)
        throw Refusal("The list, the handling of existing records or that of rows with errors is not one we know.");

    ImportManager manager;
    const Util::TString<char> file(Argument(arguments, "file").c_str());
    if (Util::Status set = manager.SetFile(&file); set.Failed())
        throw Refusal(set.Text());
    if (arguments.Has("sheet"))
    {
        const Util::TString<char> sheet(Argument(arguments, "sheet").c_str());
        if (Util::Status set = manager.SetSheet(&sheet); set.Failed())
            throw Refusal(set.Text());
    }
    // Set only after file and sheet were accepted. The destructor runs after that of headings,
    // which is declared later.
    const RunPreferences preferences(*duplicates, *errors);
    GetImportSettings settings;
    manager.SetImportSettings(&settings);

    // Declared outside the branch so that the mapping lives through Import; inside the else it
    // would be deleted before the import could use it.
    std::optional<HeadingMapping> headings;
    std::int32_t mappingId = 0;
    if (arguments.Has("mapping"))
        mappingId = StoredMappingId(manager, *type, Argument(arguments, "mapping"));
    else
        mappingId = headings.emplace(manager, *type).Id();

    const Util::Status result = manager.Import(static_cast<std::uint32_t>(mappingId));
    const std::string log = Argument(arguments, "log");
    // Finished before the result is looked at, so a failed import gets its log as well. Without a
    // log argument the manager receives a null path.
    manager.FinishErrorLog(log.empty() ? nullptr : log.c_str());
    // Rows committed before a failure stay in the books, but the run still failed.
    if (result.Failed())
        throw Refusal((result.Text().empty() ? std::string("The import failed.") : result.Text()) + " " +
                      std::to_string(manager.GetImportedCount()) + " rows were imported.");
    return manager.GetErrorCount() > 0 ? kImportRowsHadErrors : S_OK;
}

} // namespace

LONG RunUnattendedImport(const CArguments& arguments)
{
    try
    {
        return Run(arguments);
    }
    catch (const std::exception& failure)
    {
        // A refusal of ours, or the company file refusing a write: either way the user is told and the run fails.
        LHWarnMsgO(0, Util::SourceContext(), failure.what(), false);
        return E_FAIL;
    }
}
