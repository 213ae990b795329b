/*
 * Shows a form window as a Qt dialog and turns the user's actions into operations on the window.
 * Build and Make create the widgets from the form's objects and note which widget belongs to which
 * object. A widget's handler passes the action to the model and then calls After, which does the
 * session's idle work and copies the model back into the widgets through Sync. The model therefore
 * has the last word: a check box that it refuses to tick is unticked again by that Sync. Sync also
 * replaces the widgets of sub-forms that were swapped and ends the dialog once the window is
 * closed.
 */
#include "host/forms/qt/form_dialog.h"

#include "host/forms/model/session.h"
#include "host/forms/qt/picture.h"
#include "host/forms/qt/row_model.h"
#include "host/forms/qt/sizing.h"
#include "include/host/forms/lists.h"
#include "include/platform/windows/messages.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace FormsQt
{

namespace
{

using Forms::Object;
using Forms::ObjectKind;

// Sizes in Qt's pixels; the two heights are minimums, so lists and tables may grow beyond them.
constexpr int kPictureSize = 40;
constexpr int kPictureButtonSize = 56;
constexpr int kListHeight = 120;
constexpr int kTableHeight = 180;

// The bytes are read as UTF-8, and toStdString writes UTF-8 on the way back, so comparing a
// widget's text with the model's compares like with like.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

/// A formatted text: everything shown as written, except <b> and </b>.
QString FormattedText(const std::string& text)
{
    // Escaping comes first, so the bold tags are the only ones to be put back and any other tag
    // shows as plain characters. Newlines become break tags because rich text treats a newline as
    // a space.
    QString html = Text(text).toHtmlEscaped();
    html.replace("&lt;b&gt;", "<b>").replace("&lt;/b&gt;", "</b>").replace("\n", "<br>");
    return html;
}

// Gives the name that a style sheet takes: 0x336699 has 0x99 in its low byte for red, 0x66 for
// green and 0x33 for blue, which makes #996633.
QString Colour(COLORREF colour)
{
    // Colours are stored as blue, green, red from the high byte down.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF).name();
}

/// The editor of a table's pick-list cells.
class ChoiceDelegate final : public QStyledItemDelegate
{
public:
    ChoiceDelegate(RowModel& rows, QObject* parent) : QStyledItemDelegate(parent), m_rows(rows) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The choices belong to the column, not to the cell; a column without choices gets Qt's
        // standard editor.
        QStringList choices = m_rows.Choices(index.column());
        if (choices.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // On a box that can't be typed into, setCurrentText picks the entry with that text. A text
        // that is not among the choices leaves the box on its first entry.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // Not owned; the table view is the parent of both the model and this delegate.
    RowModel& m_rows;
};

QBoxLayout* LayoutFor(ObjectKind kind)
{
    if (kind == ObjectKind::Row || kind == ObjectKind::Buttons)
        return new QHBoxLayout;
    return new QVBoxLayout;
}

} // namespace

// Build makes the widgets and Sync then fills in their values and states, so Sync must come last.
// The dialog is not visible yet, so this Sync can't end it.
FormDialog::FormDialog(Forms::Window& window) : m_window(window)
{
    setWindowTitle(Text(window.Title()));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    Build(window.Form(), this, layout);
    // Room that no list or field takes goes below the form's objects, not between them, and above its buttons.
    const auto& objects = window.Form().Layout().root.children;
    const bool endsInButtons = !objects.empty() && objects.back().kind == ObjectKind::Buttons;
    // With four items in the layout and the buttons last, the stretch goes in at index 3, just
    // before them; -1 appends it.
    layout->insertStretch(endsInButtons ? layout->count() - 1 : -1);
    Sync();
}

// Serves the whole window, a tab's page and a sub-form alike. Objects without a container go into
// the given layout, the others into the layout made for their container.
void FormDialog::Build(Forms::Manager& form, QWidget* parent, QBoxLayout* layout)
{
    // Objects come in resource order; a container's objects follow it and go into its layout.
    std::map<Object*, QBoxLayout*> layouts;
    for (const auto& owned : form.Objects())
    {
        Object& object = *owned;
        QBoxLayout* into = object.Container() != nullptr ? layouts[object.Container()] : layout;
        // Asking the map for a container that has no layout adds a null entry, and the object is
        // skipped. Tab pages are filled by BuildTabPage instead.
        if (into == nullptr || object.Kind() == ObjectKind::Tab)
            continue;
        QWidget* holder = object.Container() != nullptr ? m_widgets[object.Container()] : parent;
        QWidget* widget = Make(object, holder);
        if (Forms::IsContainer(object.Kind()) && object.Kind() != ObjectKind::Tabs)
        {
            QBoxLayout* inner = LayoutFor(object.Kind());
            // A stretch ahead of the buttons pushes them to the far end of their row.
            if (object.Kind() == ObjectKind::Buttons)
                inner->addStretch();
            widget->setLayout(inner);
            // These containers draw no frame, so a margin would only push their contents out of
            // line with their neighbours; groups and panels keep theirs.
            if (object.Kind() == ObjectKind::Row || object.Kind() == ObjectKind::Column ||
                object.Kind() == ObjectKind::Buttons)
                inner->setContentsMargins(0, 0, 0, 0);
            layouts[&object] = inner;
        }
        Place(object, widget, into);
    }
    // Rows and columns are closed after the loop above, when each holds all its objects.
    for (auto& [object, inner] : layouts)
    {
        // A container without a layout of its own (the tabs) holds nothing to close.
        if (inner == nullptr)
            continue;
        CloseRow(object->Layout(), *inner);
        CloseColumn(object->Layout(), *inner);
    }
}

// Creates the widget for one object, connects its signals and notes it in m_widgets; a tab object
// gives null. The handlers hold a reference to the object, so a widget has to stop reporting
// before its object goes.
QWidget* FormDialog::Make(Object& object, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (object.Kind())
    {
    case ObjectKind::Column:
    case ObjectKind::Row:
    case ObjectKind::Buttons:
        widget = new QWidget(parent);
        break;
    case ObjectKind::Group:
        widget = new QGroupBox(Text(object.Title()), parent);
        break;
    case ObjectKind::Panel: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        widget = frame;
        break;
    }
    case ObjectKind::Label: {
        auto* label = new QLabel(Text(object.Title()), parent);
        label->setTextFormat(Qt::PlainText);
        m_pendingLabel = label;
        widget = label;
        break;
    }
    case ObjectKind::Text: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case ObjectKind::Link: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::RichText);
        connect(label, &QLabel::linkActivated, this, [this, &object] {
            m_window.Click(object);
            After();
        });
        widget = label;
        break;
    }
    case ObjectKind::Picture: {
        auto* label = new QLabel(parent);
        // A picture without a bitmap number in its layout goes by the object's id.
        label->setPixmap(
            PlainPicture(Text(object.Title()), object.Layout().Number("bitmap").value_or(object.Id()), kPictureSize));
        widget = label;
        break;
    }
    case ObjectKind::PictureButton: {
        auto* button = new QToolButton(parent);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(PlainPicture(Text(object.Title()), object.Layout().Number("bitmap").value_or(object.Id()),
                                           kPictureButtonSize)));
        button->setIconSize(QSize(kPictureButtonSize, kPictureButtonSize));
        connect(button, &QToolButton::clicked, this, [this, &object] {
            m_window.Click(object);
            After();
        });
        widget = button;
        break;
    }
    case ObjectKind::Button: {
        auto* button = new QPushButton(parent);
        // Inside a dialog Qt makes push buttons auto-default, so that Enter would press whichever
        // has the focus. Turning that off leaves Enter to the form's default button.
        button->setAutoDefault(false);
        // The layout can name the default button; an Ok button takes the part when the window
        // knows of none.
        button->setDefault(object.Layout().Has("default") ||
                           (object.Id() == FormButton::Ok && !m_window.DefaultButton()));
        if (m_window.DefaultButton() == &object)
            button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, &object] {
            m_window.Click(object);
            After();
        });
        widget = button;
        break;
    }
    case ObjectKind::Edit:
        if ((object.Flags() & kFormObjMultiLine) != 0)
        {
            auto* edit = new QPlainTextEdit(parent);
            // Tab moves on to the next field instead of being typed into the text.
            edit->setTabChangesFocus(true);
            // A plain text edit has no signal for the end of editing, so eventFilter stores its
            // text when the focus leaves.
            edit->installEventFilter(this);
            m_editors[edit] = &object;
            widget = edit;
        }
        else
        {
            auto* edit = new QLineEdit(parent);
            // This signal comes on Enter and again when the focus leaves; the comparison keeps an
            // unchanged text from being sent to the model a second time.
            connect(edit, &QLineEdit::editingFinished, this, [this, &object, edit] {
                if (edit->text().toStdString() != object.Text())
                {
                    m_window.SetText(object, edit->text().toStdString());
                    After();
                }
            });
            widget = edit;
        }
        break;
    case ObjectKind::Check: {
        auto* box = new QCheckBox(parent);
        // The clicked signal comes from a user's click and not from setChecked, so Sync can set
        // the box without a click reaching the model.
        connect(box, &QCheckBox::clicked, this, [this, &object] {
            m_window.Click(object);
            After();
        });
        widget = box;
        break;
    }
    case ObjectKind::Radio: {
        auto* radio = new QRadioButton(parent);
        // The model decides which radio button is on. With Qt's own exclusive groups, Sync could
        // not switch off the one that is checked.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, &object] {
            m_window.Click(object);
            After();
        });
        widget = radio;
        break;
    }
    case ObjectKind::PickList: {
        auto* box = new QComboBox(parent);
        // Sent for a choice by the user, not for a change made by code. The index is a place in
        // the box; the model wants the item's id, which Sync stored as the entry's data.
        connect(box, &QComboBox::activated, this, [this, &object, box](int index) {
            m_window.ChooseItem(object, box->itemData(index).toInt());
            After();
        });
        widget = box;
        break;
    }
    case ObjectKind::List:
    case ObjectKind::CheckList:
    case ObjectKind::Table: {
        auto* view = new QTableView(parent);
        // The view is the model's parent and deletes it, so m_rows only borrows the pointer and
        // must drop it when the view goes.
        auto* rows = new RowModel(m_window, object, view);
        view->setModel(rows);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->verticalHeader()->setVisible(object.Kind() == ObjectKind::Table);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setStretchLastSection(true);
        // A list whose columns have no titles shows no empty bar of titles above its rows.
        view->horizontalHeader()->setVisible(
            std::any_of(object.Columns().begin(), object.Columns().end(),
                        [](const auto& column) { return !column.title.empty() && column.title[0] != '#'; }));
        view->setMinimumHeight(object.Kind() == ObjectKind::Table ? kTableHeight : kListHeight);
        // Table cells are edited in place. A list's cells are not: typed characters go through
        // eventFilter to the model.
        if (object.Kind() == ObjectKind::Table)
        {
            view->setItemDelegate(new ChoiceDelegate(*rows, view));
            view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
        }
        else
        {
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            view->installEventFilter(this);
            m_editors[view] = &object;
            // The view gets its selection model from setModel, so this connection must come after
            // it.
            connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this, &object](const QModelIndex& current) {
                        // Sync selects rows as well, and that must not come back as the user's
                        // choice; a row that the model already has is not sent again.
                        if (!m_syncing && current.isValid() && current.row() != object.Number())
                        {
                            m_window.SelectRow(object, current.row());
                            After();
                        }
                    });
            connect(view, &QTableView::doubleClicked, this, [this, &object](const QModelIndex& index) {
                object.Owner().Send(FormEvent::RowChosen, &object, index.row(), 0);
                After();
            });
        }
        m_rows[&object] = rows;
        widget = view;
        break;
    }
    case ObjectKind::Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, static_cast<int>(Forms::kProgressEnd));
        widget = bar;
        break;
    }
    case ObjectKind::Tabs: {
        auto* tabs = new QTabWidget(parent);
        // One empty page for each child of the layout, in the same order. Sync and BuildTabPage
        // rely on a page and its child sharing an index.
        for (const Forms::ObjectLayout& tab : object.Layout().children)
            tabs->addTab(new QWidget(tabs), Text(tab.caption));
        connect(tabs, &QTabWidget::currentChanged, this, [this, &object, tabs](int index) {
            // Tab changes made while Sync runs come from the model and are not sent back to it; an
            // index below 0 means that no tab is current.
            if (m_syncing || index < 0)
                return;
            m_window.SelectTab(object, object.Layout().children[static_cast<std::size_t>(index)].id);
            BuildTabPage(object, tabs->currentIndex());
            After();
        });
        widget = tabs;
        break;
    }
    case ObjectKind::SubForm:
        widget = new QWidget(parent);
        widget->setLayout(new QVBoxLayout);
        widget->layout()->setContentsMargins(0, 0, 0, 0);
        // Notes which form the widgets below stand for. RebuildSubForms compares it with the
        // active one to see that a pane was swapped.
        m_shownForms[&object] = object.ActiveSubForm();
        if (Forms::Manager* shown = object.ActiveSubForm())
            Build(*shown, widget, static_cast<QBoxLayout*>(widget->layout()));
        break;
    case ObjectKind::Tab:
        break;
    }
    if (widget == nullptr)
        return nullptr;
    // A label gives its mnemonic to the control that follows it.
    if (m_pendingLabel != nullptr && widget != m_pendingLabel && !Forms::IsContainer(object.Kind()))
    {
        m_pendingLabel->setBuddy(widget);
        m_pendingLabel = nullptr;
    }
    // The style sheet that colours a panel finds it by this name; an object with id 12 is called
    // object12.
    widget->setObjectName(QString("object%1").arg(object.Id()));
    m_widgets[&object] = widget;
    // The first page is filled at once. It has to wait for the entry in m_widgets, where
    // BuildTabPage looks up the tab widget.
    if (object.Kind() == ObjectKind::Tabs)
        BuildTabPage(object, 0);
    return widget;
}

void FormDialog::Place(Object& object, QWidget* widget, QBoxLayout* layout)
{
    if (widget == nullptr)
        return;
    SizeToContents(object, *widget);
    PlaceInLayout(object, *widget, *layout);
}

// Fills a page once; a page that has a layout is left alone. While the tab has no sub-form yet the
// page stays empty, and a later call fills it.
void FormDialog::BuildTabPage(Object& tabs, int index)
{
    auto* widget = static_cast<QTabWidget*>(m_widgets[&tabs]);
    if (widget == nullptr || index < 0 || static_cast<std::size_t>(index) >= tabs.Layout().children.size())
        return;
    SHORT id = tabs.Layout().children[static_cast<std::size_t>(index)].id;
    auto form = tabs.subForms.find(id);
    QWidget* page = widget->widget(index);
    if (form == tabs.subForms.end() || page->layout() != nullptr)
        return;
    auto* layout = new QVBoxLayout(page);
    Build(*form->second, page, layout);
    layout->addStretch();
    // Sync reads this flag at its end and then enlarges the dialog.
    m_needsRoom = true;
}

// Gives null for an id that the window doesn't know, and for an object that has no widget yet,
// such as one on a tab page still to be filled.
QWidget* FormDialog::WidgetOf(SHORT objectId) const
{
    Object* object = m_window.Find(objectId);
    auto found = m_widgets.find(object);
    return found == m_widgets.end() ? nullptr : found->second;
}

// Called after each action of the user. Idle work goes first, so that what it changes in the model
// is shown by the same Sync.
void FormDialog::After()
{
    Forms::Session::Get().Idle();
    Sync();
}

void FormDialog::RebuildSubForms()
{
    // The changes are gathered first because Build, further down, adds entries to m_shownForms for
    // sub-forms inside the new form.
    std::vector<std::pair<Object*, Forms::Manager*>> changed;
    for (auto& [object, shown] : m_shownForms)
        if (object->ActiveSubForm() != shown)
            changed.emplace_back(object, object->ActiveSubForm());
    for (auto [object, form] : changed)
    {
        QWidget* holder = m_widgets[object];
        // The widgets of the form shown before go, with every note of them.
        std::erase_if(m_widgets,
                      [&](const auto& entry) { return entry.second != holder && holder->isAncestorOf(entry.second); });
        std::erase_if(m_rows, [&](const auto& entry) { return !m_widgets.count(entry.first); });
        std::erase_if(m_fittedRows, [&](const auto& entry) { return !m_widgets.count(entry.first); });
        // Hiding a text edit can take the focus from it; with its entry gone, eventFilter no
        // longer stores text for it.
        std::erase_if(m_editors, [&](const auto& entry) { return holder->isAncestorOf(entry.first); });
        // The form system has let the old form's objects go: no list may ask its rows of them again, not even while
        // hiding moves the focus.
        for (QAbstractItemView* view : holder->findChildren<QAbstractItemView*>())
            view->setModel(nullptr);
        // A pane may go while one of its own widgets is still in an event (a double-click that moves the wizard
        // on): the widgets leave the window now and are deleted once that event is over.
        for (QWidget* child : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
        // takeAt hands the item over, so it is deleted here. The layout itself stays for the new
        // form.
        while (QLayoutItem* item = holder->layout()->takeAt(0))
            delete item;
        m_shownForms[object] = form;
        if (form != nullptr)
        {
            auto* layout = static_cast<QBoxLayout*>(holder->layout());
            Build(*form, holder, layout);
            layout->addStretch();
        }
        m_needsRoom = true;
    }
}

// Copies the model into the widgets. A call that arrives while one is running only sets m_dirty,
// and the running one then makes another pass, until a pass goes by without such a call.
void FormDialog::Sync()
{
    if (m_syncing)
    {
        m_dirty = true;
        return;
    }
    m_syncing = true;
    do
    {
        m_dirty = false;
        RebuildSubForms();
        setWindowTitle(Text(m_window.Title()));
        for (auto& [object, widget] : m_widgets)
            SyncObject(*object, widget);
    } while (m_dirty);
    // Cleared before the dialog grows or ends, so that a Sync set off by either does its work.
    m_syncing = false;
    // A tab or a pane shown for the first time, or a list's new rows, may need more room than the window had.
    if (m_needsRoom && !m_window.IsClosed())
        GrowToFit(*this);
    m_needsRoom = false;
    // Ends the dialog with the model's result. The check for visibility leaves out a dialog that
    // isn't on screen, as during construction.
    if (m_window.IsClosed() && isVisible())
        done(m_window.Result());
}

void FormDialog::SyncObject(Object& object, QWidget* widget)
{
    // Setting a value makes many widgets send a change signal; blocking it keeps the model's own
    // values from coming back as the user's input.
    QSignalBlocker blocker(widget);
    widget->setVisible(object.Visible());
    widget->setEnabled(object.Enabled());
    QString title = Text(object.Title());
    switch (object.Kind())
    {
    case ObjectKind::Group:
        static_cast<QGroupBox*>(widget)->setTitle(title);
        break;
    case ObjectKind::Panel:
        // Naming the widget in the rule keeps the colour off the frames inside the panel. A colour
        // of 0 sets no style.
        if (object.FillColour() != 0)
            widget->setStyleSheet(
                QString("QFrame#%1 { background: %2; }").arg(widget->objectName(), Colour(object.FillColour())));
        break;
    case ObjectKind::Label:
        static_cast<QLabel*>(widget)->setText(title);
        break;
    case ObjectKind::Text: {
        auto* label = static_cast<QLabel*>(widget);
        label->setText(object.Bold() ? "<b>" + FormattedText(object.Title()) + "</b>" : FormattedText(object.Title()));
        FitText(*label, object.Title(), object.Bold());
        break;
    }
    case ObjectKind::Link:
        static_cast<QLabel*>(widget)->setText("<a href=\"#\">" + title.toHtmlEscaped() + "</a>");
        break;
    case ObjectKind::PictureButton:
        static_cast<QToolButton*>(widget)->setText(title);
        break;
    case ObjectKind::Button:
        static_cast<QPushButton*>(widget)->setText(title);
        break;
    case ObjectKind::Edit: {
        QString text = Text(object.Text());
        if (auto* line = qobject_cast<QLineEdit*>(widget))
        {
            // A limit of 0 leaves the field with Qt's own maximum.
            if (object.MaxLength() > 0)
                line->setMaxLength(static_cast<int>(object.MaxLength()));
            // Setting the text moves the cursor and drops the selection. Sync runs after each
            // action, so an equal text is left alone.
            if (line->text() != text)
                line->setText(text);
        }
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget); plain->toPlainText() != text)
            plain->setPlainText(text);
        break;
    }
    case ObjectKind::Check: {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setText(title);
        box->setChecked(object.Number() != 0);
        break;
    }
    case ObjectKind::Radio: {
        auto* radio = static_cast<QRadioButton*>(widget);
        radio->setText(title);
        // Number holds the chosen value and RadioValue the button's own: with a number of 2, the
        // button whose value is 2 is on and one with the value 1 is off.
        radio->setChecked(object.Number() == object.RadioValue());
        break;
    }
    case ObjectKind::PickList: {
        auto* box = static_cast<QComboBox*>(widget);
        // The entries are rebuilt each time, since the list may have changed. The choice is found
        // again by item id; an id that isn't in the list gives index -1, which shows no choice.
        box->clear();
        if (PickListTag* list = object.List())
            for (const PickListTag::Item& item : list->items)
                box->addItem(Text(item.text), static_cast<int>(item.id));
        box->setCurrentIndex(box->findData(static_cast<int>(object.Number())));
        break;
    }
    case ObjectKind::List:
    case ObjectKind::CheckList:
    case ObjectKind::Table: {
        RowModel* rows = m_rows[&object];
        rows->Reload();
        auto* view = static_cast<QTableView*>(widget);
        // A list is measured again when its rows come or go; a table, whose few cells change as the user works,
        // each time.
        auto [fitted, first] = m_fittedRows.try_emplace(&object, -1);
        if (fitted->second != rows->rowCount() || object.Kind() == ObjectKind::Table)
        {
            fitted->second = rows->rowCount();
            if (FitColumns(object, *view, !first))
                m_needsRoom = true;
        }
        if (object.Kind() != ObjectKind::Table)
        {
            // The selection model is an object of its own, which the blocker on the view doesn't
            // cover.
            QSignalBlocker selection(view->selectionModel());
            LONGLONG row = object.Number();
            // A number outside the rows, such as -1, leaves the view's selection as it is.
            if (row >= 0 && row < rows->rowCount())
                view->selectRow(static_cast<int>(row));
        }
        break;
    }
    case ObjectKind::Progress:
        static_cast<QProgressBar*>(widget)->setValue(static_cast<int>(object.Progress()));
        break;
    case ObjectKind::Tabs: {
        auto* tabs = static_cast<QTabWidget*>(widget);
        const auto& children = object.Layout().children;
        for (std::size_t index = 0; index < children.size(); ++index)
            if (children[index].id == object.activeTab)
            {
                tabs->setCurrentIndex(static_cast<int>(index));
                // With signals blocked, the handler that fills a page on a tab change doesn't run,
                // so the page is filled from here.
                BuildTabPage(object, static_cast<int>(index));
            }
        break;
    }
    default:
        break;
    }
}

// Watches the widgets noted in m_editors: multi-line edits for the loss of focus, lists for typed
// keys. What it doesn't use itself goes on to the widget as usual.
bool FormDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto found = m_editors.find(qobject_cast<QWidget*>(watched));
    if (found != m_editors.end())
    {
        Object& object = *found->second;
        if (event->type() == QEvent::FocusOut && object.Kind() == ObjectKind::Edit)
        {
            QString text = static_cast<QPlainTextEdit*>(watched)->toPlainText();
            if (text.toStdString() != object.Text())
            {
                m_window.SetText(object, text.toStdString());
                After();
            }
        }
        if (event->type() == QEvent::KeyPress && object.Kind() != ObjectKind::Edit)
        {
            auto* key = static_cast<QKeyEvent*>(event);
            QString typed = key->text();
            // Space marks or unmarks the current row of a list that has a tab list. Returning true
            // keeps the view from acting on the key too.
            if (key->key() == Qt::Key_Space && object.TabList() != nullptr)
            {
                m_window.ToggleMark(object, static_cast<LONG>(object.Number()));
                After();
                return true;
            }
            // One letter or digit goes to the model in place of Qt's own search by typing. Arrow
            // keys and the like carry no such text and still reach the view.
            if (typed.size() == 1 && typed[0].isLetterOrNumber())
            {
                m_window.TypeCharacter(object, typed[0].toLatin1());
                After();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog calls this for Escape. Its own version would close the dialog at once; here the model is
// asked, and Sync ends the dialog only if the window did close.
void FormDialog::reject()
{
    // During a long run the key waits in the thread's queue, where the running dialog code looks for it.
    if (m_window.Busy() > 0)
    {
        PostMessageA(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
        return;
    }
    // Escape, as the form system means it: Cancel where there is one, else the close box.
    m_window.PressEscape();
    After();
}

// As with reject, the model decides: a form that refuses its default button stays open.
void FormDialog::accept()
{
    m_window.PressEnter();
    After();
}

void FormDialog::closeEvent(QCloseEvent* event)
{
    if (m_window.Busy() > 0)
    {
        // The request waits in the thread's queue like the Escape key in reject, and ignoring the
        // event keeps the dialog on screen until then.
        PostMessageA(nullptr, WM_CLOSE, 0, 0);
        event->ignore();
        return;
    }
    // A window that the model has already closed isn't asked a second time.
    if (!m_window.IsClosed())
        m_window.RequestClose();
    After();
    // Looked at again after the request and the idle work, as either may have closed the window or
    // left it open.
    if (m_window.IsClosed())
        event->accept();
    else
        event->ignore();
}

} // namespace FormsQt
