#pragma once

// The small window of the host that stands for a workbook shown to the user: it names the working copy that the
// desktop's spreadsheet program has open, and offers Save, Add My Data and Close.

#include "host/desktop/working_copy_window.h"
#include "host/workbook_window/working_copy_session.h"

#include <memory>

class QPushButton;

namespace WorkbookWindow
{

class TemplateWindow final : public Desktop::WorkingCopyWindow
{
    Q_OBJECT

public:
    explicit TemplateWindow(std::unique_ptr<WorkingCopySession> session, bool opened);
    ~TemplateWindow() override;

    WorkingCopySession& Session() { return *m_session; }

private:
    bool CopyIsGone() override { return m_session->IsGone(); }
    void Watched() override { m_session->NoticeTyping(); }
    /// Whether the user agreed to close; the typing of the working copy is saved or kept, never lost.
    bool MayClose() override;
    void EndSession() override { m_session->Close(); }

    void SaveClicked();
    void AddClicked();
    /// A name for a workbook that has none yet, chosen by the user; empty when cancelled.
    std::filesystem::path ChooseName();
    void Report(const SaveOutcome& outcome);

    std::unique_ptr<WorkingCopySession> m_session;
    QPushButton* m_add = nullptr;
};

} // namespace WorkbookWindow
