// "lhw:write_letters" chooses its form by the letter type; while a form is not there the command fails plainly.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace
