#pragma once

// Reaching the Office applications: the class of the newest installed version of one, a new instance of it, and
// the instance that is running already.

#include "include/platform/com/com_ptr.h"

/// The Office applications that the module drives.
enum MSIntgAppTag : int
{
    MSIntgAppExcel = 1,
    MSIntgAppWord = 2,
};

inline constexpr const char* kExcelProgId = "Excel.Application";
inline constexpr const char* kWordProgId = "Word.Application";

/// The class of the newest registered version of the application. The caller passes a zeroed CLSID.
HRESULT GetMsoAppClsid(const char* progId, CLSID* clsid);

/// A new instance of the application, started as a local server.
HRESULT CreateMsoApp(const char* progId, IDispatch** app);

/// The running instance of the application, as the running-object table knows it.
HRESULT GetActiveMsoApp(const char* progId, IDispatch** app);

/// Whether a running object's name is the path, ignoring case.
bool IsFileOpenInRunningObjectTable(const char* path);
