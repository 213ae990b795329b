/*
 * Shows the Office-integration warnings in the host's box, with texts from the module's own string
 * resources. A message without parameters goes to the host as a table and an id; one that takes
 * parameters is loaded and filled in here first, and the finished text is handed over.
 */
#include "src/frame/intgutil/office_messages.h"

#include "include/host/forms/messages.h"
#include "include/host/util/tstring.h"
#include "src/frame/module_instance.h"

namespace
{

constexpr SHORT kWarning = 0;
/// The application names in kFixedWordTable.
constexpr SHORT kExcelName = 6;
constexpr SHORT kWordName = 7;

/// The name of the application, by its tag.
SHORT ApplicationNameId(MSIntgAppTag app)
{
    switch (app)
    {
    case MSIntgAppExcel:
        return kExcelName;
    case MSIntgAppWord:
        return kWordName;
    }
    // A tag outside the enumeration gets id 0, not the name of another application.
    return 0;
}

Util::TString<char> OfficeText(SHORT table, SHORT id)
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), table, id);
    return text;
}

} // namespace

void MSIntgError(SHORT id)
{
    WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kOfficeMessageTable, id, false);
}

void MSIntgErrorEx(SHORT id, const char* parameter)
{
    Util::TString<char> shown;
    // With null the text goes out as loaded, and a "%1" in it stays as it stands.
    if (parameter != nullptr)
        shown.ReplaceParams(OfficeText(kOfficeMessageTable, id), parameter);
    else
        shown = OfficeText(kOfficeMessageTable, id);
    LHWarnMsgO(kWarning, Util::SourceContext(), shown.c_str(), false);
}

void MSOfficeAppNotInstalled(MSIntgAppTag app)
{
    const Util::TString<char> name = OfficeText(kFixedWordTable, ApplicationNameId(app));
    Util::TString<char> shown;
    shown.ReplaceParams(OfficeText(kOfficeMessageTable, OfficeMessage::kNotInstalled), name.c_str(), name.c_str());
    LHWarnMsgO(kWarning, Util::SourceContext(), shown.c_str(), false);
}
