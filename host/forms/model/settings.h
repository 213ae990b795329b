#pragma once

// The object settings that follow the fixed arguments of FormWinCreate, SubFormSetOffsets and Wizard: per bound
// object a binding and options (see FormBinding in the forms header).

#include "host/forms/model/object.h"

#include <cstdarg>
#include <optional>
#include <vector>

namespace Forms
{

/// The variable arguments, passed on by reference.
struct SettingsList
{
    va_list list;
};

struct ObjectSettings
{
    Binding binding;
    PickListTag* list = nullptr;
    TableProc tableProc = nullptr;
    SubTabProc subTabProc = nullptr;
    SubFormProc subFormProc = nullptr;
    std::vector<std::pair<LONG, LONG>> options;
};

/// Reads one object's group; `base` is the record that offsets count from. Null when a code is unknown.
std::optional<ObjectSettings> ReadObjectSettings(SettingsList& settings, void* base);
void ApplySettings(Object& object, const ObjectSettings& settings);
/// Reads a group for each object, in order; false when one can't be read.
bool ApplyAll(const std::vector<Object*>& objects, SettingsList& settings, void* base);

} // namespace Forms
