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

struct Road
{
    std::vector<std::string> arguments;
    const char* form;
};

TEST(WriteLettersCommand, EachLetterTypeTakesTheRoadOfItsForm)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);

    const Road roads[] = {
        {{"type=0"}, "form 1990 "},  {{"type=1"}, "form 1991 "},
        {{"type=4"}, "form 1991 "},  {{"type=99", "templategroup=2"}, "form 1992 "},
        {{"type=-4"}, "form 1930 "}, {{"type=-3"}, "form 1929 "},
        {{"type=-2"}, "form 1928 "}, {{"type=5"}, "form 1927 "},
        {{"type=7"}, "form 1927 "},  {{"type=100"}, "form 1927 "},
        {{"type=-5"}, "form 1927 "}, {{}, "form 1927 "},
    };
    for (const Road& road : roads)
    {
        std::vector<std::string> arguments = {"--verbose", "command", company, "lhw:write_letters"};
        arguments.insert(arguments.end(), road.arguments.begin(), road.arguments.end());
        const ProgramResult result = Ledgerhawk(arguments);
        const std::string type = road.arguments.empty() ? "no type" : road.arguments.front();
        EXPECT_EQ(result.status, 1) << type;
        EXPECT_THAT(result.err, HasSubstr(road.form)) << type;
        EXPECT_THAT(result.err, HasSubstr("\"lhw:write_letters\" failed")) << type;
    }
}

// A clerk who may write collection letters and nothing else: the kinds that the clerk may not write open nothing.
TEST(WriteLettersCommand, AKindThatTheUserMayNotWriteOpensNothing)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);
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
