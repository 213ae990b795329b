/*
 * Prints envelopes for customers of a sample company and checks both the document left open in
 * Word and the settings that the run leaves behind. Ok scripts the answers to the options dialog,
 * Print installs them and starts the run, and SpoolLines then saves the open document and turns it
 * into lines of text. The tests share state outside the fixture: the preferences, the stored
 * envelope options and the running Word. SpoolLines therefore has to come after a Print that
 * succeeded, while one Word is running.
 */
#include "../../letters/letters_fixture.h"
#include "host/company/company.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "host/settings/session.h"
#include "include/host/letters/letter_sources.h"
#include "include/host/settings/ini_files.h"
#include "include/host/settings/preferences.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/letters/envelopes/envelope_options.h"
#include "src/letters/envelopes/print_envelopes.h"
#include "tests/support/files/locations.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{

namespace Id = Word::DispId;
using testing::HasSubstr;
using testing::Not;

// Prints the section count first, one size line for each section, and the text of the non-blank
// paragraphs last, joined by bars. Three envelopes thus give at least five lines: one count, three
// sizes and the text. The tests rely on this order when they read lines[0], lines[1] and
// lines.back().
constexpr const char* kPageReader = R"PY(
import sys
import docx
document = docx.Document(sys.argv[1])
print('pages', len(document.sections))
for section in document.sections:
    print('size', round(section.page_width.mm), round(section.page_height.mm))
print('text', '|'.join(p.text for p in document.paragraphs if p.text.strip()))
)PY";

class Envelopes : public LettersTesting::WordLayerTest
{
protected:
    Envelopes()
    {
        // The sample company is made by running the program itself, so a broken build of it shows
        // up here with its error text. EXPECT is used because gtest's ASSERT macros return from
        // the function, which a constructor doesn't allow.
        const Testing::ProgramResult made =
            Testing::RunProgram({(Testing::BuildDirectory() / "bin" / "ledgerhawk").string(), "new", "--sample",
                                 (m_folder.Path() / "sample.lhc").string()});
        EXPECT_EQ(made.status, 0) << made.err;
        ::setenv("LEDGERHAWK_SETTINGS", m_folder.Path().c_str(), 1);
        m_company = Host::Company::Open(m_folder.Path() / "sample.lhc");
        m_session = std::make_unique<Host::Session>(*m_company);
    }

    // Hands the forms back to m_frontEnd, since Print puts in a front end with its own answers.
    ~Envelopes() override { Forms::SetFrontEnd(&m_frontEnd); }

    std::vector<HostLetters::NameData> Customers(std::size_t count) const
    {
        std::vector<HostLetters::NameData> names;
        // Names without a first address line are skipped, because the tests look for address[0] in
        // the printed text and an empty string would be found in anything. Fewer than count names
        // come back if the company has too few.
        for (HostLetters::NameData& name : HostLetters::LetterSource::Current()->Names(HostLetters::NameKind::Customer))
            if (names.size() < count && !name.address[0].empty())
                names.push_back(std::move(name));
        return names;
    }

    // Prints for the names with the dialog answered by the given actions, then OK.
    bool Print(const std::vector<HostLetters::NameData>& names, Unattended::Answers answers)
    {
        m_answers = &Unattended::Install(std::move(answers));
        LHWordMailMergeDataType request("", "");
        for (const HostLetters::NameData& name : names)
            request.m_recipients.push_back(name.record);
        return LHWordPrintEnvelopes(request);
    }

    // The envelopes that were left open for the user, saved and read back.
    std::vector<std::string> SpoolLines()
    {
        // With no Word running, or more than one, the answer is a single line such as "running 0",
        // so a failing comparison shows the count.
        const auto running = Running();
        if (running.size() != 1)
            return {"running " + std::to_string(running.size())};
        const IDispatchPtr word(running[0]);
        const IDispatchPtr spool = Dispatch::Get<IDispatchPtr>(word, Id::Application::kActiveDocument);
        const std::string file = (m_folder.Path() / "envelopes.docx").string();
        Dispatch::Call(spool, Id::Document::kSaveAs, file);
        std::vector<std::string> lines;
        std::istringstream text(Testing::RunPython(kPageReader, {file}));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
    Unattended::FrontEnd* m_answers = nullptr;
};

// The actions go between the dialog's id and the click on OK, in the order given. Without actions
// the dialog is accepted as it comes up.
Unattended::Answers Ok(std::vector<std::pair<std::string, std::vector<std::string>>> actions = {})
{
    Unattended::Answers answers;
    answers.Dialog("1925");
    for (auto& [verb, arguments] : actions)
        answers.Then(verb, arguments);
    answers.Then("click", {"OK"});
    return answers;
}

TEST_F(Envelopes, OnePagePerRecipientOfTheChosenSizeWithTheCompanyAsReturnAddress)
{
    const auto names = Customers(3);
    ASSERT_EQ(names.size(), 3u);
    ASSERT_TRUE(Print(names, Ok({{"choose", {"#103", "#14"}}})));
    // Unused answers would mean that the dialog took another course than the script.
    EXPECT_TRUE(m_answers->UsedAll());

    const auto lines = SpoolLines();
    ASSERT_GE(lines.size(), 5u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "pages 3");
    EXPECT_EQ(lines[1], "size 220 110") << "DL, long side across";
    const std::string company = PrefGetPrefHandle()->GetCompanyName().c_str();
    for (const auto& name : names)
        EXPECT_THAT(lines.back(), HasSubstr(name.address[0]));
    EXPECT_THAT(lines.back(), HasSubstr(company));

    // The size is kept for the next time; the return address was not edited, so it is not stored.
    EXPECT_EQ(EnvelopeOptions().m_sizeIndex, 14);
    EXPECT_TRUE(PrefGetPrefHandle()->GetReturnAddress().IsEmpty());
}

TEST_F(Envelopes, AnEditedReturnAddressIsStoredAndAnUncheckedOneIsNotPrinted)
{
    const auto names = Customers(1);
    ASSERT_TRUE(Print(names, Ok({{"set", {"#101", "Fernhill Returns\nPO Box 7"}}})));
    EXPECT_EQ(std::string(PrefGetPrefHandle()->GetReturnAddress().c_str()), "Fernhill Returns\nPO Box 7");
    EXPECT_THAT(SpoolLines().back(), HasSubstr("PO Box 7"));
    // The first run left its Word open, and SpoolLines wants exactly one running, so that one is
    // let go and quit before the second print.
    ReleaseWordApplication();
    for (WordServer::Application* running : Running())
        Dispatch::Call(IDispatchPtr(running), Id::Application::kQuit);

    // The edited address is still stored from the first run, so its absence from the text shows
    // that the check box alone keeps it off the envelope.
    ASSERT_TRUE(Print(names, Ok({{"uncheck", {"&Print return address"}}})));
    EXPECT_EQ(EnvelopeOptions().m_printReturnAddress, 0);
    const auto lines = SpoolLines();
    EXPECT_THAT(lines.back(), HasSubstr(names[0].address[0]));
    EXPECT_THAT(lines.back(), Not(HasSubstr("PO Box 7")));
}

TEST_F(Envelopes, CancellingStartsNoWordAndStoresNothing)
{
    Unattended::Answers answers;
    // A size is chosen before Cancel, so a dialog that stored its choices at once would leave
    // index 0 instead of 2.
    answers.Dialog("1925").Then("choose", {"#103", "#0"}).Then("click", {"Cancel"});
    EXPECT_FALSE(Print(Customers(1), std::move(answers)));
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(EnvelopeOptions().m_sizeIndex, 2) << "the default size, Size 10";
}

TEST_F(Envelopes, TheReturnAddressIsMadeFromTheCompanyAndThePrinterFromTheSystemProfile)
{
    PrefsTag& preferences = *PrefGetPrefHandle();
    std::string expected = std::string(preferences.GetCompanyName().c_str()) + "\n";
    // Empty address lines are left out, and each line that is kept ends in a newline, the last one
    // too.
    for (int32_t line = 0; line < 5; ++line)
        if (!preferences.GetCompanyAddressLine(line).IsEmpty())
            expected += std::string(preferences.GetCompanyAddressLine(line).c_str()) + "\n";
    EXPECT_EQ(std::string(EnvelopeReturnAddress().c_str()), expected);
    // A stored return address takes the place of the one made from the company.
    preferences.SetReturnAddress("Back Office\n");
    EXPECT_EQ(std::string(EnvelopeReturnAddress().c_str()), "Back Office\n");

    EXPECT_EQ(std::string(DefaultPrinterText().c_str()), "Printer:  ");
    // The profile entry holds several parts parted by commas, and the text up to the first comma
    // is what is shown.
    _UtilWritePrivateProfileString("windows", "device", "Front Desk Laser,winspool,Ne00:", GetSystemProfileFileName());
    EXPECT_EQ(std::string(DefaultPrinterText().c_str()), "Printer:  Front Desk Laser");
}

TEST_F(Envelopes, AFailingMacroEndsTheRunWithTheRestUnprinted)
{
    const auto names = Customers(2);
    // The fault is set up before the run, which then has to answer false and still clear
    // gWordApplication.
    Com::Faults::MakeDead(Word::kApplicationClass, 12);
    EXPECT_FALSE(Print(names, Ok()));
    EXPECT_EQ(gWordApplication, nullptr) << "the session is always ended";
}

} // namespace
