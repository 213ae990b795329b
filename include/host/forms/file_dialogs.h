#pragma once

// The desktop's file dialogs.

#include "include/host/forms/forms.h"

/// A file named to the dialogs, and the one they give back.
struct GlueFSSpecTag
{
    char path[MAX_PATH + 1];
};

/// Flag of DoFileSaveDlg: ask before replacing a file.
inline constexpr LONG kFileDialogConfirmReplace = 1;

/// `filters` holds description and pattern pairs, each NUL-terminated, closed by an empty text. A description
/// without a pattern takes "*." followed by `extensions` ("xls;*.xlsx"). TRUE when the user chose a file.
BOOL DoFileOpenDlg(HINSTANCE module, HWND owner, const char* title, const char* filters, const char* extensions,
                   GlueFSSpecTag* file, LONG flags, const char* helpTopic, void* extension = nullptr);
BOOL DoFileSaveDlg(HINSTANCE module, HWND owner, const char* title, const char* filters, const char* extensions,
                   GlueFSSpecTag* file, LONG flags, const char* helpTopic, void* extension = nullptr);

/// The desktop's folder browser: TRUE with the chosen folder's path and its display name.
BOOL BrowseForFolder(HWND owner, const char* title, char* path, LONG pathSize, char* displayName, LONG nameSize);
