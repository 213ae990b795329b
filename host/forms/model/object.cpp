#include "host/forms/model/object.h"
#include "include/host/forms/lists.h"

#include "host/forms/model/front_end.h"
#include "host/forms/model/manager.h"
#include "host/forms/model/session.h"
#include "host/forms/model/window.h"
#include "include/host/forms/fobinder.h"
#include "include/host/util/tstring.h"

#include <algorithm>
#include <cstring>

namespace Forms
{

namespace
{

LONGLONG ReadMemory(const void* address, LONG size)
{
    switch (size)
    {
    case 1:
        return *static_cast<const std::uint8_t*>(address);
    case 2:
        return *static_cast<const std::int16_t*>(address);
    case 8:
        return *static_cast<const std::int64_t*>(address);
    default:
        return *static_cast<const std::int32_t*>(address);
    }
}

void WriteMemory(void* address, LONG size, LONGLONG value)
{
    switch (size)
    {
    case 1:
        *static_cast<std::uint8_t*>(address) = static_cast<std::uint8_t>(value);
        break;
    case 2:
        *static_cast<std::int16_t*>(address) = static_cast<std::int16_t>(value);
        break;
    case 8:
        *static_cast<std::int64_t*>(address) = value;
        break;
    default:
        *static_cast<std::int32_t*>(address) = static_cast<std::int32_t>(value);
        break;
    }
}
} // namespace

Object::Object(Manager& owner, const ObjectLayout& layout) : m_owner(owner), m_layout(layout), m_title(layout.caption)
{
    m_visible = !layout.Has("hidden");
    m_enabled = !layout.Has("disabled");
    m_bold = layout.Has("bold");
    m_maxLength = layout.Number("max").value_or(0);
    if (layout.Has("multiline"))
        m_flags |= kFormObjMultiLine;
    if (layout.kind == ObjectKind::Check || layout.kind == ObjectKind::Radio)
        m_number = layout.Has("checked") ? RadioValue() : 0;
}

Object::~Object()
{
    // A tab list outlives the pane that showed it: it lets go of this object, which is going.
    if (m_tabList != nullptr)
        m_tabList->SetFormObj(nullptr, nullptr, 0);
    if (m_binding.mode == Binding::Mode::Binder && m_binding.binder != nullptr)
        m_binding.binder->UnadviseSink(m_sink);
}

LONGLONG Object::Request(SHORT code, LONGLONG value, LONGLONG)
{
    LONGLONG answer = 0;
    switch (code)
    {
    case FormObjRequest::SetFont:
        m_bold = reinterpret_cast<HFONT>(value) == GetThemeFontBold();
        break;
    case FormObjRequest::GetFlags:
        return m_flags;
    case FormObjRequest::SetFlags:
        m_flags = value;
        break;
    case FormObjRequest::SetText:
        if (value != 0)
            m_title = reinterpret_cast<const Util::TString<char>*>(value)->c_str();
        break;
    case FormObjRequest::GetProgress:
        return m_progress;
    case FormObjRequest::SetProgress:
        m_progress = static_cast<LONG>(std::clamp<LONGLONG>(value, 0, kProgressEnd));
        m_owner.GetWindow().Changed();
        if (Session::Get().IsOpen(&m_owner.GetWindow()))
            CurrentFrontEnd().Progressing(m_owner.GetWindow());
        return 0;
    default:
        return 0;
    }
    m_owner.GetWindow().Changed();
    return answer;
}

void Object::SetTitle(std::string title)
{
    m_title = std::move(title);
}

bool Object::Usable() const
{
    for (const Object* object = this; object != nullptr; object = object->m_container)
        if (!object->m_visible || !object->m_enabled)
            return false;
    const Object* holder = m_owner.Container();
    return holder == nullptr || holder->Usable();
}

Manager* Object::ActiveSubForm() const
{
    auto found = subForms.find(m_layout.kind == ObjectKind::Tabs ? activeTab : 0);
    return found == subForms.end() ? nullptr : found->second.get();
}

void Object::Bind(const Binding& binding)
{
    if (m_binding.mode == Binding::Mode::Binder && m_binding.binder != nullptr)
        m_binding.binder->UnadviseSink(m_sink);
    m_binding = binding;
    if (m_binding.mode == Binding::Mode::Binder && m_binding.binder != nullptr)
    {
        m_sink = CBFunctor0(*this, &Object::OnBoundChange);
        m_binding.binder->AdviseSink(m_sink);
    }
}

void Object::OnBoundChange()
{
    m_owner.GetWindow().Changed();
}

bool Object::HoldsText() const
{
    switch (m_binding.mode)
    {
    case Binding::Mode::Binder:
        return m_binding.binder->HoldsText();
    case Binding::Mode::Memory:
        return m_binding.text;
    default:
        return m_layout.kind == ObjectKind::Edit;
    }
}

LONGLONG Object::Number() const
{
    switch (m_binding.mode)
    {
    case Binding::Mode::Binder:
        return m_binding.binder->HoldsText() ? 0 : m_binding.binder->GetNumber();
    case Binding::Mode::Memory:
        return m_binding.text ? 0 : ReadMemory(m_binding.address, m_binding.size);
    default:
        return m_number;
    }
}

std::string Object::Text() const
{
    switch (m_binding.mode)
    {
    case Binding::Mode::Binder:
        return m_binding.binder->GetText();
    case Binding::Mode::Memory:
        if (m_binding.text)
            return static_cast<const Util::TString<char>*>(m_binding.address)->c_str();
        return std::to_string(ReadMemory(m_binding.address, m_binding.size));
    default:
        return HoldsText() ? m_text : std::to_string(m_number);
    }
}

LONG Object::ValidateNumber(LONGLONG value)
{
    return m_binding.mode == Binding::Mode::Binder ? m_binding.binder->ValidateNumber(value) : 0;
}

LONG Object::ValidateText(const std::string& value)
{
    return m_binding.mode == Binding::Mode::Binder ? m_binding.binder->ValidateText(value.c_str()) : 0;
}

LONG Object::WriteNumber(LONGLONG value)
{
    switch (m_binding.mode)
    {
    case Binding::Mode::Binder:
        return m_binding.binder->SetNumber(value, m_sink);
    case Binding::Mode::Memory:
        if (m_binding.text)
            return E_INVALIDARG;
        WriteMemory(m_binding.address, m_binding.size, value);
        return 0;
    default:
        m_number = value;
        return 0;
    }
}

LONG Object::WriteText(const std::string& value)
{
    std::string text = value;
    if (m_maxLength > 0 && text.size() > static_cast<std::size_t>(m_maxLength))
    {
        // A limit never cuts inside a character.
        std::size_t length = static_cast<std::size_t>(m_maxLength);
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
        text.resize(length);
    }
    switch (m_binding.mode)
    {
    case Binding::Mode::Binder:
        return m_binding.binder->SetText(text.c_str(), m_sink);
    case Binding::Mode::Memory:
        if (!m_binding.text)
            return E_INVALIDARG;
        *static_cast<Util::TString<char>*>(m_binding.address) = text.c_str();
        return 0;
    default:
        m_text = text;
        return 0;
    }
}

void Object::SetOption(LONG code, LONG value)
{
    if (code == FormBinding::FillColour)
        m_fill = static_cast<COLORREF>(value);
}

void Object::SetList(PickListTag* list)
{
    if (list != m_list.get())
        m_list.reset(list);
}

} // namespace Forms
