// The company file's log is written in a few large writes per commit: whatever a commit holds, another connection
// sees it whole as soon as it is committed, and the file stays sound across the log's copies into the file.

#include "host/company/company.h"
#include "host/company/sqlite/database.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gtest/gtest.h>

using namespace Host;
using Testing::StoredValue;

namespace
{

// A note of most of a page makes each name a page of the log.
constexpr std::size_t kNoteBytes = 3000;
// Twelve megabytes of pages a commit: more than the connection keeps in memory, so pages go to the log and are read
// back before the commit, and more than one write can carry.
constexpr int kNamesPerCommit = 3000;
// Enough of them to pass the point where the log is copied into the file and starts again.
constexpr int kLargeCommits = 4;
constexpr int kSmallCommits = 30;

class LogWrites : public ::testing::Test
{
protected:
    void Add(const std::string& name, std::size_t noteBytes)
    {
        NameRecord record;
        record.kind = NameKind::Customer;
        record.fullName = name;
        record.note = std::string(noteBytes, static_cast<char>('a' + m_added++ % 26));
        m_company->SaveNameInOpenTransaction(record);
    }

    std::string Stored(const std::string& sql) const { return StoredValue(m_file, sql); }

    Testing::ScratchFolder m_folder;
    std::string m_file = m_folder / "books.lhc";
    std::unique_ptr<Company> m_company = Company::Create(m_file, "Books");
    int m_added = 0;
};

TEST_F(LogWrites, EachSmallCommitIsSeenByAnotherConnectionAtOnce)
{
    for (int commit = 1; commit <= kSmallCommits; ++commit)
    {
        Sqlite::Transaction transaction(m_company->Database());
        Add("Small " + std::to_string(commit), static_cast<std::size_t>(commit));
        transaction.Commit();
        ASSERT_EQ(Stored("SELECT count(*) FROM names WHERE full_name LIKE 'Small %'"), std::to_string(commit));
        ASSERT_EQ(Stored("SELECT length(note) FROM names WHERE full_name = 'Small " + std::to_string(commit) + "'"),
                  std::to_string(commit));
    }
    {
        Sqlite::Transaction undone(m_company->Database());
        Add("Undone", kNoteBytes);
    }
    EXPECT_EQ(Stored("SELECT count(*) FROM names WHERE full_name = 'Undone'"), "0");
}

TEST_F(LogWrites, LargeCommitsAcrossTheLogsCopiesAreWholeForEveryReader)
{
    for (int commit = 1; commit <= kLargeCommits; ++commit)
    {
        Sqlite::Transaction transaction(m_company->Database());
        const std::string prefix = "Large " + std::to_string(commit) + "-";
        for (int name = 0; name < kNamesPerCommit; ++name)
            Add(prefix + std::to_string(name), kNoteBytes);
        // Before the commit, the connection reads back the pages that it had to put in the log.
        Sqlite::Statement written(m_company->Database(),
                                  "SELECT count(*), sum(length(note)) FROM names WHERE full_name LIKE ?1");
        ASSERT_TRUE(written.Bind(1, std::string_view(prefix + "%")).Step());
        EXPECT_EQ(written.Integer(0), kNamesPerCommit);
        EXPECT_EQ(written.Integer(1), static_cast<std::int64_t>(kNamesPerCommit * kNoteBytes));
        written.Reset();
        transaction.Commit();
        EXPECT_EQ(Stored("SELECT count(*) FROM names WHERE full_name LIKE 'Large %'"),
                  std::to_string(commit * kNamesPerCommit));
    }
    // Every note, the last ones written after the log started again too, reads back as it was written.
    const std::string whole =
        "length(note) = " + std::to_string(kNoteBytes) + " AND replace(note, substr(note, 1, 1), '') = ''";
    EXPECT_EQ(Stored("SELECT count(*) FROM names WHERE full_name LIKE 'Large %' AND NOT (" + whole + ")"), "0");
    m_company.reset();
    EXPECT_EQ(Stored("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Stored("SELECT count(*) FROM names WHERE full_name LIKE 'Large %'"),
              std::to_string(kLargeCommits * kNamesPerCommit));
    EXPECT_EQ(Stored("SELECT count(DISTINCT note) FROM names WHERE full_name LIKE 'Large %'"), "26");
}

} // namespace
