/*
 * Presents one object of a form window as a Qt table model, so that a view reads and edits the
 * form system's rows in place. data() and setData() ask the window at the moment of the call; the
 * row count is the one thing kept here, taken by the constructor and by Reload(). When the form's
 * rows change, Reload() has to run, or the view goes on asking for the old number of rows.
 */
#include "host/forms/qt/row_model.h"

#include "host/forms/model/window.h"
#include "include/host/forms/lists.h"

#include <QBrush>
#include <QColor>

namespace FormsQt
{

namespace
{
/// The format that a form gives a cell to draw attention to it.
constexpr LONG kAlertFormat = 15;
} // namespace

// The window and the object are held by reference, so both must outlive the model.
RowModel::RowModel(Forms::Window& window, Forms::Object& object, QObject* parent)
    : QAbstractTableModel(parent), m_window(window), m_object(object)
{
    m_rows = m_window.RowCount(m_object);
}

bool RowModel::IsTable() const
{
    return m_object.Kind() == Forms::ObjectKind::Table;
}

bool RowModel::IsCheckColumn(int column) const
{
    const auto& columns = m_object.Columns();
    return column >= 0 && static_cast<std::size_t>(column) < columns.size() &&
           columns[static_cast<std::size_t>(column)].check;
}

// Answers from the stored count rather than from the window, because Qt must be told before a
// model's row count changes; Reload() does that.
int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    // An object without columns still gets one, max(1, 0) = 1, so that its rows have a cell to
    // show.
    return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(m_object.Columns().size()));
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    LONG row = index.row();
    LONG column = index.column();
    if (IsCheckColumn(index.column()))
    {
        if (role == Qt::CheckStateRole)
            return m_window.RowMarked(m_object, row) ? Qt::Checked : Qt::Unchecked;
        // A check column yields its box and nothing else, so no text is drawn beside it.
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        if (IsTable())
            return QString::fromStdString(m_window.TableCell(m_object, row, column));
        // A list's row comes as a whole and may hold fewer cells than there are columns; the cells
        // it lacks show as empty text.
        std::vector<std::string> cells = m_window.RowCells(m_object, row);
        return static_cast<std::size_t>(column) < cells.size()
                   ? QString::fromStdString(cells[static_cast<std::size_t>(column)])
                   : QString();
    }
    if (role == Qt::ForegroundRole && !IsTable() && m_window.CellFormat(m_object, row, column) == kAlertFormat)
        return QBrush(QColor(Qt::darkRed));
    return {};
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const auto& columns = m_object.Columns();
    if (static_cast<std::size_t>(section) >= columns.size())
        return {};
    const std::string& title = columns[static_cast<std::size_t>(section)].title;
    // A title that starts with "#" is not shown: the header cell stays, but empty.
    return title.rfind('#', 0) == 0 ? QString() : QString::fromStdString(title);
}

Qt::ItemFlags RowModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (IsCheckColumn(index.column()))
        flags |= Qt::ItemIsUserCheckable;
    // An invalid index has column -1, which the cast turns into a huge number, so the comparison
    // also keeps it out of Columns().
    if (IsTable() && static_cast<std::size_t>(index.column()) < m_object.Columns().size())
    {
        LONG kind = m_object.Columns()[static_cast<std::size_t>(index.column())].kind;
        if (kind == TableCell::EditText || kind == TableCell::PickList)
            flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool RowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    bool done = false;
    if (role == Qt::CheckStateRole && IsCheckColumn(index.column()))
        done = m_window.ToggleMark(m_object, index.row());
    else if (role == Qt::EditRole && IsTable())
        done = m_window.SetCell(m_object, index.row(), index.column(), value.toString().toStdString());
    // The whole row is announced, not just the edited cell, so the view also reads its other cells
    // again.
    if (done)
        emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return done;
}

// Gives an empty list for anything but a table, for a table without rows, and for a column that
// has no list bound to it.
QStringList RowModel::Choices(int column) const
{
    QStringList choices;
    // A pick-list column's choices are those of the list bound to it in the current row.
    if (!IsTable() || m_rows == 0)
        return choices;
    m_window.TableCell(m_object, 0, column);
    if (static_cast<std::size_t>(column) < m_object.tableColumns.size())
        if (PickListTag* list = m_object.tableColumns[static_cast<std::size_t>(column)].list)
            for (const PickListTag::Item& item : list->items)
                choices << QString::fromStdString(item.text);
    return choices;
}

void RowModel::Reload()
{
    int rows = m_window.RowCount(m_object);
    if (rows != m_rows)
    {
        // A reset makes views drop their selection and current cell, so it is kept for a changed
        // count; with the same count the cells are merely read again.
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

} // namespace FormsQt
