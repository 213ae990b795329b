/*
 * Maps macro names to native handlers in one table, built at first use and constant from then on.
 * A lookup walks the table in order and answers a pointer to the matching entry, whose function
 * takes the application and the call's arguments.
 */
#include "office/word/macro_registry.h"

#include "office/word/macros/macros.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace WordServer
{

namespace
{

// Binds the type number into the handler, so the letter-type macros share one function and ignore
// their arguments. LHSetDocPropertyToVendorLetter, for example, stores "2" in the active document.
MacroHandler LetterTypeMacro(std::string name, int32_t type)
{
    return {std::move(name),
            [type](Application& application, Macros::Arguments) { return Macros::SetLetterType(application, type); }};
}

const std::vector<MacroHandler>& Handlers()
{
    // The letter types index the mask table of the field menu. A type added here needs a mask
    // there, or the menu treats the document as having no type.
    static const std::vector<MacroHandler> handlers{
        {"LHRegister_Event_Handler", Macros::RegisterEventHandler},
        {"LHDeleteToolbars", Macros::DeleteToolbars},
        {"LHCreateToolbars", Macros::CreateToolbars},
        {"LHShowHideToolbars", Macros::ShowHideToolbars},
        {"LHAddMenuItem", Macros::AddMenuItem},
        {"LHAddMergeField", Macros::AddMergeField},
        {"LHShowWordDialogInsertPicture", Macros::InsertPicture},
        {"LHSetDataPath", Macros::SetDataPath},
        {"LHShowOTM", Macros::ShowNotice},
        LetterTypeMacro("LHSetDocPropertyToCollectionLetter", 0),
        LetterTypeMacro("LHSetDocPropertyToCustomerLetter", 1),
        LetterTypeMacro("LHSetDocPropertyToVendorLetter", 2),
        LetterTypeMacro("LHSetDocPropertyToEmployeeLetter", 3),
        LetterTypeMacro("LHSetDocPropertyToOtherNamesLetter", 4),
        LetterTypeMacro("LHSetDocPropertyToAllNamesLetter", 5),
        LetterTypeMacro("LHSetDocPropertyToInvoiceLetter", 6),
        LetterTypeMacro("LHSetDocPropertyToEstimateLetter", 7),
        {"LHPostProcessCreateLetters", Macros::PostProcessLetters},
        {"LHConvertToTable", Macros::ConvertToTable},
        {"LHPrintEnvelope", Macros::PrintEnvelope},
    };
    return handlers;
}

// The characters are taken as unsigned because tolower is undefined for negative values other than
// EOF. Names of different lengths are unequal.
bool SameName(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

const MacroHandler* FindMacro(std::string_view name)
{
    const std::vector<MacroHandler>& handlers = Handlers();
    const auto found = std::ranges::find_if(handlers, [&](const MacroHandler& h) { return SameName(h.name, name); });
    // The pointer stays valid until the process ends, since the table is static and never grows.
    return found == handlers.end() ? nullptr : &*found;
}

} // namespace WordServer
