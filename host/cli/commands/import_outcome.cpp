#include "host/cli/commands/import_outcome.h"

#include "host/forms/model/object.h"
#include "host/forms/model/window.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace Host::Cli
{
namespace
{

/// "Import a file" asks whether to save the log only when rows had errors.
constexpr LONG kSaveLogQuestion = 15097;
/// The import centre's results: the line that counts the rows with errors shows only when there are some.
constexpr LONG kCentreForm = 3000;
constexpr SHORT kCentreErrorText = 124;

} // namespace

bool SaysImportFinished(const std::string& text)
{
    for (const char* words : kImportFinishedWords)
        if (text.find(words) != std::string::npos)
            return true;
    return false;
}

FileWriteWatch::FileWriteWatch(std::filesystem::path file) : m_file(std::move(file)), m_before(Stamp()) {}

bool FileWriteWatch::Written() const
{
    const auto now = Stamp();
    return now && (!m_before || *now != *m_before);
}

std::optional<std::filesystem::file_time_type> FileWriteWatch::Stamp() const
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(m_file, error);
    return error ? std::nullopt : std::optional(time);
}

ImportOutcomeWatch::ImportOutcomeWatch() : m_watched(Forms::CurrentFrontEnd())
{
    Forms::SetFrontEnd(this);
}

ImportOutcomeWatch::~ImportOutcomeWatch()
{
    Forms::SetFrontEnd(&m_watched);
}

void ImportOutcomeWatch::RunModal(Forms::Window& window)
{
    m_watched.RunModal(window);
    if (window.FormId() != kCentreForm)
        return;
    // The centre shows its results in its own window, which keeps what it showed once it has closed.
    if (const Forms::Object* errors = window.Find(kCentreErrorText); errors != nullptr && errors->Visible())
        m_rowsHadErrors = m_finished = true;
}

std::optional<std::string> ImportOutcomeWatch::ChooseFile(const Forms::FileRequest& request)
{
    std::optional<std::string> chosen = m_watched.ChooseFile(request);
    if (!request.save || !chosen || chosen->empty())
        return chosen;
    const bool known = std::ranges::any_of(
        m_saveTargets, [&](const FileWriteWatch& target) { return target.File() == std::filesystem::path(*chosen); });
    if (!known)
        m_saveTargets.emplace_back(*chosen);
    return chosen;
}

SHORT ImportOutcomeWatch::Ask(Forms::MessageRequest& message)
{
    if (message.kind == Forms::MessageKind::Action && message.number == kSaveLogQuestion)
        m_rowsHadErrors = true;
    if (message.kind == Forms::MessageKind::Action || message.kind == Forms::MessageKind::Information)
        m_finished = m_finished || SaysImportFinished(message.text);
    return m_watched.Ask(message);
}

} // namespace Host::Cli
