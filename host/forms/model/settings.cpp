/*
 * Decodes the untyped variable arguments that bind form objects to values and callbacks. ApplyAll
 * takes the objects in order, reads one group for each with ReadObjectSettings and applies it
 * before it reads the next. The arguments carry no types or lengths, so each va_arg has to match
 * what the caller passed, and a refused group ends the reading because the start of the next one
 * is no longer known.
 */
#include "host/forms/model/settings.h"

#include "include/host/util/ops.h"

namespace Forms
{

namespace
{

/// The code of a sub-form object and its procedure; not a binding of a value.
constexpr LONG kSubFormCode = 81;

bool IsTextBinding(LONG code)
{
    return code == FormBinding::TextAt || code == FormBinding::Edit;
}

bool IsOption(LONG code)
{
    return code == FormBinding::FrameColour || code == FormBinding::FillColour || code == FormBinding::Border;
}

std::optional<ObjectSettings> Refuse(const char* what)
{
    Util::Ops::Verify(false, what);
    return std::nullopt;
}

// Reads pairs of code and value up to the closing End: FillColour, 7, End adds the one option
// {FillColour, 7}. An End at once is fine and adds nothing.
bool ReadOptions(SettingsList& settings, ObjectSettings& object)
{
    for (;;)
    {
        LONG code = va_arg(settings.list, LONG);
        if (code == FormBinding::End)
            return true;
        if (!IsOption(code))
            return Util::Ops::Verify(false, "a known object option");
        object.options.emplace_back(code, va_arg(settings.list, LONG));
    }
}

} // namespace

std::optional<ObjectSettings> ReadObjectSettings(SettingsList& settings, void* base)
{
    ObjectSettings object;
    LONG code = va_arg(settings.list, LONG);
    // A group may start with an option and have no binding at all; the rest of it is then options
    // too.
    if (IsOption(code))
    {
        object.options.emplace_back(code, va_arg(settings.list, LONG));
        return ReadOptions(settings, object) ? std::optional(object) : std::nullopt;
    }
    switch (code)
    {
    case FormBinding::End:
        return object;
    case FormBinding::Table:
        // Read only to step over it; the procedure is the argument after it.
        va_arg(settings.list, LONG);
        object.tableProc = va_arg(settings.list, TableProc);
        break;
    case FormBinding::SubTab:
        object.subTabProc = va_arg(settings.list, SubTabProc);
        break;
    case kSubFormCode:
        object.subFormProc = va_arg(settings.list, SubFormProc);
        break;
    case FormBinding::CheckBox:
    case FormBinding::PickListAt:
    case FormBinding::List:
    case FormBinding::Radio:
    case FormBinding::PickList:
    case FormBinding::Edit:
    case FormBinding::TextAt: {
        LONG mode = va_arg(settings.list, LONG);
        Binding& binding = object.binding;
        binding.text = IsTextBinding(code);
        if (mode == FormBinding::ByOffset || mode == FormBinding::ByAddress)
        {
            binding.mode = Binding::Mode::Memory;
            // The offset counts in bytes from the record: offset 24 is the address 24 bytes past
            // base.
            if (mode == FormBinding::ByOffset)
                binding.address = static_cast<char*>(base) + va_arg(settings.list, LONG);
            else
                binding.address = va_arg(settings.list, void*);
            // Text bindings pass no size. Reading one for them would swallow the first code of the
            // next object's group.
            binding.size = binding.text ? 0 : va_arg(settings.list, LONG);
            if (base == nullptr && mode == FormBinding::ByOffset)
                return Refuse("a record for offset bindings");
            return object; // A binding to memory carries no closing 0.
        }
        if (mode != FormBinding::ByBinder)
            return Refuse("a known binding mode");
        binding.mode = Binding::Mode::Binder;
        binding.binder = va_arg(settings.list, FOBinderVoidStar*);
        if (code == FormBinding::PickList)
        {
            // A pick list bound through a binder has two more arguments, the first skipped and the
            // second the list itself.
            va_arg(settings.list, LONG);
            object.list = va_arg(settings.list, PickListTag*);
        }
        if (code == FormBinding::List)
            binding.listFlags = va_arg(settings.list, LONG);
        if (binding.binder == nullptr)
            return Refuse("a binder");
        break;
    }
    default:
        return Refuse("a known object setting");
    }
    // Unlike a binding to memory, these groups go on with options and must be closed by End.
    return ReadOptions(settings, object) ? std::optional(object) : std::nullopt;
}

// Touches only what the group named, so a group that is just End leaves the object as it was.
void ApplySettings(Object& object, const ObjectSettings& settings)
{
    if (settings.binding.mode != Binding::Mode::None)
        object.Bind(settings.binding);
    if (settings.list != nullptr)
        object.SetList(settings.list);
    if (settings.tableProc != nullptr)
        object.tableProc = settings.tableProc;
    if (settings.subTabProc != nullptr)
        object.subTabProc = settings.subTabProc;
    if (settings.subFormProc != nullptr)
        object.subFormProc = settings.subFormProc;
    for (auto [code, value] : settings.options)
        object.SetOption(code, value);
}

// Each read continues where the last one stopped, so an object without settings still needs its
// own End. When a group is refused, the objects before it keep what they were given.
bool ApplyAll(const std::vector<Object*>& objects, SettingsList& settings, void* base)
{
    for (Object* object : objects)
    {
        std::optional<ObjectSettings> read = ReadObjectSettings(settings, base);
        if (!read)
            return false;
        ApplySettings(*object, *read);
    }
    return true;
}

} // namespace Forms
