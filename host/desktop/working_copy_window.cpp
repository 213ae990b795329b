/*
 * Builds the common parts of a working copy's window and runs its closing. A timer looks at the
 * copy and either closes the window or calls the subclass's hook. Closing by the user passes
 * through MayClose and then EndSession, while Gone skips both; m_closing tells the two ways apart.
 */
#include "host/desktop/working_copy_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace Desktop
{

namespace
{

constexpr int kWatchIntervalMs = 500;

} // namespace

WorkingCopyWindow::WorkingCopyWindow(const QString& title, int minimumWidth) : m_layout(new QVBoxLayout(this))
{
    setWindowTitle(title);
    // Closing only hides the window, so pointers to it stay valid until its holder deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The host waits on the copy while it is open (a dialog of its own, or the wizard that goes on with it): the
    // window must take the user's input before it.
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(minimumWidth);
}

void WorkingCopyWindow::AddIntroduction(const QString& heading, const std::filesystem::path& copy, const QString& hint)
{
    auto* headingLabel = new QLabel(heading);
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    m_layout->addWidget(headingLabel);

    auto* path = new QLabel(Native(copy));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setWordWrap(true);
    m_layout->addWidget(path);

    auto* hintLabel = new QLabel(hint);
    hintLabel->setWordWrap(true);
    m_layout->addWidget(hintLabel);
}

void WorkingCopyWindow::AddStatusLine()
{
    m_status = new QLabel;
    m_status->setWordWrap(true);
    m_layout->addWidget(m_status);
}

// Needs AddStatusLine to have run, since it writes to that label. With both texts empty the line
// keeps what it showed.
void WorkingCopyWindow::Report(const std::string& problem, const QString& done)
{
    if (!problem.empty())
    {
        m_status->setText(QString::fromStdString(problem));
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(problem));
    }
    else if (!done.isEmpty())
        m_status->setText(done);
}

void WorkingCopyWindow::StartWatching()
{
    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (CopyIsGone())
            Gone();
        else
            Watched();
    });
    m_watch->start(kWatchIntervalMs);
}

QString WorkingCopyWindow::Native(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// If the copy has already gone, MayClose isn't asked, but EndSession still runs.
void WorkingCopyWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing)
    {
        event->accept();
        return;
    }
    if (!CopyIsGone() && !MayClose())
    {
        event->ignore();
        return;
    }
    // Set before EndSession: if ending the session leads back to Gone, the nested close is
    // accepted at once instead of asking and ending a second time.
    m_closing = true;
    if (m_watch)
        m_watch->stop();
    EndSession();
    event->accept();
}

void WorkingCopyWindow::Present()
{
    show();
    raise();
    activateWindow();
}

void WorkingCopyWindow::Gone()
{
    // With the flag set first, the close below goes straight through closeEvent.
    m_closing = true;
    if (m_watch)
        m_watch->stop();
    close();
}

} // namespace Desktop
