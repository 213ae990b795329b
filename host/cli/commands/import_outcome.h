#pragma once

// What an import told its user, watched between the module and whatever answers its windows (a person, a script of
// answers or the command line's choices), so that the program's exit status says whether rows had errors.

#include "host/forms/model/front_end.h"

namespace Host::Cli
{

/// The words with which the import says that it ran to its end, whatever its counts.
inline constexpr const char* kImportFinishedWords[] = {"Import is finished", "No records were imported"};

bool SaysImportFinished(const std::string& text);

class ImportOutcomeWatch final : public Forms::FrontEnd
{
public:
    /// Watches what the current front end is shown, for as long as it lives.
    ImportOutcomeWatch();
    ~ImportOutcomeWatch() override;
    ImportOutcomeWatch(const ImportOutcomeWatch&) = delete;
    ImportOutcomeWatch& operator=(const ImportOutcomeWatch&) = delete;

    /// An import ran to its end, and some of its rows had errors.
    bool RowsHadErrors() const { return m_rowsHadErrors && m_finished; }

    void RunModal(Forms::Window& window) override;
    void Changed(Forms::Window& window) override { m_watched.Changed(window); }
    void Progressing(Forms::Window& window) override { m_watched.Progressing(window); }
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override
    {
        return m_watched.ChooseFile(request);
    }
    std::optional<std::string> ChooseFolder(const std::string& title) override { return m_watched.ChooseFolder(title); }
    void ShowHelp(const std::string& topic) override { m_watched.ShowHelp(topic); }
    void ProgressOpened(const Forms::ProgressState& state) override { m_watched.ProgressOpened(state); }
    void ProgressChanged(const Forms::ProgressState& state) override { m_watched.ProgressChanged(state); }
    void ProgressClosed() override { m_watched.ProgressClosed(); }
    bool Pump() override { return m_watched.Pump(); }

private:
    Forms::FrontEnd& m_watched;
    bool m_rowsHadErrors = false;
    bool m_finished = false;
};

} // namespace Host::Cli
