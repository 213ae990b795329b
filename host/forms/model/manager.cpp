#include "host/forms/model/manager.h"

#include "host/forms/model/resources.h"
#include "host/forms/model/window.h"

namespace Forms
{

Manager::Manager(Window& window, HINSTANCE module, const FormLayout& layout, Object* container)
    : m_window(window), m_module(module), m_layout(layout), m_container(container)
{
    std::string label;
    for (const ObjectLayout& child : layout.root.children)
    {
        Add(child, nullptr, label);
        label = child.kind == ObjectKind::Label ? child.caption : std::string();
    }
}

Manager::~Manager() = default;

void Manager::Add(const ObjectLayout& layout, Object* container, const std::string& lastLabel)
{
    m_objects.push_back(std::make_unique<Object>(*this, layout));
    Object* object = m_objects.back().get();
    object->SetContainer(container);
    if (std::optional<LONG> columns = layout.Number("columns"))
        if (auto loaded = LoadColumnSet(m_module, static_cast<SHORT>(*columns)))
            object->SetColumns(std::move(*loaded));
    if (layout.caption.empty())
        object->SetLabel(layout.attributes.count("label") ? layout.Attribute("label") : lastLabel);
    std::string label;
    for (const ObjectLayout& child : layout.children)
    {
        Add(child, object, label);
        label = child.kind == ObjectKind::Label ? child.caption : std::string();
    }
}

Object* Manager::Find(SHORT id) const
{
    for (const auto& object : m_objects)
        if (object->Id() == id && id != 0)
            return object.get();
    for (const auto& object : m_objects)
        for (const auto& [tab, form] : object->subForms)
            if (Object* found = form->Find(id))
                return found;
    return nullptr;
}

std::vector<Object*> Manager::BoundObjects() const
{
    std::vector<Object*> bound;
    for (const auto& object : m_objects)
        if (object->Layout().Has("bound"))
            bound.push_back(object.get());
    return bound;
}

LONGLONG Manager::Send(SHORT event, Object* object, LONGLONG value1, LONGLONG value2)
{
    SHORT id = object != nullptr ? object->Id() : 0;
    if (!IsSubForm())
        return m_window.Send(event, object, value1, value2);
    if (m_subProc == nullptr)
        return 0;
    BusyScope busy(m_window);
    return m_subProc(this, event, object, id, value1, value2);
}

Manager& ManagerOf(FormMgrTag* manager)
{
    return static_cast<Manager&>(*manager);
}

} // namespace Forms
