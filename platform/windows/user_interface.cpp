#include "include/platform/windows/user_interface.h"
#include "include/platform/windows/errors.h"
#include "platform/windows/immortal.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/text_encoding.h"
#include "platform/windows/user_interface.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

namespace Platform
{
namespace
{

std::mutex g_frontMutex;

std::shared_ptr<UserInterface>& InstalledFront()
{
    return Immortal<std::shared_ptr<UserInterface>>();
}

std::shared_ptr<UserInterface> Front()
{
    const std::lock_guard lock(g_frontMutex);
    return InstalledFront();
}

std::string_view ViewOf(LPCSTR text)
{
    return text == nullptr ? std::string_view() : std::string_view(text);
}

// A chosen folder is one block holding its path, so that either way of freeing it frees all of it.
LPITEMIDLIST MakeFolderId(const std::string& path)
{
    auto* block = static_cast<char*>(std::malloc(path.size() + 1));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, path.c_str(), path.size() + 1);
    return reinterpret_cast<LPITEMIDLIST>(block);
}

std::string DisplayName(const std::string& path)
{
    std::filesystem::path folder(path);
    while (folder.has_relative_path() && folder.filename().empty())
        folder = folder.parent_path();
    return folder.filename().string();
}

} // namespace

std::shared_ptr<UserInterface> InstallUserInterface(std::shared_ptr<UserInterface> front)
{
    const std::lock_guard lock(g_frontMutex);
    InstalledFront().swap(front);
    return front;
}

} // namespace Platform

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const auto front = Platform::Front();
    if (front == nullptr)
        return IDCANCEL;
    return front->ShowMessageBox(owner, Platform::ViewOf(text), Platform::ViewOf(caption), type);
}

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info)
{
    if (info == nullptr)
        return Platform::Fail(ERROR_INVALID_PARAMETER, LPITEMIDLIST{});
    const auto front = Platform::Front();
    if (front == nullptr)
        return Platform::Fail(ERROR_CANCELLED, LPITEMIDLIST{});
    const std::optional<std::string> chosen =
        front->BrowseForFolder(info->hwndOwner, Platform::ViewOf(info->lpszTitle));
    if (!chosen)
        return Platform::Fail(ERROR_CANCELLED, LPITEMIDLIST{});
    if (info->pszDisplayName != nullptr)
    {
        const std::string name = Platform::DisplayName(*chosen);
        const std::size_t length = Platform::WholeCharacterPrefix(name, MAX_PATH - 1);
        std::memcpy(info->pszDisplayName, name.data(), length);
        info->pszDisplayName[length] = '\0';
    }
    return Platform::MakeFolderId(*chosen);
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST folder, LPSTR path)
{
    if (folder == nullptr || path == nullptr)
        return FALSE;
    const std::string_view text(reinterpret_cast<const char*>(folder));
    if (text.size() >= MAX_PATH)
        return FALSE;
    std::memcpy(path, text.data(), text.size() + 1);
    return TRUE;
}

void ILFree(LPITEMIDLIST folder)
{
    std::free(folder);
}
