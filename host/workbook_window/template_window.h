#pragma once

// The small window of the host that stands for a workbook shown to the user: it names the working copy that the
// desktop's spreadsheet program has open, and offers Save, Add My Data and Close.

#include "host/workbook_window/working_copy_session.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace WorkbookWindow
{

class TemplateWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit TemplateWindow(std::unique_ptr<WorkingCopySession> session, bool opened);
    ~TemplateWindow() override;

    WorkingCopySession& Session() { return *m_session; }
    /// The workbook went away by other means (the importing program closed it): the window closes too.
    void WorkbookGone();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SaveClicked();
    void AddClicked();
    /// Whether the user agreed to close; the typing of the working copy is saved or kept, never lost.
    bool ConfirmClose();
    /// A name for a workbook that has none yet, chosen by the user; empty when cancelled.
    std::filesystem::path ChooseName();
    void Report(const SaveOutcome& outcome);

    std::unique_ptr<WorkingCopySession> m_session;
    QLabel* m_status = nullptr;
    QPushButton* m_add = nullptr;
    QTimer* m_watch = nullptr;
    bool m_closing = false;
};

} // namespace WorkbookWindow
