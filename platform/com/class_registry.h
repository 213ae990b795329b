#pragma once

// How the host makes its servers known at start: a class with its identifier, its ProgIDs and its factory, and for
// document classes which files it opens. The class keys under HKEY_CLASSES_ROOT follow from the registrations:
//
//     <versioned ProgID>\CLSID            = {clsid}
//     <ProgID>\CLSID                      = {clsid}
//     <ProgID>\CurVer                     = <versioned ProgID>
//     CLSID\{clsid}\ProgID                = <versioned ProgID>, or the ProgID of a class without versions
//     CLSID\{clsid}\VersionIndependentProgID = <ProgID>
//
// A later registration of the same ProgID takes its keys over; revoking it gives them back to the one before.

#include "include/platform/com/com_ptr.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Com
{

struct ClassDescription
{
    CLSID clsid{};
    /// "Excel.Application.16"; may be empty.
    std::string versionedProgId;
    /// "Excel.Application"; may be empty. Its "CurVer" names the versioned ProgID when both are given.
    std::string progId;
    /// For a class of documents: whether the file is one of its kind, judged by its content. Binding a file
    /// moniker activates the first class that accepts the file.
    std::function<bool(const std::filesystem::path& file)> opensFile;
};

/// A class while it is registered. Destroying the registration revokes the class and its keys.
class ClassRegistration
{
public:
    ClassRegistration(ClassDescription description, IClassFactory* factory);
    ClassRegistration(ClassRegistration&& other) noexcept;
    ClassRegistration& operator=(ClassRegistration&& other) noexcept;
    ~ClassRegistration();

private:
    DWORD m_cookie = 0;
};

/// A factory that makes each object with `make`, which answers the new object (or raises `_com_error`).
IClassFactoryPtr MakeClassFactory(std::function<IUnknownPtr()> make);

/// Writes or removes a value of a key below HKEY_CLASSES_ROOT ("Excel.Application\\CurVer"), as an installer
/// would; keys that are missing on the way are made. Such keys stay until removed.
void SetClassKeyValue(std::string_view key, std::string_view value);
void RemoveClassKey(std::string_view key);

} // namespace Com
