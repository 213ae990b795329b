#pragma once

// The objects of one form or sub-form, in resource order, with the procedure that hears their events.

#include "host/forms/model/object.h"

#include <memory>
#include <vector>

struct FormMgrTag
{
protected:
    ~FormMgrTag() = default;
};

struct SubFormTag
{
protected:
    ~SubFormTag() = default;
};

namespace Forms
{

class Window;

class Manager final : public FormMgrTag, public SubFormTag
{
public:
    /// A window's own form (`container` null) or a sub-form shown in the object `container`.
    Manager(Window& window, HINSTANCE module, const FormLayout& layout, Object* container);
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    Window& GetWindow() const { return m_window; }
    HINSTANCE Module() const { return m_module; }
    const FormLayout& Layout() const { return m_layout; }
    Object* Container() const { return m_container; }
    /// Sub-forms first, then this form's own objects; null when there is none.
    Object* Find(SHORT id) const;
    const std::vector<std::unique_ptr<Object>>& Objects() const { return m_objects; }
    /// The objects that take the settings of the creation call, in resource order.
    std::vector<Object*> BoundObjects() const;

    void SetProc(SubFormProc proc) { m_subProc = proc; }
    bool IsSubForm() const { return m_container != nullptr; }
    /// Sends an object event to this form's procedure: the sub-form's, or the window's.
    LONGLONG Send(SHORT event, Object* object, LONGLONG value1, LONGLONG value2);

    SHORT CurrentObject() const { return m_current; }
    void SetCurrentObject(SHORT id) { m_current = id; }

private:
    void Add(const ObjectLayout& layout, Object* container, const std::string& lastLabel);

    Window& m_window;
    HINSTANCE m_module;
    const FormLayout& m_layout;
    Object* m_container;
    SubFormProc m_subProc = nullptr;
    std::vector<std::unique_ptr<Object>> m_objects;
    SHORT m_current = 0;
};

Manager& ManagerOf(FormMgrTag* manager);

} // namespace Forms
