// The calls on object handles, and the theme.

#include "host/forms/model/manager.h"
#include "host/forms/model/window.h"

#include <functional>

using Forms::Object;

namespace
{

void Update(FormObjTag* handle, const std::function<void(Object&)>& change)
{
    if (handle == nullptr)
        return;
    auto& object = static_cast<Object&>(*handle);
    change(object);
    object.Owner().GetWindow().Changed();
}

/// The theme's colours by style; anything unknown is a light grey.
COLORREF ThemeColour(LONG style)
{
    constexpr COLORREF kBand = 0x00F0E6DC;
    constexpr COLORREF kPanel = 0x00F5F5F5;
    constexpr COLORREF kFrame = 0x00C8C8C8;
    constexpr LONG kBandStyle = -3;
    constexpr LONG kPanelStyle = 12;
    constexpr LONG kFrameStyle = 13;
    switch (style)
    {
    case kBandStyle:
        return kBand;
    case kPanelStyle:
        return kPanel;
    case kFrameStyle:
        return kFrame;
    default:
        return kPanel;
    }
}

} // namespace

struct FontTag
{
    bool bold;
};

void FormObjShow(FormObjTag* object)
{
    Update(object, [](Object& o) { o.SetVisible(true); });
}

void FormObjHide(FormObjTag* object)
{
    Update(object, [](Object& o) { o.SetVisible(false); });
}

void FormObjEnable(FormObjTag* object)
{
    Update(object, [](Object& o) { o.SetEnabled(true); });
}

void FormObjDisable(FormObjTag* object)
{
    Update(object, [](Object& o) { o.SetEnabled(false); });
}

void FormObjRefresh(FormObjTag* object)
{
    Update(object, [](Object&) {});
}

void FormObjPosition(FormObjTag* object, const RECT* rect)
{
    if (rect != nullptr)
        Update(object, [&](Object& o) { o.SetRect(*rect); });
}

void FormObjGetRect(FormObjTag* object, RECT* rect)
{
    if (object != nullptr && rect != nullptr)
        *rect = static_cast<Object*>(object)->Rect();
}

void FOEditChangeMaxLen(FormObjTag* object, SHORT maxLength)
{
    Update(object, [&](Object& o) { o.SetMaxLength(maxLength); });
}

COLORREF GetThemeColor(LONG, LONG style)
{
    return ThemeColour(style);
}

HFONT GetThemeFontBold()
{
    static FontTag bold{true};
    return &bold;
}
