/*
 * Puts a window over a WorkingCopySession, which it owns, and turns button clicks into session
 * calls. Save and Add My Data first try without a name; an outcome with neither file nor problem
 * makes the window ask for one and repeat the call. Closing with typing that the workbook hasn't
 * taken needs the user's answer first.
 */
#include "host/workbook_window/template_window.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace WorkbookWindow
{

namespace
{

constexpr int kWindowWidth = 480;

} // namespace

// The base class is initialised before the members, so the title is read while `session` still
// holds the object; in the body only m_session may be used.
TemplateWindow::TemplateWindow(std::unique_ptr<WorkingCopySession> session, bool opened)
    : WorkingCopyWindow(QString::fromStdString(session->Title()) + " - Ledgerhawk", kWindowWidth),
      m_session(std::move(session))
{
    AddIntroduction(opened ? tr("Your spreadsheet is open in your spreadsheet program.")
                           : tr("Open this spreadsheet in your spreadsheet program:"),
                    m_session->WorkingCopy(),
                    tr("Type or paste your data below the headings of the sheet \"Data\", and save it there. "
                       "Then click Add My Data."));
    AddStatusLine();

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(tr("&Save"));
    m_add = new QPushButton(tr("&Add My Data"));
    auto* close = new QPushButton(tr("&Close"));
    m_add->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(m_add);
    buttons->addWidget(close);
    Layout().addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &TemplateWindow::SaveClicked);
    connect(m_add, &QPushButton::clicked, this, &TemplateWindow::AddClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    StartWatching();
}

TemplateWindow::~TemplateWindow() = default;

// With the title "Customers" and the documents folder "/docs", the dialog starts at
// "/docs/Customers.xlsx". Cancelling yields an empty string and so an empty path, which the
// callers take as no name.
std::filesystem::path TemplateWindow::ChooseName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt answers an empty string when it can't determine the location.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString start = folder + "/" + QString::fromStdString(m_session->Title()) + ".xlsx";
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Save Spreadsheet"), start, tr("Excel Workbook (*.xlsx)"));
    return chosen.toStdString();
}

void TemplateWindow::Report(const SaveOutcome& outcome)
{
    // After a cancelled name dialog both texts are empty: there is neither a success nor a problem
    // to tell.
    WorkingCopyWindow::Report(outcome.problem,
                              outcome.saved.empty() ? QString() : tr("Saved as %1").arg(Native(outcome.saved)));
}

void TemplateWindow::SaveClicked()
{
    SaveOutcome outcome = m_session->Save();
    // If the user cancels, the first outcome stands and nothing has been saved.
    if (outcome.NeedsName())
        if (const std::filesystem::path name = ChooseName(); !name.empty())
            outcome = m_session->Save(name);
    Report(outcome);
}

void TemplateWindow::AddClicked()
{
    // Only this button hands the spreadsheet over: nothing is ever marked for an import by itself.
    SaveOutcome outcome = m_session->AddMyData();
    // Repeating the whole call can't mark the workbook twice, since a first try that lacks a name
    // returns before the marking.
    if (outcome.NeedsName())
        if (const std::filesystem::path name = ChooseName(); !name.empty())
            outcome = m_session->AddMyData(name);
    Report(outcome);
}

bool TemplateWindow::MayClose()
{
    if (!m_session->HasUnsavedTyping())
        return true;
    const auto answer =
        QMessageBox::question(this, windowTitle(),
                              tr("The working copy has changes that are not saved in the spreadsheet yet.\n\n"
                                 "Do you want to save them before closing?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Escape counts as Cancel too, because the box has that button.
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save)
    {
        // This saves only; closing the window never marks the spreadsheet for import.
        SaveOutcome outcome = m_session->Save();
        if (outcome.NeedsName())
            if (const std::filesystem::path name = ChooseName(); !name.empty())
                outcome = m_session->Save(name);
        Report(outcome);
        // Closing depends on a file having been written. If the user picks Save and then cancels
        // the name dialog, `saved` is empty and the window stays open.
        return !outcome.saved.empty();
    }
    // Not saved: the working copy stays where it is, with the user's typing in it.
    QMessageBox::information(this, windowTitle(),
                             tr("Your changes stay in the working copy:\n%1").arg(Native(m_session->WorkingCopy())));
    return true;
}

} // namespace WorkbookWindow
