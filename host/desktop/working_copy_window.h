#pragma once

// What the host's small windows for a working copy share: a heading over the copy's path and a hint, a status line,
// and the watch that closes the window when the copy's program goes away by other means. Each window adds its own
// buttons and decides what closing by the user asks.

#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QTimer;
class QVBoxLayout;

namespace Desktop
{

class WorkingCopyWindow : public QWidget
{
public:
    /// Shows the window in front of the others, with the input.
    void Present();
    /// The copy went away by other means (its program quit): the window closes too, asking nothing.
    void Gone();

protected:
    explicit WorkingCopyWindow(const QString& title, int minimumWidth);

    QVBoxLayout& Layout() { return *m_layout; }
    /// The top of the window: the heading in bold, the working copy's path, which the user can select, and the hint.
    void AddIntroduction(const QString& heading, const std::filesystem::path& copy, const QString& hint);
    void AddStatusLine();
    /// A problem goes on the status line and in a warning; without one, `done` goes on the status line.
    void Report(const std::string& problem, const QString& done);
    /// Starts the watch; call it once the window is built.
    void StartWatching();

    static QString Native(const std::filesystem::path& path);

    virtual bool CopyIsGone() = 0;
    /// Called at each look while the copy is still there.
    virtual void Watched() {}
    /// The user closes the window: false keeps it open.
    virtual bool MayClose() = 0;
    /// The window closes after the user agreed: the copy's session ends.
    virtual void EndSession() = 0;

    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_watch = nullptr;
    bool m_closing = false;
};

/// The application quit: the windows whose copy it held close, and are let go of.
template <typename Window, typename Application>
void CloseWindowsOf(std::vector<Window*>& windows, const Application& application)
{
    std::erase_if(windows, [&](Window* window) {
        if (!window->Session().Shows(application))
            return false;
        window->Gone();
        window->deleteLater();
        return true;
    });
}

} // namespace Desktop
