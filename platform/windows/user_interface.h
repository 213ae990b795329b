#pragma once

// The front end that shows the system's dialogs for the host: its forms library installs one that opens a window or
// gives the unattended answer. Tests install their own.

#include "include/platform/windows/types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

class UserInterface
{
public:
    virtual ~UserInterface() = default;

    /// Shows a message box of `type` (MB_OK, MB_YESNO, ... with an icon) and answers the button chosen (IDOK, ...).
    virtual int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) = 0;

    /// Lets the user choose a folder; nothing when cancelled.
    virtual std::optional<std::string> BrowseForFolder(HWND owner, std::string_view title) = 0;
};

/// Makes `front` the one in use and answers the one it replaces; null removes it.
std::shared_ptr<UserInterface> InstallUserInterface(std::shared_ptr<UserInterface> front);

/// Installs a front end for its lifetime, and then puts the previous one back.
class ScopedUserInterface
{
public:
    explicit ScopedUserInterface(std::shared_ptr<UserInterface> front)
        : m_previous(InstallUserInterface(std::move(front)))
    {
    }
    ~ScopedUserInterface() { InstallUserInterface(m_previous); }
    ScopedUserInterface(const ScopedUserInterface&) = delete;
    ScopedUserInterface& operator=(const ScopedUserInterface&) = delete;

private:
    std::shared_ptr<UserInterface> m_previous;
};

} // namespace Platform
