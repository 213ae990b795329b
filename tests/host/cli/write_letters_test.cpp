// "lhw:write_letters" chooses its wizard or chooser by the letter type, after the user's rights and the company's
// names of the kind.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace Testing;
using testing::HasSubstr;

// Runs the command and hands back its status and stderr for the tests to judge. Options go before
// `command`, and the letter arguments come last: {"type=0"} with an answers path gives `--verbose
// --answers <path> command <company> lhw:write_letters type=0`. An empty `answers` drops the
// option, so a window that then opens ends the run with status 1.
ProgramResult WriteLetters(const std::string& company, const std::vector<std::string>& extra,
                           const std::string& answers = {})
{
    std::vector<std::string> arguments = {"--verbose"};
    if (!answers.empty())
        arguments.insert(arguments.end(), {"--answers", answers});
    arguments.insert(arguments.end(), {"command", company, "lhw:write_letters"});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return Ledgerhawk(arguments);
}

TEST(WriteLettersCommand, EachLetterTypeTakesTheRoadOfItsWizard)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    // The sample data supplies names to write to. In a bare company type=0 stops at the message
    // that there are no customers and never reaches its wizard.
    ASSERT_EQ(Ledgerhawk({"new", company, "--sample"}).status, 0);

    const struct
    {
        std::vector<std::string> arguments;
        const char* form;
        // Types 1 and 4 share both form and choice, so these rows show that each reaches form 1991
        // but not how the two differ inside it.
        const char* firstPaneChoice;
    } roads[] = {
        {{"type=0"}, "1990", "1 day or more"},
        {{"type=1"}, "1991", "Both"},
        {{"type=4"}, "1991", "Both"},
        {{"type=99", "templategroup=2"}, "1992", "View or Edit Existing Letter Templates"},
    };
    for (const auto& road : roads)
    {
        // The answers name the wizard by its form and a choice of its first pane: any other window or pane ends the
        // run with status 1.
        const std::string answers = folder.Write("cancel.answers", std::string("dialog ") + road.form + "\n set \"" +
                                                                       road.firstPaneChoice + "\" on\n click Cancel\n");
        const ProgramResult result = WriteLetters(company, road.arguments, answers);
        EXPECT_EQ(result.status, 0) << road.arguments.front() << result.err;
    }
}

TEST(WriteLettersCommand, AnyOtherTypeOpensItsChooser)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    // No sample data here: the chooser has to open even though the company has no names of any
    // kind.
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);

    // Only -4, -3 and -2 have a title of their own. Values on either side of them, such as -5 and
    // 5, and a missing type all fall to the general title.
    const struct
    {
        std::vector<std::string> arguments;
        const char* title;
    } choosers[] = {
        {{"type=-4"}, "Prepare or Customize Employee Letters"}, {{"type=-3"}, "Prepare or Customize Vendor Letters"},
        {{"type=-2"}, "Prepare or Customize Customer Letters"}, {{"type=5"}, "Prepare or Customize Letters"},
        {{"type=7"}, "Prepare or Customize Letters"},           {{"type=100"}, "Prepare or Customize Letters"},
        {{"type=-5"}, "Prepare or Customize Letters"},          {{}, "Prepare or Customize Letters"},
    };
    for (const auto& chooser : choosers)
    {
        // The last row passes no arguments, and front() on an empty vector is undefined, so the
        // failure label needs its own text.
        const std::string type = chooser.arguments.empty() ? "no type" : chooser.arguments.front();
        const std::string answers =
            folder.Write("cancel.answers", std::string("dialog \"") + chooser.title + "\"\n click Cancel\n");
        const ProgramResult result = WriteLetters(company, chooser.arguments, answers);
        EXPECT_EQ(result.status, 0) << type << result.err;
    }
}

// The chooser's answer runs the command again once the chooser has closed, with the chosen type.
TEST(WriteLettersCommand, TheChosenTypeRunsTheCommandAgain)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company, "--sample"}).status, 0);
    const struct
    {
        // Null leaves the chooser as it opens, so that row checks that OK on the initial choice
        // leads to form 1990.
        const char* choice;
        const char* form;
    } choices[] = {
        {"Prepare customer letters with envelopes", "1991"},
        {"Customize letter templates", "1992"},
        {nullptr, "1990"},
    };
    for (const auto& choice : choices)
    {
        // One script answers both runs of the command. The first row gives a block that sets its
        // choice and clicks OK, then a block for form 1991 that clicks Cancel. If the second run
        // opened another wizard, that block would not fit and the status would be 1.
        std::string script = "dialog \"Prepare or Customize Letters\"\n";
        if (choice.choice)
            script += std::string(" set \"") + choice.choice + "\" on\n";
        script += std::string(" click OK\ndialog ") + choice.form + "\n click Cancel\n";
        const ProgramResult result = WriteLetters(company, {}, folder.Write("choose.answers", script));
        EXPECT_EQ(result.status, 0) << script << result.err;
    }
}

TEST(WriteLettersCommand, AWizardWhoseLaunchTheHostRefusesOpensNothing)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);
    // The program finds this file through LEDGERHAWK_SETTINGS, which names the scratch folder. The
    // variable belongs to the whole test process, so it is unset right after the run to keep later
    // tests unaffected.
    folder.Write("ledgerhawk-features.ini", "[LaunchApproval]\n1026=off\n");
    ::setenv("LEDGERHAWK_SETTINGS", folder.Path().c_str(), 1);
    // Without answers or a display, a window that opened would end the run with status 1.
    const ProgramResult result = WriteLetters(company, {"type=0"});
    ::unsetenv("LEDGERHAWK_SETTINGS");
    // The company has no customers, and the message saying so would need a window too. Status 0
    // therefore also shows that the refusal comes before that message.
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST(WriteLettersCommand, ACompanyWithoutNamesOfTheKindSaysSoAndOpensNothing)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);
    const struct
    {
        const char* type;
        const char* words;
    } kinds[] = {
        {"type=0", "customers"}, {"type=1", "customers"},   {"type=2", "vendors"},
        {"type=3", "employees"}, {"type=4", "other names"},
    };
    for (const auto& kind : kinds)
    {
        // The script must match the whole message: type=4 expects "Your company file does not
        // contain any other names." A wizard opening instead would not fit the block and would
        // fail the run.
        const std::string answers =
            folder.Write("none.answers", std::string("dialog \"Your company file does not contain any ") + kind.words +
                                             ".\"\n enter\n");
        const ProgramResult result = WriteLetters(company, {kind.type}, answers);
        EXPECT_EQ(result.status, 0) << kind.type << result.err;
    }
}

// A clerk who may write collection letters and nothing else: the kinds that the clerk may not write open nothing.
TEST(WriteLettersCommand, AKindThatTheUserMayNotWriteOpensNothing)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    // With sample names present, a refused kind cannot be mistaken for one that has nobody to
    // write to.
    ASSERT_EQ(Ledgerhawk({"new", company, "--sample"}).status, 0);
    // The permission row is tied to the new user through lastrowid, and leaving the `with` block
    // commits both inserts before the program opens the file.
    RunPython(R"PY(
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    clerk = db.execute("INSERT INTO users (full_name, full_key) VALUES ('Clerk', 'clerk')").lastrowid
    db.execute("INSERT INTO permissions VALUES (?, 1, 146, 8)", (clerk,))
)PY",
              {company});
    ::setenv("LEDGERHAWK_USER", "Clerk", 1);

    const struct
    {
        const char* type;
        // Null marks a kind that the clerk is refused. The single permission row admits both
        // type=0 and type=99.
        const char* form;
    } types[] = {
        {"type=0", "(form 1990)"}, {"type=99", "(form 1992)"}, {"type=1", nullptr},
        {"type=6", nullptr},       {"type=7", nullptr},
    };
    for (const auto& type : types)
    {
        // No answers are given, so an allowed kind fails on its window and names the form in
        // stderr, while a refused kind ends quietly with 0. Even type=7, which otherwise opens the
        // general chooser, opens nothing for this clerk.
        const ProgramResult result = Ledgerhawk({"--verbose", "command", company, "lhw:write_letters", type.type});
        if (type.form)
        {
            // The checks in this loop are EXPECT, which carries on after a failure; an ASSERT
            // would leave the test at once and keep LEDGERHAWK_USER set for the tests that follow.
            EXPECT_EQ(result.status, 1) << type.type;
            EXPECT_THAT(result.err, HasSubstr(type.form)) << type.type;
        }
        else
            EXPECT_EQ(result.status, 0) << type.type;
    }
    ::unsetenv("LEDGERHAWK_USER");
}

} // namespace
