#pragma once

// The system's own dialogs: message boxes and the folder browser. They are shown by the host, which installs the
// front end that shows them (a window, or an unattended answer); without one they fail at once, and never wait.

#include "include/platform/windows/types.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Answers the button chosen; IDCANCEL when no front end is installed.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

inline int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}

/// A folder chosen in the browser. Freed with ILFree (or CoTaskMemFree, which frees the same way).
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using PIDLIST_ABSOLUTE = LPITEMIDLIST;

using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

constexpr UINT BIF_RETURNONLYFSDIRS = 0x00000001;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x00000040;

struct BROWSEINFOA
{
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPSTR pszDisplayName; ///< MAX_PATH bytes: receives the chosen folder's name
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn; ///< not called
    LPARAM lParam;
    int iImage;
};

/// Lets the user choose a folder. Null when cancelled, or when no front end is installed.
LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info);
/// Copies the folder's path into `path` (MAX_PATH bytes); FALSE when it doesn't fit.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST folder, LPSTR path);
void ILFree(LPITEMIDLIST folder);

inline LPITEMIDLIST SHBrowseForFolder(BROWSEINFOA* info)
{
    return SHBrowseForFolderA(info);
}

inline BOOL SHGetPathFromIDList(LPCITEMIDLIST folder, LPSTR path)
{
    return SHGetPathFromIDListA(folder, path);
}
