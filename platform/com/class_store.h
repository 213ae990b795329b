#pragma once

// The registered classes and the class keys that follow from them, shared by activation, the registry reads and
// the file monikers.

#include "platform/com/class_registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace Com::ClassStore
{

/// The factory of the newest registration of the class; empty when it is not registered or absent.
IClassFactoryPtr FactoryOf(REFCLSID clsid);

/// The class of the first registration, newest first, that opens the file.
std::optional<CLSID> ClassOfFile(const std::filesystem::path& file);

/// Keys are named by their path below HKEY_CLASSES_ROOT ("Excel.Application\\CurVer"), ignoring case.
bool KeyExists(std::string_view key);
std::optional<std::string> DefaultValue(std::string_view key);

} // namespace Com::ClassStore
