#pragma once

// A company file with an open session, the module attached for its texts, a front end that answers the host's
// questions from a queue, and helpers that make mappings and run imports the way the import dialog does.

#include "host/company/company.h"
#include "host/forms/model/front_end.h"
#include "host/settings/session.h"
#include "include/host/settings/preferences.h"
#include "src/import/engine/import_delimited_data_reader.h"
#include "src/import/engine/import_manager.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing
{

/// Answers each question with the next queued answer (1 when none is queued) and remembers what was asked.
class AnsweringFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest& message) override
    {
        asked.push_back(message.text);
        if (answers.empty())
            return 1;
        const SHORT answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
    bool Pump() override { return cancelAfter >= 0 && ++pumped > cancelAfter; }

    std::deque<SHORT> answers;
    std::vector<std::string> asked;
    int cancelAfter = -1;
    int pumped = 0;
};

/// Reads the company file with SQLite itself, as another program would.
class StoredFile
{
public:
    explicit StoredFile(const std::filesystem::path& file);
    ~StoredFile();
    StoredFile(const StoredFile&) = delete;
    StoredFile& operator=(const StoredFile&) = delete;

    /// The first column of each row of a query.
    std::vector<std::string> Column(const std::string& sql) const;
    std::string Value(const std::string& sql) const;
    long long Number(const std::string& sql) const;

private:
    sqlite3* m_database = nullptr;
};

class ImportTest : public ::testing::Test
{
protected:
    ImportTest();
    ~ImportTest() override;

    /// A mapping of the type whose fields take the file's columns in order; field id 0 is skipped.
    std::int32_t AddMapping(ImportTypeId type, const std::vector<std::uint16_t>& fields, const char* name = "Test");
    /// Runs an import of the file as the advanced dialog does; the log, if any, is saved beside the file.
    Util::Status Run(const std::string& file, std::int32_t mappingId, int duplicates = 3, int errors = 0);
    std::string LogPath() const { return m_folder / "log.csv"; }
    StoredFile Stored() const { return StoredFile(m_company->File()); }

    ScratchFolder m_folder;
    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
    AnsweringFrontEnd m_frontEnd;
    std::unique_ptr<ImportManager> m_manager;
};

} // namespace Testing
