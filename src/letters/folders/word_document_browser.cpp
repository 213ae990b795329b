/*
 * Lets the user pick a file in the host's open dialog and accepts it only if its name ends in .doc
 * or .docx. The caller's path serves both as the dialog's starting value and as the result, and it
 * is written only after both checks pass.
 */
#include "src/letters/folders/word_document_browser.h"

#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/messages.h"
#include "src/frame/module_instance.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{

constexpr SHORT kLettersTable = 1999;
constexpr SHORT kNoExtension = 38;
constexpr SHORT kNotAWordFile = 39;
constexpr SHORT kWarning = 0;
constexpr const char* kTitle = "Open Microsoft Word Document";
// One description and its pattern, then the empty text that closes the list.
constexpr char kFilters[] = "Microsoft Word Files (*.doc,*.docx)\0*.doc;*.docx\0";
constexpr const char* kExtensions = "doc;*.docx";
constexpr const char* kNoHelp = "HAP_NO_HAP_ID";

// Goes through unsigned char because tolower is undefined for negative values, which letters
// beyond ASCII would give where char is signed.
std::string Lowercase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void BrowseForWordDocuments(FormMgrTag* manager, Util::TString<char>& path)
{
    GlueFSSpecTag file{};
    const char* current = path.c_str() ? path.c_str() : "";
    // The struct starts zeroed and the last byte is never written, so a path too long for the
    // field is cut but still terminated.
    std::strncpy(file.path, current, sizeof file.path - 1);
    const HWND owner = manager ? FormWinGetWindow(FormMgrGetWindow(manager)) : nullptr;
    if (!DoFileOpenDlg(GetModuleInstance(), owner, kTitle, kFilters, kExtensions, &file, 0, kNoHelp))
        return;
    // "Offer.DOCX" gives ".docx" and passes, "Offer" gives an empty extension and the first
    // warning, "Offer.txt" gets the second.
    const std::string extension = Lowercase(std::filesystem::path(file.path).extension().string());
    if (extension.empty())
    {
        WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kLettersTable, kNoExtension, false);
        return;
    }
    if (extension != ".doc" && extension != ".docx")
    {
        WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kLettersTable, kNotAWordFile, false);
        return;
    }
    path = file.path;
}
