/*
 * Makes two checks before a wizard opens: that the Word add-in template is in the program folder,
 * and that there are names to write to. Each check shows its own warning before it answers false,
 * so callers just stop without a further message.
 */
#include "src/letters/launch/installation_checks.h"

#include "include/host/core/directories.h"
#include "include/host/forms/messages.h"
#include "include/host/letters/letter_sources.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/files.h"
#include "src/frame/module_instance.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/word_session.h"

#include <array>
#include <cctype>
#include <string>

namespace
{

constexpr SHORT kLettersTable = 1999;
constexpr SHORT kNoAddInTemplate = 26;
constexpr SHORT kWarning = 0;
constexpr DWORD kPathSize = 260;
constexpr SHORT kNoNames = 29;

using HostLetters::NameKind;

constexpr std::int32_t kAllNamesView = 0;
constexpr std::int32_t kNoView = -1;

// The views of the name list, from the one of all names on; each is the names of one kind.
constexpr NameKind kViewKinds[] = {NameKind::Customer, NameKind::Vendor, NameKind::Employee, NameKind::Other};

// The view must be 0 to 4: 0 adds up all four kinds, and 1 to 4 index kViewKinds one lower, so
// view 2 counts vendors. The -1 for no view has to be filtered out first, as CheckHaveNames does.
// Without a current source the count is 0, which the caller reports as having no names.
std::size_t CountNames(std::int32_t view)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    if (!source)
        return 0;
    if (view != kAllNamesView)
        return source->Names(kViewKinds[view - 1]).size();
    std::size_t total = 0;
    for (const NameKind kind : kViewKinds)
        total += source->Names(kind).size();
    return total;
}

// "customers", "other names": collection letters go to customers.
std::string PluralWord(std::int16_t kind)
{
    std::string word = WizardKindName(kind == kKindCollection ? static_cast<std::int16_t>(kKindCustomer) : kind);
    word += 's';
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return word;
}

} // namespace

bool CheckInstalledLHWordTemplate()
{
    std::array<char, kPathSize> found{};
    // Only zero means not found: a path too long for the buffer returns the size it needs, which
    // still proves that the file exists. The path itself isn't used.
    if (SearchPathA(GetStartupDir(), GetWordTemplatePath(), nullptr, kPathSize, found.data(), nullptr) != 0)
        return true;
    WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kLettersTable, kNoAddInTemplate, false);
    return false;
}

bool CheckHaveNames(std::int16_t kind)
{
    const std::int32_t view = WizardKindToNameList(kind);
    // The test for no view comes first, so a kind without a name list passes and CountNames never
    // gets -1.
    if (view == kNoView || CountNames(view) > 0)
        return true;
    Util::TString<char> format;
    format.LoadStringA(GetModuleInstance(), kLettersTable, kNoNames);
    Util::TString<char> text;
    text.Format(format, PluralWord(kind).c_str());
    WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kLettersTable, text.c_str(), false);
    return false;
}
