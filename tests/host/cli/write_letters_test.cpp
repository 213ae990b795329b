// "lhw:write_letters" chooses its form by the letter type; while a form is not there the command fails plainly.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace Testing;
using testing::HasSubstr;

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
    ASSERT_EQ(Ledgerhawk({"new", company, "--sample"}).status, 0);

    const struct
    {
        std::vector<std::string> arguments;
        const char* form;
    } roads[] = {
        {{"type=0"}, "form 1990 "},
        {{"type=1"}, "form 1991 "},
        {{"type=4"}, "form 1991 "},
        {{"type=99", "templategroup=2"}, "form 1992 "},
    };
    for (const auto& road : roads)
    {
        const ProgramResult result = WriteLetters(company, road.arguments);
        EXPECT_EQ(result.status, 1) << road.arguments.front();
        EXPECT_THAT(result.err, HasSubstr(road.form)) << road.arguments.front();
        EXPECT_THAT(result.err, HasSubstr("\"lhw:write_letters\" failed")) << road.arguments.front();
    }
}

TEST(WriteLettersCommand, AnyOtherTypeOpensItsChooser)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);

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
        const std::string type = chooser.arguments.empty() ? "no type" : chooser.arguments.front();
        const std::string answers =
            folder.Write("cancel.answers", std::string("dialog \"") + chooser.title + "\"\n click Cancel\n");
        const ProgramResult result = WriteLetters(company, chooser.arguments, answers);
        EXPECT_EQ(result.status, 0) << type << result.err;
        EXPECT_THAT(result.err, testing::Not(HasSubstr("of the letters is not available"))) << type;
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
        const char* choice;
        const char* form;
    } choices[] = {
        {"Prepare customer letters with envelopes", "form 1991 "},
        {"Customize letter templates", "form 1992 "},
        {nullptr, "form 1990 "},
    };
    for (const auto& choice : choices)
    {
        std::string script = "dialog \"Prepare or Customize Letters\"\n";
        if (choice.choice)
            script += std::string(" set \"") + choice.choice + "\" on\n";
        script += " click OK\n";
        const ProgramResult result = WriteLetters(company, {}, folder.Write("choose.answers", script));
        EXPECT_THAT(result.err, HasSubstr(choice.form)) << script << result.err;
    }
}

TEST(WriteLettersCommand, AWizardWhoseLaunchTheHostRefusesOpensNothing)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);
    folder.Write("ledgerhawk-features.ini", "[LaunchApproval]\n1026=off\n");
    ::setenv("LEDGERHAWK_SETTINGS", folder.Path().c_str(), 1);
    const ProgramResult result = WriteLetters(company, {"type=0"});
    ::unsetenv("LEDGERHAWK_SETTINGS");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, testing::Not(HasSubstr("of the letters is not available")));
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
        const std::string answers =
            folder.Write("none.answers", std::string("dialog \"Your company file does not contain any ") + kind.words +
                                             ".\"\n enter\n");
        const ProgramResult result = WriteLetters(company, {kind.type}, answers);
        EXPECT_EQ(result.status, 1) << kind.type << result.err;
        EXPECT_THAT(result.err, testing::Not(HasSubstr("of the letters is not available"))) << kind.type;
    }
}

// A clerk who may write collection letters and nothing else: the kinds that the clerk may not write open nothing.
TEST(WriteLettersCommand, AKindThatTheUserMayNotWriteOpensNothing)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company, "--sample"}).status, 0);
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
        const char* form;
    } types[] = {
        {"type=0", "form 1990 "}, {"type=99", "form 1992 "}, {"type=1", nullptr},
        {"type=6", nullptr},      {"type=7", nullptr},
    };
    for (const auto& type : types)
    {
        const ProgramResult result = Ledgerhawk({"--verbose", "command", company, "lhw:write_letters", type.type});
        if (type.form)
        {
            EXPECT_EQ(result.status, 1) << type.type;
            EXPECT_THAT(result.err, HasSubstr(type.form)) << type.type;
        }
        else
        {
            EXPECT_EQ(result.status, 0) << type.type;
            EXPECT_THAT(result.err, testing::Not(HasSubstr("of the letters is not available"))) << type.type;
        }
    }
    ::unsetenv("LEDGERHAWK_USER");
}

} // namespace
