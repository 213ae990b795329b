/*
 * Covers three helpers the host leans on: a status value with code, text and named numbers, trace
 * output that records where it was called from, and text search and comparison on plain char
 * pointers. The trace tests read what a recording sink collected, so the sink is created before
 * the calls under test.
 */
#include "include/host/util/ops.h"
#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

TEST(HostStatus, CarriesCodeTextAndNamedLongAttributes)
{
    Util::Status status;
    EXPECT_TRUE(status.Succeeded());
    status.SetFailure(-8014, "There was an error while creating the error log.");
    status.SetLongAttribute("ImportErrorMgr", 14);
    status.SetLongAttribute("HRESULT", 5);
    // Setting a name again replaces its value, here 5. The cast is needed because the constant
    // lies above the largest positive 32-bit LONG and becomes negative.
    status.SetLongAttribute("HRESULT", static_cast<LONG>(0x80043970));
    EXPECT_TRUE(status.Failed());
    EXPECT_EQ(status.Code(), -8014);
    EXPECT_EQ(status.GetLongAttribute("ImportErrorMgr"), 14);
    EXPECT_EQ(status.GetLongAttribute("HRESULT"), static_cast<LONG>(0x80043970));
    EXPECT_EQ(status.GetLongAttribute("Missing"), std::nullopt);
    status.SetSuccess();
    EXPECT_TRUE(status.Succeeded());
    EXPECT_EQ(status.Text(), "");
}

TEST(HostTrace, ChecksAndMessagesNameTheCallersPlace)
{
    Testing::RecordingTraceSink trace;
    EXPECT_TRUE(Util::Ops::Verify(true, "always"));
    EXPECT_FALSE(Util::Ops::Verify(false, "excelExt [0] != 0"));
    Util::Ops::MessageFunctor(Util::TraceLevel::Timing, Util::TraceEvent::Failure)("Export took %d ms", 12);
    Util::LocalOps().ReportStatus(Util::Status::Failure(-1, "no such table"));
    Util::LocalOps().ReportStatus(Util::Status::Success());

    // Five calls leave three lines: a check that holds and a status of success write nothing.
    EXPECT_THAT(trace.Lines(), testing::ElementsAre("6/5 Cannot Continue--check for excelExt [0] != 0 failed.",
                                                    "1/5 Export took 12 ms", testing::HasSubstr("no such table")));
    // A place begins with the bare file name, without its directory, and names the calling
    // function rather than the helper.
    EXPECT_THAT(trace.Places(), testing::Each(testing::StartsWith("status_and_trace_test.cpp ")));
    EXPECT_THAT(trace.Places()[0], testing::HasSubstr("TestBody"));
}

struct Probe
{
    // A template, so that its signature carries the "[with T = int]" suffix GCC adds; Function()
    // must drop both that and the parameter list.
    template <class T>
    static Util::SourceContext Here(T)
    {
        return {};
    }
};

TEST(HostTrace, TheFunctionIsTakenFromTheSignature)
{
    Util::SourceContext context = Probe::Here(1);
    EXPECT_THAT(std::string(context.Function()), testing::EndsWith("Probe::Here"));
    EXPECT_THAT(std::string(context.Signature()), testing::HasSubstr("Probe::Here(T) [with T = int]"));
    EXPECT_GT(context.Line(), 0u);
}

TEST(HostText, SearchesAndComparesIgnoringCaseOnlyWhenAsked)
{
    using Util::CaseSensitivity;
    const char* text = "Profit and Loss";
    // The capital L of "Loss" is at offset 11, and the result points into the searched text
    // itself.
    EXPECT_EQ(Util::FindString(text, "loss", 0, CaseSensitivity::Insensitive), text + 11);
    EXPECT_EQ(Util::FindString(text, "loss", 0, CaseSensitivity::Sensitive), nullptr);
    EXPECT_EQ(Util::FindString(text, "Profit", 1, CaseSensitivity::Sensitive), nullptr);
    // An empty pattern finds nothing, unlike strstr, and a start beyond the end gives null instead
    // of reading there.
    EXPECT_EQ(Util::FindString(text, "", 0, CaseSensitivity::Sensitive), nullptr);
    EXPECT_EQ(Util::FindString(text, "s", 99, CaseSensitivity::Sensitive), nullptr);
    EXPECT_EQ(Util::CompareStrings("LHW:Import_Excel", "lhw:import_excel", CaseSensitivity::Insensitive),
              Util::StringCompareResult::Equal);
    EXPECT_EQ(Util::CompareStrings("LHW:Import_Excel", "lhw:import_excel", CaseSensitivity::Sensitive),
              Util::StringCompareResult::Less);
    EXPECT_EQ(Util::CompareStrings(nullptr, "", CaseSensitivity::Sensitive), Util::StringCompareResult::Equal);
    // Bytes compare as unsigned: 0xC3 is above 'e' (0x65), while as a signed char it would be
    // negative and sort first.
    EXPECT_EQ(Util::CompareStrings("\xC3\xA9", "e", CaseSensitivity::Insensitive), Util::StringCompareResult::Greater);
}

} // namespace
