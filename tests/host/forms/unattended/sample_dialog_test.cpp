// The dialog with every kind of control, answered from a script.

#include "../sample_dialog.h"

#include "host/forms/model/run_end.h"
#include "host/forms/unattended/unattended_front_end.h"

#include "include/host/util/trace.h"

#include <gtest/gtest.h>

namespace
{

/// The run ends by throwing this, so that a test can read the message.
struct RunEnded
{
    std::string message;
};

// Runs the sample dialog against scripted answers. RunWith is for scripts that should finish,
// Refusal for those that should end the run; both work on options, which a test inspects
// afterwards. The class hides the namespace of the same name, which is why that one is written
// with a leading ::.
class Unattended : public testing::Test
{
protected:
    void SetUp() override
    {
        Util::SetTraceSink(&m_trace);
        Forms::SetRunEndHandler([](const std::string& message) { throw RunEnded{message}; });
    }
    void TearDown() override
    {
        Forms::SetRunEndHandler({});
        Forms::SetFrontEnd(nullptr);
        // m_trace is destroyed with the fixture, so the global pointer to it has to be withdrawn
        // first.
        Util::SetTraceSink(nullptr);
    }

    // The file name given to Parse turns up in messages, as in "the answers in test.answers have
    // ended".
    SHORT RunWith(const std::string& script)
    {
        ::Unattended::FrontEnd& frontEnd = ::Unattended::Install(::Unattended::Answers::Parse(script, "test.answers"));
        try
        {
            SHORT result = Sample::Run(options);
            EXPECT_TRUE(frontEnd.UsedAll());
            return result;
        }
        catch (const RunEnded& ended)
        {
            // The message is recorded before the rethrow, since there is no result to return and
            // the test can't go on.
            ADD_FAILURE() << ended.message;
            throw;
        }
    }

    /// The message with which the run ended.
    std::string Refusal(const std::string& script)
    {
        try
        {
            ::Unattended::Install(::Unattended::Answers::Parse(script, "test.answers"));
            Sample::Run(options);
        }
        catch (const RunEnded& ended)
        {
            return ended.message;
        }
        // Reached when the dialog closed normally. The text contains none of the expected
        // messages, so the caller's search fails and prints it.
        return "the run did not end";
    }

    Sample::Options options;
    Util::StreamTraceSink m_trace{stderr};
};

TEST_F(Unattended, EveryKindOfControlTakesItsAnswer)
{
    // A control goes by its label or by # and its number. "Sheet" is on the "More" tab and can't
    // be found until that tab is chosen, so the order of these lines matters.
    SHORT result = RunWith(R"(
dialog "Sample Options"
  set "Name" "Acme"
  set "Notes" "two\nlines"
  check "Keep fonts"
  click "Update a worksheet"
  choose "Mapping" "alpha"
  tab #116 "More"
  set "Sheet" "Data"
  tab #116 "General"
  set "Header rows" on
  choose #119 "Bolt"
  mark #120 2
  mark #120 4
  type #120 s
  cell #121 70000 2 "corrected"
  cell #121 3 3 "Column A"
  click "OK"
)");
    EXPECT_EQ(result, 51);
    EXPECT_STREQ(options.name.c_str(), "Acme");
    // The script's \n is not turned into a line break: the notes keep a backslash and an n.
    EXPECT_STREQ(options.record.notes.c_str(), "two\\nlines");
    EXPECT_TRUE(options.record.keepFonts);
    EXPECT_EQ(options.record.mode, 2);
    EXPECT_EQ(options.mapping, 1);
    EXPECT_STREQ(options.sheet.c_str(), "Data");
    EXPECT_TRUE(options.headerRows);
    EXPECT_EQ(options.listRow, 1);
    // The script counts rows from 1 and the vector from 0, so marks on rows 2 and 4 appear at
    // indexes 1 and 3.
    EXPECT_EQ(options.marks, (std::vector<bool>{false, true, false, true, false}));
    // Grid row 70000 is stored under 69999. The number is above 65535, so a row cut to 16 bits
    // anywhere on the way would miss this entry.
    EXPECT_EQ(options.edited.at(69999), "corrected");
}

TEST_F(Unattended, ValidatorsRefuseAndSettersReEnter)
{
    std::string refusal = Refusal(R"(
dialog "Sample Options"
  set "Name" "R2D2"
)");
    EXPECT_NE(refusal.find("line 3: set in \"Sample Options\" (form 9001): the dialog refused it"), std::string::npos)
        << refusal;
    EXPECT_EQ(options.refusedNames, 1);
    EXPECT_TRUE(options.name.IsEmpty());
}

TEST_F(Unattended, ARefusedOkShowsItsWarningAndKeepsTheDialog)
{
    // The first OK opens the warning, which the second block answers; only then does the first
    // block go on with the name and Enter. Blocks are therefore used as windows open, not from top
    // to bottom.
    SHORT result = RunWith(R"(
dialog "Sample Options"
  click "OK"
  set "Name" "Acme"
  enter
dialog "Please enter a name."
  click "OK"
)");
    EXPECT_EQ(result, 51);
}

TEST_F(Unattended, DeferredMessagesRunAfterTheClick)
{
    RunWith(R"(
dialog "Sample Options"
  choose "Mapping" "< Add New >"
  set "Name" "Acme"
  click "OK"
)");
    EXPECT_EQ(options.appMessagesRun, 1);
    EXPECT_EQ(options.mapping, 3);
}

TEST_F(Unattended, ANestedMessageIsAnsweredInTurn)
{
    // The message opens while the click on Run is still being handled, so its block is used before
    // the escape, which belongs to the outer dialog.
    RunWith(R"(
dialog "Sample Options"
  click "Run"
  escape
dialog "The run is done."
  click "OK"
)");
    EXPECT_TRUE(options.ranToEnd);
}

TEST_F(Unattended, RefusesWhatAPersonCouldNotDo)
{
    struct Case
    {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"dialog \"Sample Options\"\n click \"Update a worksheet\"\n check \"Keep fonts\"",
         "line 3: check in \"Sample Options\" (form 9001): \"Keep fonts\" is disabled"},
        {"dialog \"Sample Options\"\n click \"Details\"",
         "line 2: click in \"Sample Options\" (form 9001): \"Details\" is hidden"},
        {"dialog \"Sample Options\"\n set \"Sheet\" x",
         "line 2: set in \"Sample Options\" (form 9001): there is no control \"Sheet\""},
        {"dialog \"Sample Options\"\n click \"Print\"",
         "line 2: click in \"Sample Options\" (form 9001): there is no control \"Print\""},
        {"dialog \"Import a file\"", "line 1 answers \"Import a file\", but \"Sample Options\" (form 9001) opened"},
        {"dialog \"Sample Options\"\n set \"Name\" Acme",
         "line 1: the answers leave \"Sample Options\" (form 9001) open"},
        {"", "the answers in test.answers have ended, but \"Sample Options\" (form 9001) is open"},
        {"dialog \"Sample Options\"\n click \"Run\"\n escape",
         "the answers in test.answers have ended, but the message \"The run is done.\" is open"},
    };
    for (const Case& c : cases)
    {
        // Refusal works on the shared options, so each case gets new ones and can't see what an
        // earlier case wrote.
        options = Sample::Options();
        std::string refusal = Refusal(c.script);
        EXPECT_NE(refusal.find(c.message), std::string::npos) << c.script << "\n" << refusal;
    }
}

TEST_F(Unattended, EscapeIsCancel)
{
    EXPECT_EQ(RunWith("dialog 9001\n escape"), 52);
}

TEST(NoDisplay, AWindowWithoutDisplayOrAnswersSaysSoAndExits)
{
    Forms::SetFrontEnd(nullptr);
    Sample::Options options;
    // No fixture here, because its handler would throw where this test needs the process to exit.
    // EXPECT_EXIT runs the dialog in a child process and matches its exit code and error output.
    EXPECT_EXIT(Sample::Run(options), testing::ExitedWithCode(1),
                "\"Sample Options\" \\(form 9001\\) needs a window, but there is no display and no --answers file");
}

} // namespace

#include "../sample_wizard.h"

namespace
{

// The first Next is refused because nothing is picked yet, and the last block answers that
// warning. Next then works after "Second", and the name is typed before going back, so it also has
// to survive leaving its pane.
TEST_F(Unattended, AWizardGoesForwardAndBackByItsPanes)
{
    ::Unattended::Install(::Unattended::Answers::Parse(R"(
dialog "Sample Wizard"
  click "Next"
  click "Second"
  click "Next"
  set "Name" "Acme"
  click "Back"
  click "Next"
  click "Use It"
dialog "Pick one."
  click "OK"
)"));
    SampleWizard::Wizard wizard;
    SHORT result = 0;
    try
    {
        result = SampleWizard::Run(wizard);
    }
    catch (const RunEnded& ended)
    {
        FAIL() << ended.message;
    }
    EXPECT_EQ(result, 51);
    // The refused Next adds no entry: 9501 is logged at the start and again after Back.
    EXPECT_EQ(wizard.shown, (std::vector<SHORT>{9501, 9502, 9501, 9502}));
    EXPECT_EQ(wizard.data.choice, 2);
    EXPECT_STREQ(wizard.data.name.c_str(), "Acme");
    EXPECT_TRUE(wizard.usedExtra);
}

} // namespace
