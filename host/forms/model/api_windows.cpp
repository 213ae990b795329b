// The window calls of the form system.

#include "host/forms/model/front_end.h"
#include "host/forms/model/resources.h"
#include "host/forms/model/session.h"

#include <algorithm>
#include <cstdarg>
#include <functional>

using Forms::Object;
using Forms::Session;
using Forms::Window;
using Forms::WindowOf;

namespace
{

Object* Find(FormWinTag* window, SHORT id)
{
    return window == nullptr ? nullptr : WindowOf(window).Find(id);
}

void Update(FormWinTag* window, SHORT id, const std::function<void(Object&)>& change)
{
    if (Object* object = Find(window, id))
    {
        change(*object);
        WindowOf(window).Changed();
    }
}

/// The unit in which forms are measured, in pixels.
constexpr LONG kPixelsPerUnit = 2;

} // namespace

LONGLONG FormDefaultProc(FormWinTag*, SHORT, FormObjTag*, SHORT, LONGLONG, LONGLONG)
{
    return 0;
}

/// A window is open from its push to its pop, also when a run ends by unwinding through it.
class OpenWindow
{
public:
    explicit OpenWindow(Window& window) : m_window(window) { Session::Get().Push(window); }
    ~OpenWindow()
    {
        m_window.Finish();
        Session::Get().Pop(m_window);
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

private:
    Window& m_window;
};

BOOL FormWinCreate(HINSTANCE module, SHORT formId, FormProc proc, void* owner, LONG, HWND, LONG, LONG, void* refCon,
                   SHORT, SHORT* result, ...)
{
    const Forms::FormLayout* layout = Forms::LoadForm(module, formId);
    if (layout == nullptr)
        return FALSE;
    Window window(module, *layout, proc, owner, refCon, result);
    va_list settings;
    va_start(settings, result);
    bool built = window.Build(settings);
    va_end(settings);
    if (!built)
        return FALSE;
    Session& session = Session::Get();
    {
        OpenWindow open(window);
        if (!window.Open())
            return FALSE;
        session.Idle();
        if (!window.IsClosed())
            Forms::CurrentFrontEnd().RunModal(window);
    }
    if (session.Depth() > 0)
        session.Idle();
    return TRUE;
}

void* FormWinGetRefCon(FormWinTag* window)
{
    return window == nullptr ? nullptr : WindowOf(window).RefCon();
}

void* FormProcGetDataHandle(FormWinTag* window)
{
    return FormWinGetRefCon(window);
}

void FormWinClose(FormWinTag* window, SHORT, SHORT)
{
    if (window != nullptr)
        WindowOf(window).Close();
}

HWND FormWinGetWindow(FormWinTag* window)
{
    return window == nullptr ? nullptr : WindowOf(window).Handle();
}

FormMgrTag* FormWinGetFormMgr(FormWinTag* window)
{
    return window == nullptr ? nullptr : &WindowOf(window).Form();
}

FormObjTag* FormWinGetObjHandle(FormWinTag* window, SHORT objectId)
{
    return Find(window, objectId);
}

void FormWinShowObj(FormWinTag* window, SHORT objectId)
{
    Update(window, objectId, [](Object& object) { object.SetVisible(true); });
}

void FormWinHideObj(FormWinTag* window, SHORT objectId)
{
    Update(window, objectId, [](Object& object) { object.SetVisible(false); });
}

void FormWinEnableObj(FormWinTag* window, SHORT objectId)
{
    Update(window, objectId, [](Object& object) { object.SetEnabled(true); });
}

void FormWinDisableObj(FormWinTag* window, SHORT objectId)
{
    Update(window, objectId, [](Object& object) { object.SetEnabled(false); });
}

void FormWinRefreshObj(FormWinTag* window, SHORT objectId)
{
    Update(window, objectId, [](Object&) {});
}

void FormWinSelectObj(FormWinTag* window, SHORT objectId, SHORT)
{
    Update(window, objectId, [](Object& object) { object.Owner().SetCurrentObject(object.Id()); });
}

void FormWinSetObjTitle(FormWinTag* window, SHORT objectId, const char* title)
{
    Update(window, objectId, [&](Object& object) { object.SetTitle(title != nullptr ? title : ""); });
}

void FormWinSetTitle(FormWinTag* window, const char* title)
{
    if (window == nullptr)
        return;
    WindowOf(window).SetTitle(title != nullptr ? title : "");
    WindowOf(window).Changed();
}

void FormWinCenterWindow(FormWinTag*) {}

void FormWinGetSize(FormWinTag* window, RECT* rect)
{
    if (rect == nullptr)
        return;
    *rect = RECT{};
    if (window == nullptr)
        return;
    // Forms are laid out by the front end; their width in form units is that of the widest object rectangle set.
    for (const auto& object : WindowOf(window).Form().Objects())
    {
        RECT at = object->Rect();
        rect->right = std::max(rect->right, at.right);
        rect->bottom = std::max(rect->bottom, at.bottom);
    }
}

FormWinTag* FormWinGetHandleFromTable(TableTag* table)
{
    if (table == nullptr)
        return nullptr;
    return &static_cast<Object*>(table)->Owner().GetWindow();
}

LONG FormPosition2PixelH(SHORT units, SHORT)
{
    return units * kPixelsPerUnit;
}
