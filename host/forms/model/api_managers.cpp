// The calls on form managers and sub-forms.

#include "host/forms/model/session.h"
#include "host/forms/model/settings.h"

#include <cstdarg>
#include <functional>

using Forms::Manager;
using Forms::ManagerOf;
using Forms::Object;

namespace
{

void Update(FormMgrTag* manager, SHORT id, const std::function<void(Object&)>& change)
{
    if (manager == nullptr)
        return;
    if (Object* object = ManagerOf(manager).Find(id))
    {
        change(*object);
        ManagerOf(manager).GetWindow().Changed();
    }
}

} // namespace

FormWinTag* FormMgrGetWindow(FormMgrTag* manager)
{
    return manager == nullptr ? nullptr : &ManagerOf(manager).GetWindow();
}

void* FormMgrGetDataHandle(FormMgrTag* manager)
{
    return manager == nullptr ? nullptr : ManagerOf(manager).GetWindow().RefCon();
}

FormObjTag* FormMgrGetObjHandle(FormMgrTag* manager, SHORT objectId)
{
    return manager == nullptr ? nullptr : ManagerOf(manager).Find(objectId);
}

void FormMgrShowObj(FormMgrTag* manager, SHORT objectId)
{
    Update(manager, objectId, [](Object& object) { object.SetVisible(true); });
}

void FormMgrHideObj(FormMgrTag* manager, SHORT objectId)
{
    Update(manager, objectId, [](Object& object) { object.SetVisible(false); });
}

void FormMgrEnableObj(FormMgrTag* manager, SHORT objectId)
{
    Update(manager, objectId, [](Object& object) { object.SetEnabled(true); });
}

void FormMgrDisableObj(FormMgrTag* manager, SHORT objectId)
{
    Update(manager, objectId, [](Object& object) { object.SetEnabled(false); });
}

void FormMgrRefreshObj(FormMgrTag* manager, SHORT objectId)
{
    Update(manager, objectId, [](Object&) {});
}

void FormMgrSelectObj(FormMgrTag* manager, SHORT objectId, SHORT, SHORT)
{
    Update(manager, objectId, [](Object& object) { object.Owner().SetCurrentObject(object.Id()); });
}

void FormMgrSetObjTitle(FormMgrTag* manager, SHORT objectId, const char* title)
{
    Update(manager, objectId, [&](Object& object) { object.SetTitle(title != nullptr ? title : ""); });
}

void FormMgrUndoObj(FormMgrTag* manager, SHORT objectId)
{
    // Objects show their binding's value at all times: what the user typed is dropped by showing it again.
    FormMgrRefreshObj(manager, objectId);
}

void FormMgrSetObjPickListHandle(FormMgrTag* manager, SHORT objectId, PickListTag* list)
{
    Object* object = manager == nullptr ? nullptr : ManagerOf(manager).Find(objectId);
    if (object == nullptr)
    {
        PickListDelete(list);
        return;
    }
    object->SetList(list);
    ManagerOf(manager).GetWindow().Changed();
}

SHORT FormMgrGetCurObj(FormMgrTag* manager)
{
    return manager == nullptr ? 0 : ManagerOf(manager).CurrentObject();
}

void FormMgrPostBtnClick(FormMgrTag* manager, SHORT answer, SHORT out, SHORT objectId)
{
    if (manager != nullptr)
        ManagerOf(manager).GetWindow().Post({answer, out, objectId});
}

void FormMgrRefresh(FormMgrTag* manager, SHORT)
{
    if (manager != nullptr)
        ManagerOf(manager).GetWindow().Changed();
}

void FormMgrInval(FormMgrTag* manager)
{
    FormMgrRefresh(manager, 1);
}

void FormMgrUpdate(FormMgrTag* manager)
{
    FormMgrRefresh(manager, 1);
}

BOOL SubFormSetOffsets(SubFormTag* subForm, HINSTANCE, SHORT, LONG reserved, ...)
{
    if (subForm == nullptr)
        return FALSE;
    auto& manager = static_cast<Manager&>(*subForm);
    Forms::SettingsList settings;
    va_start(settings.list, reserved);
    bool applied = Forms::ApplyAll(manager.BoundObjects(), settings, manager.GetWindow().RefCon());
    va_end(settings.list);
    manager.GetWindow().Changed();
    return applied ? TRUE : FALSE;
}

void* FOSubGetDataHandle(SubTabTag* subTab)
{
    return subTab == nullptr ? nullptr : static_cast<Object*>(subTab)->Owner().GetWindow().RefCon();
}

SubTabTag* FormMgrGetParentSubTab(FormMgrTag* manager)
{
    if (manager == nullptr)
        return nullptr;
    Object* container = ManagerOf(manager).Container();
    return container != nullptr && container->Kind() == Forms::ObjectKind::Tabs ? container : nullptr;
}

SHORT SubTabGetActiveTab(SubTabTag* subTab)
{
    return subTab == nullptr ? 0 : static_cast<Object*>(subTab)->activeTab;
}
