#pragma once

// The small window of the host that stands for a letter template shown to the user: it names the working copy that
// the desktop's word processor has open, offers the add-in's merge fields to insert, and saves the template back to
// its own file, also when the user closes it.

#include "host/desktop/working_copy_window.h"
#include "host/document_window/template_session.h"

#include <memory>

class QListWidget;
class QPushButton;

namespace DocumentWindow
{

class TemplateWindow final : public Desktop::WorkingCopyWindow
{
    Q_OBJECT

public:
    TemplateWindow(std::unique_ptr<TemplateSession> session, bool opened);
    ~TemplateWindow() override;

    TemplateSession& Session() { return *m_session; }

private:
    bool CopyIsGone() override { return m_session->IsGone(); }
    /// Closing is how the user says the template is done: what it holds goes back to its file.
    bool MayClose() override;
    void EndSession() override { m_session->Close(); }

    void InsertClicked();
    void SaveClicked();

    std::unique_ptr<TemplateSession> m_session;
    std::vector<WordServer::MenuItem> m_fields;
    QListWidget* m_list = nullptr;
    QPushButton* m_insert = nullptr;
};

} // namespace DocumentWindow
