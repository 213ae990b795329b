#pragma once

// One modal window of the form system as a Qt dialog: a widget for each object, laid out by the form's rows,
// columns and groups, and kept in step with the model. What the user does goes to the window's interaction
// operations; what the model changes comes back through Sync.

#include "include/platform/windows/types.h"

#include <QDialog>

#include <map>

class QBoxLayout;
class QLabel;

namespace Forms
{
class Manager;
class Object;
class Window;
} // namespace Forms

namespace FormsQt
{

class RowModel;

class FormDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit FormDialog(Forms::Window& window);

    /// Shows the model's state; closes the dialog once the window has closed.
    void Sync();
    Forms::Window& Model() const { return m_window; }
    /// The widget of an object, or null.
    QWidget* WidgetOf(SHORT objectId) const;

    void reject() override;
    void accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(Forms::Manager& form, QWidget* parent, QBoxLayout* layout);
    QWidget* Make(Forms::Object& object, QWidget* parent);
    void Place(Forms::Object& object, QWidget* widget, QBoxLayout* layout);
    void SyncObject(Forms::Object& object, QWidget* widget);
    void BuildTabPage(Forms::Object& tabs, int index);
    /// Shows the form that a sub-form object holds now, when it is another than the one shown (a wizard's pane).
    void RebuildSubForms();
    /// Runs what the model queued and shows the result.
    void After();

    Forms::Window& m_window;
    std::map<Forms::Object*, QWidget*> m_widgets;
    std::map<Forms::Object*, RowModel*> m_rows;
    std::map<QWidget*, Forms::Object*> m_editors;
    std::map<Forms::Object*, Forms::Manager*> m_shownForms;
    /// The number of rows for which a list's columns were last fitted.
    std::map<Forms::Object*, int> m_fittedRows;
    bool m_syncing = false;
    bool m_dirty = false;
    /// A tab page or a pane was built, or a list widened, since the window last fitted its contents.
    bool m_needsRoom = false;
    QLabel* m_pendingLabel = nullptr;
};

} // namespace FormsQt
