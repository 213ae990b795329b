#include "host/workbook_window/template_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace WorkbookWindow
{

namespace
{

constexpr int kWatchIntervalMs = 500;
constexpr int kWindowWidth = 480;

QString Native(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

} // namespace

TemplateWindow::TemplateWindow(std::unique_ptr<WorkingCopySession> session, bool opened) : m_session(std::move(session))
{
    setWindowTitle(QString::fromStdString(m_session->Title()) + " - Ledgerhawk");
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The host's own dialog waits while the spreadsheet is open: the window must take the user's input before it.
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(kWindowWidth);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(opened ? tr("Your spreadsheet is open in your spreadsheet program.")
                                      : tr("Open this spreadsheet in your spreadsheet program:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* path = new QLabel(Native(m_session->WorkingCopy()));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setWordWrap(true);
    layout->addWidget(path);

    auto* hint = new QLabel(tr("Type or paste your data below the headings of the sheet \"Data\", and save it there. "
                               "Then click Add My Data."));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_status = new QLabel;
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(tr("&Save"));
    m_add = new QPushButton(tr("&Add My Data"));
    auto* close = new QPushButton(tr("&Close"));
    m_add->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(m_add);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &TemplateWindow::SaveClicked);
    connect(m_add, &QPushButton::clicked, this, &TemplateWindow::AddClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (m_session->IsGone())
            WorkbookGone();
        else
            m_session->NoticeTyping();
    });
    m_watch->start(kWatchIntervalMs);
}

TemplateWindow::~TemplateWindow() = default;

std::filesystem::path TemplateWindow::ChooseName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString start = folder + "/" + QString::fromStdString(m_session->Title()) + ".xlsx";
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Save Spreadsheet"), start, tr("Excel Workbook (*.xlsx)"));
    return chosen.toStdString();
}

void TemplateWindow::Report(const SaveOutcome& outcome)
{
    if (!outcome.problem.empty())
    {
        m_status->setText(QString::fromStdString(outcome.problem));
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(outcome.problem));
    }
    else if (!outcome.saved.empty())
        m_status->setText(tr("Saved as %1").arg(Native(outcome.saved)));
}

void TemplateWindow::SaveClicked()
{
    SaveOutcome outcome = m_session->Save();
    if (outcome.NeedsName())
        if (const std::filesystem::path name = ChooseName(); !name.empty())
            outcome = m_session->Save(name);
    Report(outcome);
}

void TemplateWindow::AddClicked()
{
    // Only this button hands the spreadsheet over: nothing is ever marked for an import by itself.
    SaveOutcome outcome = m_session->AddMyData();
    if (outcome.NeedsName())
        if (const std::filesystem::path name = ChooseName(); !name.empty())
            outcome = m_session->AddMyData(name);
    Report(outcome);
}

bool TemplateWindow::ConfirmClose()
{
    if (!m_session->HasUnsavedTyping())
        return true;
    const auto answer =
        QMessageBox::question(this, windowTitle(),
                              tr("The working copy has changes that are not saved in the spreadsheet yet.\n\n"
                                 "Do you want to save them before closing?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save)
    {
        SaveOutcome outcome = m_session->Save();
        if (outcome.NeedsName())
            if (const std::filesystem::path name = ChooseName(); !name.empty())
                outcome = m_session->Save(name);
        Report(outcome);
        return !outcome.saved.empty();
    }
    // Not saved: the working copy stays where it is, with the user's typing in it.
    QMessageBox::information(this, windowTitle(),
                             tr("Your changes stay in the working copy:\n%1").arg(Native(m_session->WorkingCopy())));
    return true;
}

void TemplateWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing)
    {
        event->accept();
        return;
    }
    if (!m_session->IsGone() && !ConfirmClose())
    {
        event->ignore();
        return;
    }
    m_closing = true;
    m_watch->stop();
    m_session->Close();
    event->accept();
}

void TemplateWindow::WorkbookGone()
{
    m_closing = true;
    m_watch->stop();
    close();
}

} // namespace WorkbookWindow
