/*
 * Shows the fields that a letter template can take, with buttons to insert one, save and close.
 * The window does no document work itself: each action goes to the session, and the outcome's
 * problem or success text goes to the status line. The field list is read once, at construction,
 * and a row's number is the index of its field.
 */
#include "host/document_window/template_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace DocumentWindow
{

namespace
{

constexpr int kWindowWidth = 520;
constexpr int kVisibleFields = 10;

// The marks are spelled as UTF-8 bytes, so they have to go through fromUtf8 whatever the source
// file's encoding.
QString FieldMark(const std::string& keyword)
{
    return QString::fromUtf8("\xC2\xAB") + QString::fromStdString(keyword) + QString::fromUtf8("\xC2\xBB");
}

} // namespace

// The title is taken from the parameter because the base class is built before the session is
// moved into its member. The fields come from the member, as the parameter is empty by then.
TemplateWindow::TemplateWindow(std::unique_ptr<TemplateSession> session, bool opened)
    : WorkingCopyWindow(QString::fromStdString(session->Title()) + " - Ledgerhawk Letter Template", kWindowWidth),
      m_session(std::move(session)), m_fields(m_session->Fields())
{
    AddIntroduction(opened ? tr("Your letter template is open in your word processor.")
                           : tr("Open this letter template in your word processor:"),
                    m_session->WorkingCopy(),
                    tr("Write your letter there and save it. To add a field, save the letter first, then "
                       "choose the field and click Insert Field: it goes at the end of the letter, and the "
                       "letter opens again with it. Reload the letter in your word processor if it doesn't "
                       "show the field."));
    auto* fieldsLabel = new QLabel(tr("&Fields:"));
    Layout().addWidget(fieldsLabel);
    m_list = new QListWidget;
    fieldsLabel->setBuddy(m_list);
    // Rows are added in the order of m_fields and must stay so, because InsertClicked looks the
    // field up by row.
    for (const WordServer::MenuItem& field : m_fields)
    {
        auto* item = new QListWidgetItem(QString::fromStdString(field.text) + "   " + FieldMark(field.keyword));
        m_list->addItem(item);
    }
    // The height comes from the first row, so an empty list keeps its default height.
    if (m_list->count() > 0)
        m_list->setMinimumHeight(m_list->sizeHintForRow(0) * kVisibleFields);
    Layout().addWidget(m_list);

    auto* insertRow = new QHBoxLayout;
    m_insert = new QPushButton(tr("&Insert Field"));
    m_insert->setEnabled(false);
    insertRow->addStretch();
    insertRow->addWidget(m_insert);
    Layout().addLayout(insertRow);

    AddStatusLine();

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(tr("&Save"));
    auto* close = new QPushButton(tr("&Close"));
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    Layout().addLayout(buttons);

    // The row is -1 when nothing is selected, which turns the button off again.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_insert->setEnabled(row >= 0); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TemplateWindow::InsertClicked);
    connect(m_insert, &QPushButton::clicked, this, &TemplateWindow::InsertClicked);
    connect(save, &QPushButton::clicked, this, &TemplateWindow::SaveClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    StartWatching();
}

TemplateWindow::~TemplateWindow() = default;

void TemplateWindow::InsertClicked()
{
    const int row = m_list->currentRow();
    // A double click gets here without the button, so the row is checked again.
    if (row < 0 || static_cast<size_t>(row) >= m_fields.size())
        return;
    const WordServer::MenuItem& field = m_fields[static_cast<size_t>(row)];
    const Outcome outcome = m_session->InsertField(field);
    // The copy is opened again only if it was rewritten with the field; after a failure there is
    // nothing new to show.
    if (outcome.problem.empty())
        m_session->OpenInDesktop();
    Report(outcome.problem, tr("%1 was added at the end of the letter.").arg(FieldMark(field.keyword)));
}

void TemplateWindow::SaveClicked()
{
    const Outcome outcome = m_session->Save();
    Report(outcome.problem, tr("Saved as %1").arg(Native(outcome.written)));
}

// Closing saves without asking first. The user is asked only when that save fails, and then
// decides whether to close regardless.
bool TemplateWindow::MayClose()
{
    if (!m_session->HasUnsaved())
        return true;
    const Outcome outcome = m_session->Save();
    if (outcome.problem.empty())
        return true;
    // Cancel is the default button, so pressing Enter keeps the window open.
    const auto answer =
        QMessageBox::warning(this, windowTitle(),
                             tr("%1\n\nClose anyway? Your changes stay in the working copy:\n%2")
                                 .arg(QString::fromStdString(outcome.problem), Native(m_session->WorkingCopy())),
                             QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Close;
}

} // namespace DocumentWindow
