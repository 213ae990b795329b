// "ledgerhawk envelope" prints the envelope for the name of an invoice or estimate, with the user's stored envelope
// choices, and hands the envelopes to the user as a document beside the company file.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

using namespace Testing;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Prints two lines: the number of sections with the page width and height in whole millimetres,
// then the non-blank paragraphs joined by "|". Rounding lets a size given in inches be compared as
// whole numbers: Size 10, 241.3 by 104.8 mm, reads "241 105".
constexpr const char* kEnvelopeReader = R"PY(
import sys, docx
document = docx.Document(sys.argv[1])
section = document.sections[0]
print(len(document.sections), round(section.page_width.mm), round(section.page_height.mm))
print('|'.join(p.text for p in document.paragraphs if p.text.strip()))
)PY";

class Envelope : public ::testing::Test
{
protected:
    Envelope() { EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0); }

    ProgramResult Print(std::vector<std::string> arguments) const
    {
        // The command and the company file go in front, so {"--number", "1001"} becomes envelope,
        // the company file, --number, 1001.
        arguments.insert(arguments.begin(), {"envelope", m_company});
        return Ledgerhawk(arguments, m_folder.Path());
    }

    ScratchFolder m_folder;
    // Has to stay below m_folder: members are built in the order of declaration, and this
    // initialiser needs the folder.
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(Envelope, TheInvoicesCustomerGetsAnEnvelopeWithTheCompanyAsSender)
{
    const ProgramResult result = Print({"--number", "1001"});
    ASSERT_EQ(result.status, 0) << result.err;
    const fs::path envelopes = m_folder.Path() / "Envelopes.docx";
    EXPECT_THAT(result.out, HasSubstr(envelopes.string()));
    const std::string read = RunPython(kEnvelopeReader, {envelopes.string()});
    EXPECT_THAT(read, testing::StartsWith("1 241 105")) << "one envelope of Size 10, long side across";
    EXPECT_THAT(read, HasSubstr("Fernhill Garden Supply"));
}

TEST_F(Envelope, AScriptChoosesTheSizeAndLeavesOutTheReturnAddress)
{
    const fs::path answers = m_folder / "answers.txt";
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(answers) << "dialog \"Envelope Options\"\n  choose \"Envelope Size\" \"#14\"\n"
                              "  uncheck \"Print return address\"\n  click OK\n";
    // "--answers" comes before the command's name, which is why Print, with "envelope" in front,
    // doesn't serve here.
    const ProgramResult result =
        Ledgerhawk({"--answers", answers.string(), "envelope", m_company, "--number", "E-0001"}, m_folder.Path());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string read = RunPython(kEnvelopeReader, {(m_folder.Path() / "Envelopes.docx").string()});
    EXPECT_THAT(read, testing::StartsWith("1 220 110")) << "DL";
    EXPECT_THAT(read, testing::Not(HasSubstr("Fernhill Garden Supply")));
}

TEST_F(Envelope, RefusalsSayWhyAndLeaveNothing)
{
    const fs::path answers = m_folder / "cancel.txt";
    std::ofstream(answers) << "dialog 1925\n  click Cancel\n";
    // The first case fails on the number and needs no script. The second uses a number that prints
    // in the first test, so the cancelled dialog is what stops it.
    for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"envelope", m_company, "--number", "9999"}, "there is no invoice or estimate \"9999\""},
             {{"--answers", answers.string(), "envelope", m_company, "--number", "1001"}, "no envelope was printed"}})
    {
        const ProgramResult result = Ledgerhawk(arguments, m_folder.Path());
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_THAT(result.err, HasSubstr(message));
    }
    // Checked after both runs, so a document left by either one fails the test.
    EXPECT_FALSE(fs::exists(m_folder.Path() / "Envelopes.docx"));
}

} // namespace
