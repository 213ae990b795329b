#include "host/document_window/presenter.h"

#include "host/desktop/desktop_opener.h"
#include "host/desktop/working_copy.h"
#include "host/document_window/template_window.h"
#include "host/forms/model/front_end.h"
#include "host/forms/model/host_messages.h"
#include "host/forms/qt/application.h"
#include "host/forms/qt/qt_front_end.h"
#include "host/settings/session.h"
#include "office/document/document_error.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/document_presenter.h"
#include "office/word/hand_over.h"

#include <system_error>
#include <utility>
#include <vector>

namespace DocumentWindow
{

namespace
{

/// The host's one-time message about letters that lack some of their values.
constexpr LONG kMissingValuesNotice = 2237;
constexpr const char* kLettersStem = "Letters";
constexpr const char* kEnvelopesStem = "Envelopes";

/// Only a person sees what opens: a run whose windows are answered for the user opens nothing.
bool PersonAnswers()
{
    return dynamic_cast<FormsQt::FrontEnd*>(&Forms::CurrentFrontEnd()) != nullptr;
}

/// A letter that was never saved goes beside the company file, outside the folders that the letters keep.
std::filesystem::path HandOverFolder()
{
    if (const Host::Session* session = Host::Session::Current())
        return session->OpenCompany().File().parent_path();
    return Desktop::WorkingCopy::DefaultFolder();
}

class WindowPresenter final : public WordServer::DocumentPresenter
{
public:
    void Show(WordServer::Application& application, WordServer::Document& document) override
    {
        if (!PersonAnswers())
            return;
        // The add-in's toolbars are up only over a template that the user is to edit.
        if (application.AddIn().toolbars)
            ShowTemplate(application, document);
        else
            OpenLetters(application, document);
    }

    void Quitting(WordServer::Application& application) override { Desktop::CloseWindowsOf(m_windows, application); }

private:
    void ShowTemplate(WordServer::Application& application, WordServer::Document& document)
    {
        FormsQt::EnsureApplication();
        auto session = std::make_unique<TemplateSession>(_com_ptr_t<WordServer::Application>(&application),
                                                         _com_ptr_t<WordServer::Document>(&document),
                                                         Desktop::WorkingCopy::DefaultFolder());
        const bool opened = session->Write() && session->OpenInDesktop();
        auto* window = new TemplateWindow(std::move(session), opened);
        m_windows.push_back(window);
        window->Present();
    }

    void OpenLetters(WordServer::Application& application, WordServer::Document& document)
    {
        try
        {
            const std::filesystem::path folder = HandOverFolder();
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            m_opener.Open(WordServer::HandOver(document, folder, document.ForUser() ? kEnvelopesStem : kLettersStem));
        }
        catch (const Office::DocumentError&)
        {
            // Not written: the document stays open in Word, and the end of the run hands it over again.
        }
        catch (const _com_error&)
        {
            // The document went away while it was shown.
        }
        // The add-in keeps its notice about missing values until the user sees the letters.
        if (std::exchange(application.AddIn().noticeShown, false))
        {
            Forms::MessageRequest notice = Forms::HostMessage(Forms::MessageKind::OneTime, kMissingValuesNotice);
            notice.kind = Forms::MessageKind::Information;
            Forms::CurrentFrontEnd().Ask(notice);
        }
    }

    std::vector<TemplateWindow*> m_windows;
    Desktop::Opener m_opener;
};

} // namespace

void Install(bool hasDisplay)
{
    WordServer::InstallDocumentPresenter(hasDisplay ? std::make_shared<WindowPresenter>() : nullptr);
}

} // namespace DocumentWindow
