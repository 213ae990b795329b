#include "host/document_window/template_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace DocumentWindow
{

namespace
{

constexpr int kWatchIntervalMs = 500;
constexpr int kWindowWidth = 520;
constexpr int kVisibleFields = 10;

QString Native(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

QString FieldMark(const std::string& keyword)
{
    return QString::fromUtf8("\xC2\xAB") + QString::fromStdString(keyword) + QString::fromUtf8("\xC2\xBB");
}

} // namespace

TemplateWindow::TemplateWindow(std::unique_ptr<TemplateSession> session, bool opened)
    : m_session(std::move(session)), m_fields(m_session->Fields())
{
    setWindowTitle(QString::fromStdString(m_session->Title()) + " - Ledgerhawk Letter Template");
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The wizard goes on with the template once the user is done with it: the window takes the input before it.
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(kWindowWidth);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(opened ? tr("Your letter template is open in your word processor.")
                                      : tr("Open this letter template in your word processor:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* path = new QLabel(Native(m_session->WorkingCopy()));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setWordWrap(true);
    layout->addWidget(path);

    auto* hint = new QLabel(tr("Write your letter there and save it. To add a field, save the letter first, then "
                               "choose the field and click Insert Field: it goes at the end of the letter, and the "
                               "letter opens again with it. Reload the letter in your word processor if it doesn't "
                               "show the field."));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* fieldsLabel = new QLabel(tr("&Fields:"));
    layout->addWidget(fieldsLabel);
    m_list = new QListWidget;
    fieldsLabel->setBuddy(m_list);
    for (const WordServer::MenuItem& field : m_fields)
    {
        auto* item = new QListWidgetItem(QString::fromStdString(field.text) + "   " + FieldMark(field.keyword));
        m_list->addItem(item);
    }
    if (m_list->count() > 0)
        m_list->setMinimumHeight(m_list->sizeHintForRow(0) * kVisibleFields);
    layout->addWidget(m_list);

    auto* insertRow = new QHBoxLayout;
    m_insert = new QPushButton(tr("&Insert Field"));
    m_insert->setEnabled(false);
    insertRow->addStretch();
    insertRow->addWidget(m_insert);
    layout->addLayout(insertRow);

    m_status = new QLabel;
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(tr("&Save"));
    auto* close = new QPushButton(tr("&Close"));
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_insert->setEnabled(row >= 0); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TemplateWindow::InsertClicked);
    connect(m_insert, &QPushButton::clicked, this, &TemplateWindow::InsertClicked);
    connect(save, &QPushButton::clicked, this, &TemplateWindow::SaveClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (m_session->IsGone())
            TemplateGone();
    });
    m_watch->start(kWatchIntervalMs);
}

TemplateWindow::~TemplateWindow() = default;

void TemplateWindow::Report(const Outcome& outcome, const QString& done)
{
    if (!outcome.problem.empty())
    {
        m_status->setText(QString::fromStdString(outcome.problem));
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(outcome.problem));
    }
    else
        m_status->setText(done);
}

void TemplateWindow::InsertClicked()
{
    const int row = m_list->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= m_fields.size())
        return;
    const WordServer::MenuItem& field = m_fields[static_cast<size_t>(row)];
    const Outcome outcome = m_session->InsertField(field);
    if (outcome.problem.empty())
        m_session->OpenInDesktop();
    Report(outcome, tr("%1 was added at the end of the letter.").arg(FieldMark(field.keyword)));
}

void TemplateWindow::SaveClicked()
{
    const Outcome outcome = m_session->Save();
    Report(outcome, tr("Saved as %1").arg(Native(outcome.written)));
}

void TemplateWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing)
    {
        event->accept();
        return;
    }
    // Closing is how the user says the template is done: what it holds goes back to its file.
    if (!m_session->IsGone() && m_session->HasUnsaved())
    {
        const Outcome outcome = m_session->Save();
        if (!outcome.problem.empty())
        {
            const auto answer = QMessageBox::warning(
                this, windowTitle(),
                tr("%1\n\nClose anyway? Your changes stay in the working copy:\n%2")
                    .arg(QString::fromStdString(outcome.problem), Native(m_session->WorkingCopy())),
                QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Close)
            {
                event->ignore();
                return;
            }
        }
    }
    m_closing = true;
    m_watch->stop();
    m_session->Close();
    event->accept();
}

void TemplateWindow::TemplateGone()
{
    m_closing = true;
    m_watch->stop();
    close();
}

} // namespace DocumentWindow
