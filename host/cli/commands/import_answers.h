#pragma once

// The import's dialogs filled in from the command line: the import centre hands over to "Import a file", which gets
// the file, sheet, mapping and handling chosen on the command line and imports; the notices are taken as read and
// the error log, when rows had errors, is saved where the command says. Anything else that opens ends the run.

#include "host/forms/model/front_end.h"

#include <filesystem>
#include <string>

namespace Host::Cli
{

struct ImportChoices
{
    std::filesystem::path file;
    std::string sheet;   ///< empty: the workbook's first sheet
    std::string mapping; ///< the name of a stored mapping
    std::string duplicates = "keep";
    std::string errors = "import";
    std::filesystem::path log;
};

class ImportAnswers final : public Forms::FrontEnd
{
public:
    explicit ImportAnswers(ImportChoices choices);
    ~ImportAnswers() override;
    ImportAnswers(const ImportAnswers&) = delete;
    ImportAnswers& operator=(const ImportAnswers&) = delete;

    void RunModal(Forms::Window& window) override;
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

    /// The import did not say that it finished.
    bool Failed() const { return !m_finished; }

private:
    ImportChoices m_choices;
    Forms::FrontEnd& m_previous;
    bool m_rowsHadErrors = false;
    bool m_finished = false;
};

} // namespace Host::Cli
