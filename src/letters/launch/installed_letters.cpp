/*
 * Makes sure that the company folder has a complete set of letter templates, and offers to copy
 * one there if not. The source is the program's own set or a folder that the user browses to. Both
 * sources and the company folder are handled as the folder above the template root, which is what
 * HasCompleteLetterTree and CopyLHLetters are given here.
 */
#include "src/letters/launch/installed_letters.h"

#include "include/host/core/directories.h"
#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/messages.h"
#include "include/host/util/message_text.h"
#include "include/host/util/tstring.h"
#include "src/frame/module_instance.h"
#include "src/letters/folders/letter_folders.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace
{

constexpr SHORT kLettersTable = 1999;
constexpr SHORT kWarning = 0;
constexpr SHORT kFindTemplates = 1923;
constexpr SHORT kCopy = 1944;
constexpr SHORT kBrowse = 1969;
constexpr SHORT kHelp = 53;
constexpr SHORT kYes = 1;
constexpr std::size_t kMessageSize = 1024;
constexpr std::size_t kPathSize = 260;
constexpr const char* kMissingHelp = "HAP_MSWORD_LETTER_INSTALL_MISSING_TEMPLATES";
constexpr const char* kRootName = "Ledgerhawk Letter Templates";

enum LettersText : SHORT
{
    kTemplatesMissing = 13,
    kCopyingTitle = 16,
    kCopyQuestion = 17,
    kBrowseTitle = 23,
    kNotTheRoot = 27,
    kBadSubfolders = 30,
};

std::string Text(SHORT message)
{
    char text[kMessageSize] = {};
    GetIndStringC(text, GetModuleInstance(), kLettersTable, message);
    return text;
}

std::string Formatted(SHORT message, const std::string& value)
{
    Util::TString<char> text;
    text.Format(Text(message).c_str(), value.c_str());
    return text.c_str() ? text.c_str() : "";
}

void Warn(const std::string& text)
{
    LHWarnMsgO(kWarning, Util::SourceContext(), text.c_str(), false);
}

// Any letter type would do to find the company folder, as two steps up from its folder leave both
// the type and the root behind. Empty when the host gives no folder.
std::optional<fs::path> CompanyFolder()
{
    const auto folder = GetLetterTemplateFolder(kCollectionLetter, LetterFolderBase::Company);
    // The type's folder lies two levels below the company folder.
    return folder ? std::optional(folder->parent_path().parent_path()) : std::nullopt;
}

// Centres the form once it is made, then closes it on a click on anything but Help, with the
// clicked object as the result. CheckInstalledLHLetters tells Copy, Browse and the rest apart by
// that number.
LONGLONG FindTemplatesFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG, LONGLONG)
{
    if (event == FormEvent::Made)
        FormWinCenterWindow(window);
    if (event != FormEvent::Clicked || objectId == kHelp)
        return 0;
    return kFormClickCloseAsPressed;
}

/// The chosen "Ledgerhawk Letter Templates" folder's parent, when it holds every type's folder.
std::optional<fs::path> BrowseForLHLettersDirectory()
{
    std::array<char, kPathSize> path{};
    std::array<char, kPathSize> name{};
    if (!BrowseForFolder(nullptr, Text(kBrowseTitle).c_str(), path.data(), static_cast<LONG>(path.size()), name.data(),
                         static_cast<LONG>(name.size())))
        return std::nullopt;
    // The name must match exactly, including case, and a choice without a path is refused too.
    if (std::string(name.data()) != kRootName || !path[0])
    {
        Warn(Formatted(kNotTheRoot, name.data()));
        return std::nullopt;
    }
    // The tree is checked from the parent: for "D:\Old\Ledgerhawk Letter Templates" that is
    // "D:\Old", which is also what the caller copies from.
    const fs::path parent = fs::path(path.data()).parent_path();
    if (!HasCompleteLetterTree(parent))
    {
        Warn(Text(kBadSubfolders));
        return std::nullopt;
    }
    return parent;
}

} // namespace

bool CheckInstalledLHLetters()
{
    const auto company = CompanyFolder();
    if (!company)
        return false;
    if (HasCompleteLetterTree(*company))
        return true;
    // This host redirects no folders: the program's own set is the only source besides the user's.
    const fs::path program = GetStartupDir();
    // Checked before the form opens, because its Copy button relies on this set. When it is
    // incomplete the user gets only the warning, without the chance to browse.
    if (!HasCompleteLetterTree(program))
    {
        WarnMsgWithHelpO(kWarning, Util::SourceContext(), Text(kTemplatesMissing).c_str(), kMissingHelp);
        return false;
    }
    // Starts as Cancel, so a form that closes without setting a button counts as a refusal.
    SHORT pressed = FormButton::Cancel;
    if (!FormWinCreate(GetModuleInstance(), kFindTemplates, &FindTemplatesFormProc, nullptr, 0, nullptr, 0, 0, nullptr,
                       1, &pressed))
        return false;
    if (pressed == kCopy)
        return CopyLHLetters(*company, program);
    if (pressed != kBrowse)
        return false;
    const auto chosen = BrowseForLHLettersDirectory();
    if (!chosen)
        return false;
    // The parent came back from the browse, so the root name is added again to show the user the
    // folder that was picked.
    const std::string question = Formatted(kCopyQuestion, (*chosen / kRootName).string());
    if (MessageContextContainer::YesNoMsgO(Util::SourceContext(), Text(kCopyingTitle).c_str(), question.c_str()) !=
        kYes)
        return false;
    // The destination comes first and the source second; swapped, the copy would go from the
    // company folder into the user's chosen one.
    return CopyLHLetters(*company, *chosen);
}
