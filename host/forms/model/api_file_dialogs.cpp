// The file dialogs and the folder browser, asked through the front end.

#include "host/forms/model/front_end.h"
#include "include/host/forms/file_dialogs.h"

#include <cstring>

namespace
{

/// Reads the NUL-separated description and pattern pairs; a description alone takes the extension list.
std::vector<Forms::FileFilter> Filters(const char* filters, const char* extensions)
{
    std::vector<Forms::FileFilter> read;
    std::string fallback = extensions != nullptr && *extensions != 0 ? std::string("*.") + extensions : "*.*";
    for (const char* at = filters; at != nullptr && *at != 0;)
    {
        Forms::FileFilter filter{at, {}};
        at += std::strlen(at) + 1;
        if (*at != 0)
        {
            filter.pattern = at;
            at += std::strlen(at) + 1;
        }
        else
            filter.pattern = fallback;
        read.push_back(filter);
    }
    if (read.empty())
        read.push_back({"All Files", fallback});
    return read;
}

bool CopyPath(const std::string& path, char* into, std::size_t size)
{
    if (path.size() >= size)
        return false;
    std::memcpy(into, path.c_str(), path.size() + 1);
    return true;
}

BOOL Choose(bool save, const char* title, const char* filters, const char* extensions, GlueFSSpecTag* file, LONG flags)
{
    Forms::FileRequest request;
    request.save = save;
    request.title = title != nullptr ? title : "";
    request.filters = Filters(filters, extensions);
    request.initialPath = file != nullptr ? file->path : "";
    request.confirmReplace = (flags & kFileDialogConfirmReplace) != 0;
    std::optional<std::string> chosen = Forms::CurrentFrontEnd().ChooseFile(request);
    // A path too long for the record is refused rather than cut.
    if (!chosen || file == nullptr || !CopyPath(*chosen, file->path, sizeof(file->path)))
        return FALSE;
    return TRUE;
}

} // namespace

BOOL DoFileOpenDlg(HINSTANCE, HWND, const char* title, const char* filters, const char* extensions, GlueFSSpecTag* file,
                   LONG flags, const char*, void*)
{
    return Choose(false, title, filters, extensions, file, flags);
}

BOOL DoFileSaveDlg(HINSTANCE, HWND, const char* title, const char* filters, const char* extensions, GlueFSSpecTag* file,
                   LONG flags, const char*, void*)
{
    return Choose(true, title, filters, extensions, file, flags);
}

BOOL BrowseForFolder(HWND, const char* title, char* path, LONG pathSize, char* displayName, LONG nameSize)
{
    std::optional<std::string> chosen = Forms::CurrentFrontEnd().ChooseFolder(title != nullptr ? title : "");
    if (!chosen || path == nullptr || pathSize <= 0 || !CopyPath(*chosen, path, static_cast<std::size_t>(pathSize)))
        return FALSE;
    if (displayName != nullptr && nameSize > 0)
    {
        std::string trimmed = *chosen;
        while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\'))
            trimmed.pop_back();
        std::size_t slash = trimmed.find_last_of("/\\");
        std::string name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
        if (!CopyPath(name, displayName, static_cast<std::size_t>(nameSize)))
            return FALSE;
    }
    return TRUE;
}
