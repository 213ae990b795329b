/*
 * Runs the command-line program on unusable company files, wrong arguments and an unknown module
 * command, and checks its exit status, its output and its error text. The company file cases are
 * parameters of one test, which also compares the folder afterwards with what was put there. Each
 * test has a scratch folder of its own, so none depends on what another left behind.
 */
#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::HasSubstr;
using namespace std::string_literals;

namespace
{

struct BadCompanyFile
{
    // Also becomes the end of the test's name, so it may hold only letters and digits.
    const char* what;
    // An empty string would still create a file, which is a different case from none.
    std::optional<std::string> content; ///< none: no file
    const char* message;
};

class BadCompanyFiles : public ::testing::TestWithParam<BadCompanyFile>
{
protected:
    ScratchFolder m_folder;
};

TEST_P(BadCompanyFiles, GiveOneMessageAndChangeNothing)
{
    const std::string company = m_folder / "books.lhc";
    if (GetParam().content)
        m_folder.Write("books.lhc", *GetParam().content);
    // The journal exists and holds just its header line, so a refusal of "post" can't come from a
    // missing journal.
    const std::string journal = m_folder.Write("journal.csv", "number,date,type,account,amount\n");
    // The first list spells out its type because the loop's element type is deduced from it; the
    // second then converts to the same type.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"list", company, "customers"}, {"post", company, journal}})
    {
        const ProgramResult refused = Ledgerhawk(command);
        EXPECT_EQ(refused.status, 1) << command[0];
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(LineCount(refused.err), 1u) << refused.err;
        EXPECT_THAT(refused.err, HasSubstr(GetParam().message));
    }
    if (GetParam().content)
    {
        EXPECT_EQ(FileContent(company), *GetParam().content);
    }
    else
    {
        EXPECT_FALSE(std::filesystem::exists(company));
    }
    // Counts the journal and, where there was one, the company file, so any extra file left by
    // either command fails the test. The `{}` is the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), GetParam().content ? 2 : 1);
}

// The `s` suffix keeps the NUL and the text behind it. As a plain literal the content would stop
// at the NUL, with 15 of the 16 bytes of SQLite's header string.
INSTANTIATE_TEST_SUITE_P(Files, BadCompanyFiles,
                         ::testing::Values(BadCompanyFile{"Missing", std::nullopt, "There is no company file"},
                                           BadCompanyFile{"Foreign", "Name,Phone\nAcme,555\n", "is not a company file"},
                                           BadCompanyFile{"Damaged", "SQLite format 3\0 and then nothing sound"s,
                                                          "is damaged"}),
                         [](const auto& test) { return std::string(test.param.what); });

// Status 2 stands for arguments that are refused as such. The "update" case has complete arguments
// and gets 1, because the folder holds no book.xlsx.
TEST(Usage, WrongUsageExitsWithTwoAndUnbuiltCommandsWithOne)
{
    const struct
    {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"frobnicate", "books.lhc"}, 2, "\"frobnicate\" is not a command"},
        {{}, 2, "A subcommand is required"},
        {{"list", "books.lhc", "employees"}, 2, "employees"},
        {{"post", "books.lhc"}, 2, "JOURNAL is required"},
        {{"export", "books.lhc", "profit-and-loss", "--from", "03/01/2026"}, 2, "YYYY-MM-DD"},
        {{"export", "books.lhc", "profit-and-loss", "--sheet", "Report"}, 2, "--to"},
        {{"command", "books.lhc", "lhw:write_letters", "type"}, 2, "ARGUMENT=VALUE"},
        {{"update", "books.lhc", "book.xlsx", "--sheet", "P&L"}, 1, "ledgerhawk update: book.xlsx is not a workbook"},
        {{"letters", "books.lhc", "invoice", "--template", "Invoice cover letter"}, 2, "--number"},
        {{"letters", "books.lhc", "customer", "--template", "Thank you", "--number", "1001"}, 2, "--number"},
    };
    // Nothing is written here before the runs, so the file names in the cases name no existing
    // files.
    const ScratchFolder folder;
    for (const auto& usage : cases)
    {
        const ProgramResult result = Ledgerhawk(usage.arguments, folder.Path());
        EXPECT_EQ(result.status, usage.status) << result.err;
        EXPECT_THAT(result.err, HasSubstr(usage.message));
        EXPECT_EQ(result.out, "");
    }
}

TEST(ModuleCommand, LoadsTheModuleAndNamesACommandThatNobodyKnows)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    // The unknown command is to be refused with a real company file in place, so the test stops if
    // that can't be made.
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);
    const ProgramResult unknown = Ledgerhawk({"--verbose", "command", company, "lhw:no_such_command", "a=1"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_THAT(unknown.err, HasSubstr("ledgerhawk command: there is no command \"lhw:no_such_command\"."));
    EXPECT_THAT(unknown.err, HasSubstr("Unknown command lhw:no_such_command")) << "the host's trace, with --verbose";

    // This company file was never created, and the message has to be about that and not about the
    // command or its argument.
    const ProgramResult noCompany = Ledgerhawk({"command", folder / "none.lhc", "lhw:write_letters", "type=99"});
    EXPECT_EQ(noCompany.status, 1);
    EXPECT_THAT(noCompany.err, HasSubstr("There is no company file"));
}

} // namespace
