// A command that needs a window: without display or answers it says so; with answers it takes them.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

// Runs one command on the same new company file three times: without answers, with answers that
// fit its window, and with answers for another window. The text on stderr tells the outcomes
// apart, since a missing display and a script that does not fit both end with status 1.
TEST(WindowedCommand, ACommandThatNeedsAWindowSaysSoOrTakesItsAnswers)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company}).status, 0);

    const ProgramResult alone = Ledgerhawk({"command", company, "lhw:synchronize_contacts"});
    EXPECT_EQ(alone.status, 1);
    EXPECT_THAT(alone.err, HasSubstr("needs a window, but there is no display and no --answers file"));

    const std::string answers = folder.Write(
        "decline.answers", "dialog \"Would you like to be taken to a window to download\"\n click Cancel\n");
    // Only the complaint about a missing window is ruled out; the exit status stays unchecked, so
    // this does not pin how the command ends after Cancel.
    const ProgramResult answered = Ledgerhawk({"--answers", answers, "command", company, "lhw:synchronize_contacts"});
    EXPECT_THAT(answered.err, Not(HasSubstr("needs a window")));

    const std::string wrong = folder.Write("wrong.answers", "dialog \"Import a file\"\n click Cancel\n");
    const ProgramResult refused = Ledgerhawk({"--answers", wrong, "command", company, "lhw:synchronize_contacts"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.err, HasSubstr("line 1 answers \"Import a file\", but the message"));
}

} // namespace
