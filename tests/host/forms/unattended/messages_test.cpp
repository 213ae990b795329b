// What the messages answer, as the module's callers rely on, and a click that a form posts to itself.

#include "host/forms/model/resources.h"
#include "host/forms/model/run_end.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Carries a run-ending message out of the code under test. No test here catches it, so GoogleTest
// reports it as a failure.
struct Ended
{
    std::string message;
};

class Messages : public testing::Test
{
protected:
    void SetUp() override
    {
        Forms::SetRunEndHandler([](const std::string& message) { throw Ended{message}; });
    }
    void TearDown() override
    {
        // The handler and the front end outlive a test, so both are put back here; otherwise the
        // next test would meet this one's answers.
        Forms::SetRunEndHandler({});
        Forms::SetFrontEnd(nullptr);
    }

    // Installs the script first, because the answers are used up while ask() runs, and checks
    // afterwards that none is left. A leftover answer means that the question closed early or
    // opened no window.
    SHORT Answer(const std::string& script, const std::function<SHORT()>& ask)
    {
        Unattended::FrontEnd& frontEnd = Unattended::Install(Unattended::Answers::Parse(script));
        SHORT answer = ask();
        EXPECT_TRUE(frontEnd.UsedAll()) << script;
        return answer;
    }
};

TEST_F(Messages, EachKindAnswersAsItsCallersExpect)
{
    struct Case
    {
        const char* script;
        std::function<SHORT()> ask;
        SHORT answer;
    };
    auto oneTime = [] { return OneTimeMessage(nullptr, 2219, nullptr, nullptr, nullptr); };
    auto action = [] { return LHActionMessageO(0, {}, nullptr, 15094, nullptr, false); };
    auto yesNo = [] { return MessageContextContainer::YesNoMsgO({}, "Delete Mapping", "Delete it?"); };
    // Messages with a number are named by it in the script, the yes/no message by its title.
    // Leaving the yes/no message with Escape counts as No and answers 0, where Cancel in the
    // one-time message answers 2.
    const Case cases[] = {
        {"dialog 2219\n click Continue", oneTime, 1},
        {"dialog 2219\n click Cancel", oneTime, 2},
        {"dialog 15094\n click \"Go On Without a Log\"", action, 1},
        {"dialog 15094\n click \"Stop the Import\"", action, 2},
        {"dialog \"Delete Mapping\"\n click Yes", yesNo, 1},
        {"dialog \"Delete Mapping\"\n click No", yesNo, 0},
        {"dialog \"Delete Mapping\"\n escape", yesNo, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(c.script, c.ask), c.answer) << c.script;
}

TEST_F(Messages, AOneTimeMessageAskedNotToShowAgainAnswersAtOnce)
{
    auto ask = [] { return OneTimeMessage(nullptr, 2210, nullptr, nullptr, nullptr); };
    EXPECT_EQ(Answer("dialog 2210\n dontshowagain\n click \"Use the Mapping\"", ask), 1);
    // The script is empty, so a window opening here would find no answer and end the run. The 1
    // has to come without one.
    EXPECT_EQ(Answer("", ask), 1);
}

/// A form that ends itself with a posted click once its own click has returned.
LONGLONG PostingProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG, LONGLONG)
{
    if (event == FormEvent::Clicked && objectId == 7)
    {
        // Posts button 51 and returns at once. If the click were carried out here, the window
        // would close while its own procedure was still running.
        FormMgrPostBtnClick(FormWinGetFormMgr(window), kFormClickCloseAsPressed, 0, 51);
        // Still open: the posted click waits for this event to be answered.
        *static_cast<bool*>(FormWinGetRefCon(window)) = FormWinGetObjHandle(window, 7) != nullptr;
    }
    return 0;
}

TEST_F(Messages, APostedClickEndsTheWindowAfterTheClickThatPostedIt)
{
    // The procedure's address serves as the module handle. Form 77 is registered under it, and
    // FormWinCreate has to be given the same handle to find it.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&PostingProc);
    Forms::RegisterResourceText(module, Forms::ResourceType::Form, 77,
                                "form 77 \"Poster\"\nbutton 7 \"&Go\"\nbutton 51 \"OK\"");
    Unattended::Install(Unattended::Answers::Parse("dialog Poster\n click Go"));
    bool openDuringClick = false;
    // Starts at a value other than 51, so the 51 expected below shows that the posted click wrote
    // the result. The script itself clicks only Go.
    SHORT result = 52;
    EXPECT_TRUE(FormWinCreate(module, 77, PostingProc, nullptr, 0, nullptr, 0, 0, &openDuringClick, 1, &result, 0));
    EXPECT_TRUE(openDuringClick);
    EXPECT_EQ(result, 51);
}

} // namespace
