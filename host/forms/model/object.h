#pragma once

// One object of a form: its state (shown, enabled, title, value) and its binding. Values are numbers (check boxes,
// radios, pick lists by item id, list rows) or texts (edits).

#include "host/forms/model/pick_list.h"
#include "host/forms/model/resource_layout.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/functor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FOBinderVoidStar;
class CTabList;

struct TableTag
{
protected:
    ~TableTag() = default;
};

struct SubTabTag
{
protected:
    ~SubTabTag() = default;
};

namespace Forms
{

class Manager;

/// A progress bar's value runs from 0 to this.
inline constexpr LONG kProgressEnd = 100;

struct Binding
{
    enum class Mode
    {
        None,
        Memory,
        Binder,
    };
    Mode mode = Mode::None;
    void* address = nullptr;
    LONG size = 0;
    bool text = false;
    FOBinderVoidStar* binder = nullptr;
    LONG listFlags = 0;
};

struct TableColumn
{
    LONG kind = 0;
    FOBinderVoidStar* binder = nullptr;
    PickListTag* list = nullptr;
};

class Object final : public FormObjTag, public TableTag, public SubTabTag
{
public:
    Object(Manager& owner, const ObjectLayout& layout);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    LONGLONG Request(SHORT code, LONGLONG value, LONGLONG reserved) override;

    const ObjectLayout& Layout() const { return m_layout; }
    SHORT Id() const { return m_layout.id; }
    ObjectKind Kind() const { return m_layout.kind; }
    Manager& Owner() const { return m_owner; }

    /// The caption with any title set since; the label before an edit names it.
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string title);
    /// The caption, or for an object without one the label that stands before it.
    const std::string& Name() const { return m_title.empty() ? m_label : m_title; }
    void SetLabel(std::string label) { m_label = std::move(label); }
    bool Visible() const { return m_visible; }
    bool Enabled() const { return m_enabled; }
    void SetVisible(bool visible) { m_visible = visible; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    /// Shown and enabled, and so are the containers around it.
    bool Usable() const;
    bool Bold() const { return m_bold; }
    LONG Progress() const { return m_progress; }
    LONGLONG Flags() const { return m_flags; }
    LONG MaxLength() const { return m_maxLength; }
    void SetMaxLength(LONG length) { m_maxLength = length; }
    RECT Rect() const { return m_rect; }
    void SetRect(const RECT& rect) { m_rect = rect; }
    COLORREF FillColour() const { return m_fill; }
    Object* Container() const { return m_container; }
    void SetContainer(Object* container) { m_container = container; }

    /// The radio's value, or the check box's value when set.
    LONG RadioValue() const { return m_layout.Number("value").value_or(1); }

    // Binding and value.
    void Bind(const Binding& binding);
    bool HoldsText() const;
    LONGLONG Number() const;
    std::string Text() const;
    /// Writes a value past the checks; the caller has run them.
    LONG WriteNumber(LONGLONG value);
    LONG WriteText(const std::string& value);
    LONG ValidateNumber(LONGLONG value);
    LONG ValidateText(const std::string& value);
    void SetOption(LONG code, LONG value);

    // Pick lists and lists.
    PickListTag* List() const { return m_list.get(); }
    /// The object owns the list from now on; a list given again is kept.
    void SetList(PickListTag* list);
    const std::vector<ColumnLayout>& Columns() const { return m_columns; }
    void SetColumns(std::vector<ColumnLayout> columns) { m_columns = std::move(columns); }
    CTabList* TabList() const { return m_tabList; }
    void SetTabList(CTabList* list) { m_tabList = list; }

    // Tables.
    TableProc tableProc = nullptr;
    void* rowModel = nullptr;
    std::vector<TableColumn> tableColumns;

    // Sub-forms and sub-tab controls.
    SubTabProc subTabProc = nullptr;
    SubFormProc subFormProc = nullptr;
    SHORT activeTab = 0;
    /// The forms shown in this object: by tab id in a sub-tab control, under 0 in a sub-form object.
    std::map<SHORT, std::unique_ptr<Manager>> subForms;
    Manager* ActiveSubForm() const;

private:
    void OnBoundChange();

    Manager& m_owner;
    const ObjectLayout& m_layout;
    Object* m_container = nullptr;
    std::string m_title;
    std::string m_label;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_bold = false;
    LONG m_progress = 0;
    LONGLONG m_flags = 0;
    LONG m_maxLength = 0;
    RECT m_rect{};
    COLORREF m_fill = 0;
    Binding m_binding;
    CBFunctor0 m_sink;
    LONGLONG m_number = 0;
    std::string m_text;
    std::unique_ptr<PickListTag> m_list;
    std::vector<ColumnLayout> m_columns;
    CTabList* m_tabList = nullptr;
};

} // namespace Forms
