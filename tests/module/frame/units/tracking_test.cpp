/*
 * Checks how the tracking object is found: through a factory registered under
 * kTrackingFunctionsKey, or in the tracking library on the library search path. GetUsageLogger
 * throws a pointer to an exception when that fails, while FindUsageLogger answers null and traces
 * the reason. The tests on NoTrackingLibrary search an empty folder, so that only a factory of the
 * test's own can answer. The last test leaves the search path alone and uses the library itself.
 */
#include "include/host/util/tstring_wide.h"
#include "platform/windows/modules.h"
#include "src/frame/tracking/tracking_functions.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

class TestLogger final : public IUsageLogger
{
public:
    void LogEvent(LONG, LONG) override {}
    void LogEventValue(LONG, LONGLONG, LONG) override {}
    void BeginGroup(LONG) override {}
    void EndGroup(LONG) override {}
    void LogGroupEvent(LONG, LONG, LONG) override {}
    void LogGroupEventValue(LONG, LONG, LONGLONG, LONG) override {}
    void LogGroupEventText(LONG, LONG, const char*, LONG) override {}
    void SetProperty(const char*, const char*) override {}
    void LogEventText(LONG, const char*, LONG) override {}
};

// Owns its logger as a member, so the pointer from GetUsageLogger is good only while the tracking
// object lives.
class TestTracking final : public Tracking_FunctionsInterface
{
public:
    void SetUserId(LONG) override {}
    void SetCompanyId(LONGLONG) override {}
    void BeginSession() override {}
    void EndSession() override {}
    void Flush() override {}
    void SetEnabled(bool) override {}
    bool IsEnabled() override { return true; }
    IUsageLogger* GetUsageLogger() override { return &m_logger; }
    void Reset() override {}
    void LogDuration(LONG, LONGLONG) override {}

private:
    TestLogger m_logger;
};

/// A tracking factory of the test's own, registered while it lives; it can also answer with nothing.
class TestTrackingFactory final : public Util::FactoryRegistrar::BaseFactory
{
public:
    explicit TestTrackingFactory(bool answers = true) : m_answers(answers)
    {
        Util::FactoryRegistrar::RegisterFactory(MakeTStringFromWide(kTrackingFunctionsKey), *this);
    }
    ~TestTrackingFactory() override
    {
        // The registrar calls this very object, as the counts in the tests show, so the entry must
        // go before the object does.
        Util::FactoryRegistrar::UnRegisterFactory(MakeTStringFromWide(kTrackingFunctionsKey));
    }

    void* Create(Util::ArgumentPacket*) const override
    {
        ++m_created;
        // The pointer is turned into the interface type before it becomes void*, so that the
        // receiver can cast it back to the interface. A void* made straight from TestTracking
        // wouldn't promise that address.
        Tracking_FunctionsInterface* tracking = m_answers ? new TestTracking : nullptr;
        return tracking;
    }

    int Created() const { return m_created; }

private:
    bool m_answers;
    // Mutable because Create is const and still has to count its calls.
    mutable int m_created = 0;
};

/// Runs GetUsageLogger and answers the text of the exception it throws, which the caller owns.
std::string ResolutionFailure()
{
    try
    {
        GetUsageLogger();
        // An empty text means that nothing was thrown.
        return "";
    }
    catch (std::exception* failure)
    {
        // The exception arrives as a pointer, which a catch by reference wouldn't match. Its text
        // is copied into the result before owned frees it.
        std::unique_ptr<std::exception> owned(failure);
        return owned->what();
    }
}

/// Without the tracking library in the library folders.
class NoTrackingLibrary : public testing::Test
{
protected:
    // The old path is saved before the body replaces it. The destructor's body puts it back while
    // the scratch folder still exists, as members are destroyed afterwards.
    NoTrackingLibrary() : m_searchPath(Platform::LibrarySearchPath())
    {
        Platform::SetLibrarySearchPath({m_emptyFolder.Path()});
    }
    ~NoTrackingLibrary() override { Platform::SetLibrarySearchPath(m_searchPath); }

    Testing::ScratchFolder m_emptyFolder;
    std::vector<std::filesystem::path> m_searchPath;
};

TEST_F(NoTrackingLibrary, ResolutionFailsUntilAFactoryIsRegisteredAndThenAsksItOnce)
{
    // Asked twice, because a failure must not be remembered: the factory registered below has to
    // be found.
    EXPECT_EQ(ResolutionFailure(), "Tracking_FunctionsInterface -- Internal Factory Error");
    EXPECT_EQ(ResolutionFailure(), "Tracking_FunctionsInterface -- Internal Factory Error");

    TestTrackingFactory factory;
    IUsageLogger* logger = GetUsageLogger();
    EXPECT_NE(logger, nullptr);
    EXPECT_EQ(GetUsageLogger(), logger);
    GetTrackingFunctions()->Flush();
    // Two calls for the logger and one for the tracking functions share a single Create.
    EXPECT_EQ(factory.Created(), 1);
}

TEST_F(NoTrackingLibrary, AFactoryWithoutAnObjectFailsEveryUse)
{
    TestTrackingFactory factory(false);
    EXPECT_EQ(ResolutionFailure(), "Tracking_FunctionsInterface -- Invalid output from client Factory method");
    EXPECT_EQ(ResolutionFailure(), "Tracking_FunctionsInterface -- Invalid output from client Factory method");
    // A null answer isn't kept, so two uses ask the factory twice.
    EXPECT_EQ(factory.Created(), 2);
}

// The senders that catch nothing around the logger skip their event; the exception is freed, which the leak
// checker of the sanitizer build confirms.
TEST_F(NoTrackingLibrary, SendersThatMustNotFailFindNoLoggerAndTraceWhy)
{
    Testing::RecordingTraceSink trace;
    EXPECT_EQ(FindUsageLogger(), nullptr);
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_THAT(trace.Lines()[0], testing::HasSubstr("Internal Factory Error"));
}

TEST(TrackingLibrary, IsLoadedByNameAndItsLoggerWritesToTheTrace)
{
    Testing::RecordingTraceSink trace;
    IUsageLogger* logger = FindUsageLogger();
    ASSERT_NE(logger, nullptr);
    logger->LogEventText(242, "LhContactSync: Contact Sync launched", 0);
    // The group comes first and the event second: 34 and 3 are traced as event 3 of group 34.
    logger->LogGroupEvent(34, 3, 0);
    EXPECT_THAT(trace.Lines(), testing::ElementsAre(testing::HasSubstr("242: LhContactSync: Contact Sync launched"),
                                                    testing::HasSubstr("event 3 of group 34")));
}

} // namespace
