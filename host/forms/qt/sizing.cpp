#include "host/forms/qt/sizing.h"

#include "host/forms/model/object.h"
#include "include/platform/windows/types.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace FormsQt
{

namespace
{

using Forms::ObjectKind;

/// A field for a path or a name shows this many characters; a shorter field shows its longest value.
constexpr int kFieldCharacters = 40;
/// Room for the field's frame and cursor, in characters.
constexpr int kFieldPadding = 2;
/// A text wraps no narrower than this, in characters, so that a short sentence stays on one line.
constexpr int kWrapCharacters = 32;
/// What a formatted text needs beyond the advance of its characters so as not to wrap, in characters.
constexpr int kTextSlack = 1;
/// A list column is no wider than this for its rows alone, in characters.
constexpr int kWidestColumn = 40;
/// Room beside a cell's text, in pixels, for its grid line and focus frame where the view doesn't count them.
constexpr int kCellPadding = 12;
/// A list asks for no more width than this, in characters; wider rows scroll.
constexpr int kWidestList = 110;

bool IsVertical(const QBoxLayout& layout)
{
    return layout.direction() == QBoxLayout::TopToBottom || layout.direction() == QBoxLayout::BottomToTop;
}

/// The widest line of a form's text as the label draws it, bold or not.
int TextWidth(const QLabel& label, const std::string& text, bool bold)
{
    QString plain = QString::fromStdString(text);
    bold = bold || plain.contains("<b>");
    plain.remove("<b>").remove("</b>");
    QFont font = label.font();
    font.setBold(bold);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : plain.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

bool TakesWidth(const Forms::ObjectLayout& object)
{
    switch (object.kind)
    {
    case ObjectKind::Edit:
    case ObjectKind::PickList:
    case ObjectKind::List:
    case ObjectKind::CheckList:
    case ObjectKind::Table:
    case ObjectKind::Progress:
    case ObjectKind::Tabs:
    case ObjectKind::SubForm:
        return true;
    default:
        return std::any_of(object.children.begin(), object.children.end(),
                           [](const Forms::ObjectLayout& child) { return TakesWidth(child); });
    }
}

void SizeToContents(Forms::Object& object, QWidget& widget)
{
    const int character = widget.fontMetrics().averageCharWidth();
    switch (object.Kind())
    {
    case ObjectKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(&widget))
        {
            const LONG longest = object.Layout().Number("max").value_or(kFieldCharacters);
            const int shown = std::min<int>(kFieldCharacters, static_cast<int>(longest)) + kFieldPadding;
            line->setMinimumWidth(shown * character);
            line->setSizePolicy(QSizePolicy::Expanding, line->sizePolicy().verticalPolicy());
        }
        break;
    case ObjectKind::PickList: {
        // A pick list is as wide as its longest item, also when its items come after the window is made.
        auto& box = static_cast<QComboBox&>(widget);
        box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box.setSizePolicy(QSizePolicy::Expanding, box.sizePolicy().verticalPolicy());
        break;
    }
    case ObjectKind::Picture:
        widget.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        break;
    case ObjectKind::Tabs:
        widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        break;
    default:
        break;
    }
}

void FitText(QLabel& label, const std::string& text, bool bold)
{
    const int character = label.fontMetrics().averageCharWidth();
    const int width = TextWidth(label, text, bold);
    const int wanted = width == 0 ? 0 : std::min(width + kTextSlack * character, kWrapCharacters * character);
    if (label.minimumWidth() != wanted)
        label.setMinimumWidth(wanted);
}

void PlaceInLayout(Forms::Object& object, QWidget& widget, QBoxLayout& layout)
{
    const ObjectKind kind = object.Kind();
    const bool grows = kind == ObjectKind::Table || kind == ObjectKind::List || kind == ObjectKind::CheckList ||
                       kind == ObjectKind::Tabs ||
                       (kind == ObjectKind::Edit && (object.Flags() & kFormObjMultiLine) != 0);
    // A button in a column keeps its own width rather than the column's.
    const bool keepsWidth = IsVertical(layout) && (kind == ObjectKind::Button || kind == ObjectKind::PictureButton);
    layout.addWidget(&widget, grows ? 1 : 0, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
}

void CloseColumn(const Forms::ObjectLayout& container, QBoxLayout& layout)
{
    if (container.kind == ObjectKind::Column || container.kind == ObjectKind::Group ||
        container.kind == ObjectKind::Panel)
        layout.addStretch();
}

void CloseRow(const Forms::ObjectLayout& row, QBoxLayout& layout)
{
    if (row.kind != ObjectKind::Row || TakesWidth(row) || row.children.empty() || layout.count() == 0)
        return;
    // A text or a column at the end of the row reads on to its end (a title after its number, a value after its
    // name); anything else stands at the start.
    const ObjectKind last = row.children.back().kind;
    if (last == ObjectKind::Text || (Forms::IsContainer(last) && last != ObjectKind::Tabs))
        layout.setStretch(layout.count() - 1, 1);
    else
        layout.addStretch();
}

bool FitColumns(Forms::Object& object, QTableView& view, bool again)
{
    const int character = view.fontMetrics().averageCharWidth();
    QHeaderView& header = *view.horizontalHeader();
    const int columns = view.model() != nullptr ? view.model()->columnCount() : 0;
    // The table view keeps the measure of a column's rows to itself; the item view's own shows it.
    const QAbstractItemView& rows = view;
    int total = 0;
    for (int column = 0; column < columns; ++column)
    {
        int wanted = header.sectionSizeHint(column);
        if (static_cast<std::size_t>(column) < object.Columns().size())
            if (LONG width = object.Columns()[static_cast<std::size_t>(column)].width; width > 0)
                wanted = std::max(wanted, static_cast<int>(width) * character + kCellPadding);
        // The rows shown widen a column up to a limit; a longer value scrolls or wraps.
        int measured = rows.sizeHintForColumn(column);
        // The view measures the rows about those shown; the last row, often the longest number, is measured too.
        if (const int count = view.model()->rowCount(); count > 0)
            measured = std::max(measured,
                                rows.sizeHintForIndex(view.model()->index(count - 1, column)).width() + kCellPadding);
        wanted = std::max(wanted, std::min(measured, kWidestColumn * character));
        // Once fitted, a column keeps the width it had; at first it has only the view's default.
        if (again)
            wanted = std::max(wanted, view.columnWidth(column));
        view.setColumnWidth(column, wanted);
        total += wanted;
    }
    if (view.verticalHeader()->isVisible())
        total += view.verticalHeader()->sizeHint().width();
    total += 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    total = std::min(total, kWidestList * character);
    if (total <= view.minimumWidth())
        return false;
    view.setMinimumWidth(total);
    return true;
}

void GrowToFit(QWidget& window)
{
    if (!window.isVisible())
        return; // a window not yet shown takes the size of its contents as it shows
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window.layout())
        layout->activate();
    QSize wanted = window.size().expandedTo(window.sizeHint()).expandedTo(window.minimumSizeHint());
    if (const QScreen* screen = window.screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    if (wanted != window.size())
        window.resize(wanted);
}

} // namespace FormsQt
