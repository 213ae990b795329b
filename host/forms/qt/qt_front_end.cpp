/*
 * Answers the form system's requests with Qt widgets. RunModal registers a dialog under its window
 * and blocks in exec; while it runs, Changed and Progressing find that dialog through the shared
 * map and refresh it or let events through. Message, file and folder requests are blocking dialogs
 * whose outcome is turned back into model values. Progress is one dialog held between
 * ProgressOpened and ProgressClosed, and Pump reports its cancellation. Entry points that create
 * widgets call EnsureApplication first, since Qt needs an application object before any widget.
 */
#include "host/forms/qt/qt_front_end.h"

#include "host/forms/model/window.h"
#include "host/forms/qt/application.h"
#include "host/forms/qt/form_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <cstdlib>
#include <map>

namespace FormsQt
{

namespace
{

std::map<Forms::Window*, FormDialog*>& Dialogs()
{
    // The pointers are not owned: they refer to dialogs on RunModal's stack, valid only until it
    // erases the entry.
    static std::map<Forms::Window*, FormDialog*> dialogs;
    return dialogs;
}

QWidget* Owner()
{
    // Null when no modal dialog is open; the new dialog then has no parent.
    return QApplication::activeModalWidget();
}

QMessageBox::Icon IconOf(Forms::MessageKind kind)
{
    switch (kind)
    {
    case Forms::MessageKind::Warning:
        return QMessageBox::Warning;
    case Forms::MessageKind::Error:
        return QMessageBox::Critical;
    case Forms::MessageKind::Question:
    case Forms::MessageKind::Action:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

QString FilterText(const std::vector<Forms::FileFilter>& filters)
{
    QStringList parts;
    for (const Forms::FileFilter& filter : filters)
    {
        // Qt separates patterns with spaces and whole filters with ";;", so "*.txt;*.log"
        // described as "Text" becomes "Text (*.txt *.log)".
        QString pattern = QString::fromStdString(filter.pattern).replace(';', ' ');
        parts << QString::fromStdString(filter.description) + " (" + pattern + ")";
    }
    return parts.join(";;");
}

constexpr int kProgressEnd = 100;

} // namespace

FrontEnd::FrontEnd() = default;
FrontEnd::~FrontEnd() = default;

void FrontEnd::RunModal(Forms::Window& window)
{
    EnsureApplication();
    FormDialog dialog(window);
    // setParent without flags would clear the window flags and embed the dialog in its owner, so
    // they are passed again.
    if (QWidget* owner = Owner())
        dialog.setParent(owner, dialog.windowFlags());
    // Registered after construction, so a Changed call made while the dialog is being built finds
    // no entry and does nothing.
    Dialogs()[&window] = &dialog;
    // A window that is already closed must not enter exec, which would wait for the user.
    if (!window.IsClosed())
        dialog.exec();
    Dialogs().erase(&window);
}

void FrontEnd::Changed(Forms::Window& window)
{
    auto found = Dialogs().find(&window);
    if (found != Dialogs().end())
        found->second->Sync();
}

void FrontEnd::Progressing(Forms::Window& window)
{
    // A dialog whose progress bar moves while its code runs stays alive: it is drawn, and the user's keys and clicks
    // reach it (the Stop button, or Escape through the thread's queue).
    static bool pumping = false;
    // The flag is shared by all windows: events handled below may report progress again, and that
    // nested call must not pump a second time.
    if (window.Busy() > 0 && !pumping && Dialogs().count(&window) != 0)
    {
        pumping = true;
        QApplication::processEvents();
        pumping = false;
    }
}

SHORT FrontEnd::Ask(Forms::MessageRequest& message)
{
    EnsureApplication();
    QMessageBox box(IconOf(message.kind), QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::NoButton, Owner());
    std::map<QAbstractButton*, SHORT> answers;
    for (std::size_t index = 0; index < message.buttons.size(); ++index)
    {
        const Forms::MessageButton& button = message.buttons[index];
        // The first button is the one Enter presses; the last is the one Escape does.
        QMessageBox::ButtonRole role = index == 0                            ? QMessageBox::AcceptRole
                                       : index + 1 == message.buttons.size() ? QMessageBox::RejectRole
                                                                             : QMessageBox::ActionRole;
        QPushButton* added = box.addButton(QString::fromStdString(button.caption), role);
        answers[added] = button.answer;
        if (index == 0)
            box.setDefaultButton(added);
        // With a single button this holds at index 0 too, so that button answers both Enter and
        // Escape.
        if (index + 1 == message.buttons.size())
            box.setEscapeButton(added);
    }
    QCheckBox* quiet = nullptr;
    if (message.kind == Forms::MessageKind::OneTime)
    {
        quiet = new QCheckBox("&Don't show this message again");
        // The box takes ownership of the check box, so its state must be read before the box goes
        // out of scope.
        box.setCheckBox(quiet);
    }
    box.exec();
    // The window that asked gets the keyboard back.
    if (QWidget* owner = box.parentWidget())
        owner->activateWindow();
    message.dontShowAgain = quiet != nullptr && quiet->isChecked();
    auto found = answers.find(box.clickedButton());
    // If no listed button was clicked, the last button's answer is used, the same as for Escape.
    return found != answers.end() ? found->second : message.buttons.back().answer;
}

std::optional<std::string> FrontEnd::ChooseFile(const Forms::FileRequest& request)
{
    EnsureApplication();
    QString title = QString::fromStdString(request.title);
    QString start = QString::fromStdString(request.initialPath);
    QString filters = FilterText(request.filters);
    QFileDialog::Options options;
    if (!request.confirmReplace)
        options |= QFileDialog::DontConfirmOverwrite;
    QString chosen = request.save ? QFileDialog::getSaveFileName(Owner(), title, start, filters, nullptr, options)
                                  : QFileDialog::getOpenFileName(Owner(), title, start, filters);
    // Qt returns an empty string when the user cancels.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::string> FrontEnd::ChooseFolder(const std::string& title)
{
    EnsureApplication();
    QString chosen = QFileDialog::getExistingDirectory(Owner(), QString::fromStdString(title));
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

void FrontEnd::ShowHelp(const std::string& topic)
{
    EnsureApplication();
    QMessageBox::information(Owner(), "Help", QString("Help topic: %1").arg(QString::fromStdString(topic)));
}

void FrontEnd::ProgressOpened(const Forms::ProgressState& state)
{
    EnsureApplication();
    // A null cancel text gives a dialog without a Cancel button.
    m_progress =
        std::make_unique<QProgressDialog>(QString::fromStdString(state.text.empty() ? state.title : state.text),
                                          state.cancellable ? "Cancel" : QString(), 0, kProgressEnd, Owner());
    m_progress->setWindowTitle(QString::fromStdString(state.title));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(0);
    // With both switched off, reaching 100 neither hides nor resets the dialog; it stays until
    // ProgressClosed.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setValue(0);
}

void FrontEnd::ProgressChanged(const Forms::ProgressState& state)
{
    if (m_progress == nullptr)
        return;
    // Widened before multiplying, so large counts don't overflow int. 1 of 3 gives 33; 5 of 4
    // gives 125, capped to 100 below; a total of 0 shows 0.
    int value = state.total > 0 ? static_cast<int>(static_cast<long long>(state.done) * kProgressEnd / state.total) : 0;
    m_progress->setValue(std::min(value, kProgressEnd));
}

void FrontEnd::ProgressClosed()
{
    m_progress.reset();
}

bool FrontEnd::Pump()
{
    // Without an application there are no events to process and nothing the user could have
    // cancelled.
    if (QApplication::instance() == nullptr)
        return false;
    QApplication::processEvents();
    return m_progress != nullptr && m_progress->wasCanceled();
}

bool HasDisplay()
{
    // A variable set to empty counts as unset, while QT_QPA_PLATFORM alone is enough, even when it
    // names a platform without a screen.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value != nullptr && *value != 0)
            return true;
    return false;
}

void Install()
{
    // Static, because the form system keeps using the pointer after this returns; repeated calls
    // install the same object.
    static FrontEnd frontEnd;
    Forms::SetFrontEnd(&frontEnd);
}

} // namespace FormsQt
