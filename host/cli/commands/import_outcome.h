#pragma once

// What an import told its user, watched between the module and whatever answers its windows (a person, a script of
// answers or the command line's choices), so that the program's exit status says whether rows had errors.

#include "host/forms/model/front_end.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Host::Cli
{

/// The words with which the import says that it ran to its end, whatever its counts.
inline constexpr const char* kImportFinishedWords[] = {"Import is finished", "No records were imported"};

bool SaysImportFinished(const std::string& text);

/// Tells whether a run wrote the file: it is new, or changed since the watch began.
class FileWriteWatch
{
public:
    explicit FileWriteWatch(std::filesystem::path file);
    bool Written() const;
    const std::filesystem::path& File() const { return m_file; }

private:
    std::optional<std::filesystem::file_time_type> Stamp() const;

    std::filesystem::path m_file;
    std::optional<std::filesystem::file_time_type> m_before;
};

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
    /// The files that a file dialog chose to save to, such as the error log or a mapping file.
    const std::vector<FileWriteWatch>& SaveTargets() const { return m_saveTargets; }

    void RunModal(Forms::Window& window) override;
    void Changed(Forms::Window& window) override { m_watched.Changed(window); }
    void Progressing(Forms::Window& window) override { m_watched.Progressing(window); }
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override;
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
    std::vector<FileWriteWatch> m_saveTargets;
};

} // namespace Host::Cli
