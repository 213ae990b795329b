#pragma once

// The small window of the host that stands for a letter template shown to the user: it names the working copy that
// the desktop's word processor has open, offers the add-in's merge fields to insert, and saves the template back to
// its own file, also when the user closes it.

#include "host/document_window/template_session.h"

#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace DocumentWindow
{

class TemplateWindow final : public QWidget
{
    Q_OBJECT

public:
    TemplateWindow(std::unique_ptr<TemplateSession> session, bool opened);
    ~TemplateWindow() override;

    TemplateSession& Session() { return *m_session; }
    /// The template went away by other means (its word processor quit): the window closes too.
    void TemplateGone();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InsertClicked();
    void SaveClicked();
    void Report(const Outcome& outcome, const QString& done);

    std::unique_ptr<TemplateSession> m_session;
    std::vector<WordServer::MenuItem> m_fields;
    QListWidget* m_list = nullptr;
    QPushButton* m_insert = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_watch = nullptr;
    bool m_closing = false;
};

} // namespace DocumentWindow
