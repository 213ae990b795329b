/*
 * Reads a journal file into transactions and hands them to the company file in a single Post call.
 * Problems can come from two stages, the reading and the company file's own checks, and both end
 * with the same closing message and a failed status. The Journal keeps the file's line numbers
 * beside the transactions, so that the second stage can also point at lines of the file.
 */
#include "host/cli/commands/post_command.h"

#include "host/cli/csv/csv_reader.h"
#include "host/cli/journal/journal_reader.h"
#include "host/cli/output.h"
#include "host/company/company.h"

namespace Host::Cli
{
namespace
{

constexpr const char* kNothingPosted = "Nothing was posted.";
// A journal with more problems than this names the first ones and says how many more there are.
constexpr std::size_t kProblemsShown = 20;

std::size_t LineCount(const Journal& journal)
{
    std::size_t lines = 0;
    for (const TransactionRecord& record : journal.transactions)
        lines += record.lines.size();
    return lines;
}

// Names the journal's line for each problem of the company file's checks.
void SayProblems(const PostingError& error, const Journal& journal)
{
    const std::vector<PostingProblem>& problems = error.Problems();
    for (std::size_t shown = 0; shown < problems.size() && shown < kProblemsShown; ++shown)
    {
        const PostingProblem& problem = problems[shown];
        // lineNumbers runs parallel to transactions, so the problem's transaction index fits both.
        // A problem without a line of its own is shown at the transaction's first line.
        const std::vector<std::size_t>& lines = journal.lineNumbers[problem.transaction];
        Say("line " + std::to_string(lines[problem.line.value_or(0)]) + ": " + problem.text);
    }
    // With 25 problems the loop names 20 and this adds "and 5 more problems."
    if (problems.size() > kProblemsShown)
        Say("and " + std::to_string(problems.size() - kProblemsShown) + " more problems.");
}

} // namespace

void PostCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    command.add_option("JOURNAL", m_journal, "The journal, comma-separated")->required();
}

ExitStatus PostCommand::Run(const GlobalOptions&)
{
    const auto company = Company::Open(m_company);
    // Declared outside the try because the posting, its error report and the final count all use
    // it.
    Journal journal;
    try
    {
        journal = ReadJournal(ReadWholeFile(m_journal));
    }
    catch (const JournalError& error)
    {
        // Only JournalError is caught here; a file that can't be read throws a plain
        // std::runtime_error, which leaves Run.
        for (const std::string& problem : error.Problems())
            Say(problem);
        Say(kNothingPosted);
        return kFailed;
    }
    Trace("read " + std::to_string(journal.transactions.size()) + " transactions from " + m_journal);
    try
    {
        company->Post(journal.transactions);
    }
    catch (const PostingError& error)
    {
        SayProblems(error, journal);
        Say(kNothingPosted);
        return kFailed;
    }
    Say("Posted " + std::to_string(journal.transactions.size()) + " transactions of " +
        std::to_string(LineCount(journal)) + " lines to " + m_company.string() + ".");
    ReportWritten(m_company);
    return kDone;
}

} // namespace Host::Cli
