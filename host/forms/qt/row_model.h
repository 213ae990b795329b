#pragma once

// The rows of a list, a check list or a table, read from the form system as the view shows them: no row is copied
// and no row has a widget of its own.

#include <QAbstractTableModel>

namespace Forms
{
class Object;
class Window;
} // namespace Forms

namespace FormsQt
{

class RowModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    RowModel(Forms::Window& window, Forms::Object& object, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// The choices of a pick-list column, for its editor.
    QStringList Choices(int column) const;
    /// Shows the form system's rows again.
    void Reload();

private:
    bool IsCheckColumn(int column) const;
    bool IsTable() const;

    Forms::Window& m_window;
    Forms::Object& m_object;
    int m_rows = 0;
};

} // namespace FormsQt
