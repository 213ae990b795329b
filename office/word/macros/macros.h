#pragma once

// The native handlers of the add-in template's macros, grouped by what they work on.

#include "include/platform/com/variant_value.h"
#include "office/word/server_error.h"

#include <span>
#include <string>

namespace WordServer
{

class Application;

namespace Macros
{

using Arguments = std::span<const VARIANT* const>;

/// The argument at `index`, which the macro needs.
template <class T>
T Argument(Arguments arguments, size_t index)
{
    if (index >= arguments.size() || IsMissing(*arguments[index]))
        Refuse("Argument not optional.");
    return Com::ValueAs<T>(*arguments[index]);
}

// The toolbar, the menu and the event handler.
_variant_t RegisterEventHandler(Application& application, Arguments arguments);
_variant_t DeleteToolbars(Application& application, Arguments arguments);
_variant_t CreateToolbars(Application& application, Arguments arguments);
_variant_t ShowHideToolbars(Application& application, Arguments arguments);
_variant_t AddMenuItem(Application& application, Arguments arguments);
_variant_t AddMergeField(Application& application, Arguments arguments);
_variant_t InsertPicture(Application& application, Arguments arguments);
_variant_t SetDataPath(Application& application, Arguments arguments);
_variant_t ShowNotice(Application& application, Arguments arguments);

// The letter type that a template carries, one macro per type.
_variant_t SetLetterType(Application& application, int32_t type);

// The merged letters.
_variant_t PostProcessLetters(Application& application, Arguments arguments);
_variant_t ConvertToTable(Application& application, Arguments arguments);
_variant_t PrintEnvelope(Application& application, Arguments arguments);

} // namespace Macros

} // namespace WordServer
