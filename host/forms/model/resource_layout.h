#pragma once

// What a form resource describes: a form or wizard pane as rows, columns and groups of objects with ids, captions
// and kinds, and the pick lists, column sets and wizards beside them. Nothing here has a rectangle or a bitmap;
// the front end lays the objects out.

#include "include/platform/windows/types.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Forms
{

enum class ObjectKind
{
    Column, ///< containers: their objects stacked or side by side
    Row,
    Group,
    Panel,
    Buttons,
    Tabs,
    Tab,
    Label,
    Text, ///< formatted text, <b> for bold
    Link,
    Picture,
    PictureButton,
    Button,
    Edit,
    Check,
    Radio,
    PickList,
    List,
    CheckList,
    Table,
    Progress,
    SubForm,
};

bool IsContainer(ObjectKind kind);
/// The word that names the kind in a resource.
const char* KindName(ObjectKind kind);

struct ObjectLayout
{
    ObjectKind kind = ObjectKind::Column;
    SHORT id = 0;
    std::string caption;
    std::map<std::string, std::string> attributes;
    std::vector<std::string> flags;
    std::vector<ObjectLayout> children;
    int line = 0;

    bool Has(const std::string& flag) const;
    std::optional<LONG> Number(const std::string& attribute) const;
    std::string Attribute(const std::string& attribute) const;
};

struct FormLayout
{
    SHORT id = 0;
    std::string title;
    std::string help;
    SHORT previous = 0; ///< wizard panes
    SHORT next = 0;
    ObjectLayout root;
};

struct PickListItem
{
    LONG id;
    std::string text;
};

/// A column of a tab list or table, one line of a column set resource.
struct ColumnLayout
{
    SHORT id = 0;
    std::string title;
    LONG width = 0;
    LONG kind = 0;
    LONG maxLength = 0;
    bool check = false;
    std::string align;
};

struct WizardLayout
{
    SHORT id = 0;
    std::string title;
    SHORT firstPane = 0;
};

/// A resource that can't be read, with the line that is wrong.
class ResourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

FormLayout ParseForm(const std::string& text);
std::vector<PickListItem> ParsePickList(const std::string& text);
std::vector<ColumnLayout> ParseColumnSet(const std::string& text);
WizardLayout ParseWizard(const std::string& text);
/// A tab label resource: one line `tablabel ID "caption"`.
std::string ParseTabLabel(const std::string& text);

} // namespace Forms
