/*
 * Checks which usage event, if any, each letter action sends, by running one table of cases
 * through the tracking call and searching the trace for the event's line. The cases cover known
 * actions, an action and a letter type outside the known values, and the letter types that stay
 * silent.
 */
#include "src/letters/letters_usage.h"

#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>

#include <string>

namespace
{

// The host's usage log writes each event it receives to the trace, so the trace shows what the letters sent.
TEST(LettersUsage, EachActionSendsItsEventAndAllNamesAndEstimateLettersSendNone)
{
    const struct
    {
        uint32_t action;
        int32_t type;
        // Matters for invoice letters: 0 gives event 6 and 1 gives event 7.
        uint8_t table;
        int event; ///< 0: nothing sent
    } cases[] = {
        {kLettersCreated, kCollectionLetter, 1, 1}, {kLettersCreated, kCustomerLetter, 0, 2},
        {kLettersCreated, kVendorLetter, 0, 3},     {kLettersCreated, kEmployeeLetter, 0, 4},
        {kLettersCreated, kOtherNamesLetter, 0, 5}, {kLettersCreated, kAllNamesLetter, 0, 0},
        {kLettersCreated, kInvoiceLetter, 0, 6},    {kLettersCreated, kInvoiceLetter, 1, 7},
        {kLettersCreated, kEstimateLetter, 1, 0},   {kLettersCreated, 99, 0, 0},
        {kTemplateCreatedOrOpened, 0, 0, 8},        {kEnvelopesFromWizard, 0, 0, 9},
        {kEnvelopeForTransaction, 0, 0, 10},        {4, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        // A sink per case keeps the lines of earlier cases out, without which a case that sends
        // nothing would find their events.
        Testing::RecordingTraceSink trace;
        TrackLettersUsage(c.action, c.type, c.table);
        if (c.event == 0)
            EXPECT_THAT(trace.Lines(), testing::Not(testing::Contains(testing::HasSubstr("of group 34"))))
                << c.action << " " << c.type;
        else
            EXPECT_THAT(trace.Lines(),
                        testing::Contains(testing::HasSubstr("event " + std::to_string(c.event) + " of group 34")))
                << c.action << " " << c.type;
    }
}

} // namespace
