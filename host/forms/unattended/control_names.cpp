/*
 * Finds the controls that answers name and puts values into them. Names from both sides go through
 * Fold() before they are compared, so case, "&" and trailing punctuation don't matter.
 * FindControl() walks the form and its active subforms for a match, and SetValue() then picks the
 * window call that suits the kind of control found. Failure comes back as null, no value or false,
 * and the caller reports it.
 */
#include "host/forms/unattended/control_names.h"

#include <cctype>
#include <functional>

namespace Unattended
{

namespace
{

// Visits an object before the objects of its active subform, to any depth, which settles what
// "first" means in FindControl().
void Visit(Forms::Manager& form, const std::function<void(Forms::Object&)>& visit)
{
    for (const auto& object : form.Objects())
    {
        visit(*object);
        if (Forms::Manager* shown = object->ActiveSubForm())
            Visit(*shown, visit);
    }
}

// Tabs are containers too, but answers must be able to name them to select a tab.
bool IsControl(Forms::ObjectKind kind)
{
    return !Forms::IsContainer(kind) || kind == Forms::ObjectKind::Tabs;
}

} // namespace

// "< &Back" becomes "< back" and then "back"; "Name :" loses its colon, and the second trim takes
// the blank left before it.
std::string Fold(const std::string& text)
{
    std::string folded;
    for (char c : text)
        if (c != '&')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto trim = [&] {
        while (!folded.empty() && std::isspace(static_cast<unsigned char>(folded.back())))
            folded.pop_back();
        std::size_t first = folded.find_first_not_of(" \t\n");
        folded.erase(0, first == std::string::npos ? folded.size() : first);
    };
    trim();
    // A wizard's "< Back" and "Next >" are named without their arrows.
    if (folded.size() > 2 && folded.rfind("< ", 0) == 0)
        folded.erase(0, 2);
    // Each tail is removed at most once, in this order. The size test keeps a text that is nothing
    // but a tail, so ":" stays ":" rather than becoming empty.
    for (const char* tail : {"...", ":", " >"})
    {
        std::string end(tail);
        if (folded.size() > end.size() && folded.compare(folded.size() - end.size(), end.size(), end) == 0)
            folded.erase(folded.size() - end.size());
    }
    trim();
    return folded;
}

bool NameMatches(const std::string& answer, const std::string& shown)
{
    std::string wanted = Fold(answer);
    std::string have = Fold(shown);
    // An empty name would equal an empty title and be found inside every long text, so it matches
    // nothing.
    if (wanted.empty())
        return false;
    // A long text is matched by the words the answers quote from it.
    constexpr std::size_t kQuotable = 40;
    // The length is that of the folded text: with 40 characters or fewer the whole must be equal,
    // from 41 on a part is enough.
    return have == wanted || (have.size() > kQuotable && have.find(wanted) != std::string::npos);
}

Forms::Object* FindControl(Forms::Window& window, const std::string& name)
{
    Forms::Object* found = nullptr;
    Forms::Object* hidden = nullptr;
    bool byId = name.size() > 1 && name[0] == '#';
    Visit(window.Form(), [&](Forms::Object& object) {
        // A label is passed over so that it can't be returned in place of the control it names.
        if (!IsControl(object.Kind()) || object.Kind() == Forms::ObjectKind::Label)
            return;
        bool match = byId ? "#" + std::to_string(object.Id()) == name : Fold(object.Name()) == Fold(name);
        if (!match)
            return;
        if (object.Usable() && found == nullptr)
            found = &object;
        else if (hidden == nullptr)
            hidden = &object;
    });
    // A match that can't be used is still returned when there is no usable one, so the caller can
    // say that it is disabled or hidden instead of missing.
    return found != nullptr ? found : hidden;
}

std::optional<SHORT> FindTab(Forms::Object& tabs, const std::string& name)
{
    for (const Forms::ObjectLayout& tab : tabs.Layout().children)
        if (Fold(tab.caption) == Fold(name) || "#" + std::to_string(tab.id) == name)
            return tab.id;
    return std::nullopt;
}

bool SetValue(Forms::Window& window, Forms::Object& control, const std::string& value)
{
    switch (control.Kind())
    {
    case Forms::ObjectKind::Edit:
        return window.SetText(control, value);
    case Forms::ObjectKind::Check: {
        std::string folded = Fold(value);
        bool on = folded == "on" || folded == "yes" || folded == "1" || folded == "true";
        bool off = folded == "off" || folded == "no" || folded == "0" || folded == "false";
        // A word that is neither on nor off fails here, before the check box is touched.
        return (on || off) && window.SetChecked(control, on);
    }
    case Forms::ObjectKind::Radio:
        // A radio can't be switched off by an answer; "on" clicks it and any other value fails.
        return Fold(value) == "on" && window.Click(control);
    case Forms::ObjectKind::PickList: {
        if (control.List() == nullptr)
            return false;
        // When several items have the same text, the first one is chosen.
        for (const PickListTag::Item& item : control.List()->items)
            if (Fold(item.text) == Fold(value) || "#" + std::to_string(item.id) == value)
                return window.ChooseItem(control, item.id);
        return false;
    }
    case Forms::ObjectKind::List:
    case Forms::ObjectKind::CheckList: {
        LONG rows = window.RowCount(control);
        // Selects the first row in which any cell equals the value; the row passed on counts from
        // 0.
        for (LONG row = 0; row < rows; ++row)
            for (const std::string& cell : window.RowCells(control, row))
                if (Fold(cell) == Fold(value))
                    return window.SelectRow(control, row);
        return false;
    }
    default:
        return false;
    }
}

} // namespace Unattended
