/*
 * Covers the Office helpers below the Excel ones: finding a class by its program ID, starting or
 * attaching to an application, converting text and showing messages. The lookup tests register
 * made-up classes whose CLSID carries the version number, so the class that comes back tells which
 * version was chosen. Registrations last only as long as the objects that hold them. The message
 * tests need the host fixture, which loads the module with its texts and records what is shown.
 */
#include "host_fixture.h"
#include "platform/com/class_registry.h"
#include "src/frame/intgutil/ansi_text.h"
#include "src/frame/intgutil/office_apps.h"
#include "src/frame/intgutil/office_messages.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace
{

using testing::HasSubstr;

constexpr const char* kProbe = "Probe.Application";

// Only the last byte differs between these CLSIDs, so comparing with ClassNumber(16) asks whether
// version 16 was picked.
CLSID ClassNumber(unsigned char number)
{
    CLSID clsid{};
    clsid.Data1 = 0x50524F42;
    clsid.Data4[7] = number;
    return clsid;
}

/// Versions of a made-up application, registered as an installer would register them.
class InstalledVersions
{
public:
    explicit InstalledVersions(const std::vector<int>& versions)
    {
        for (const int version : versions)
        {
            // Each version gets a program ID of its own, such as Probe.Application.16, while all
            // of them share the plain one.
            Com::ClassDescription description;
            description.clsid = ClassNumber(static_cast<unsigned char>(version));
            description.versionedProgId = std::string(kProbe) + "." + std::to_string(version);
            description.progId = kProbe;
            m_registrations.emplace_back(description, m_factory.GetInterfacePtr());
        }
    }

private:
    // The factory makes no object, so the class can be looked up but never started. It is declared
    // before the registrations and is therefore destroyed after them.
    IClassFactoryPtr m_factory = Com::MakeClassFactory([] { return IUnknownPtr(); });
    std::vector<Com::ClassRegistration> m_registrations;
};

CLSID Resolved(const char* progId, HRESULT expected = S_OK)
{
    CLSID clsid{};
    // A different result fails the calling test but does not stop it; the CLSID is returned either
    // way.
    EXPECT_EQ(GetMsoAppClsid(progId, &clsid), expected);
    return clsid;
}

TEST(OfficeClass, TheNewestRegisteredVersionWins)
{
    const InstalledVersions installed({12, 16});
    EXPECT_EQ(Resolved(kProbe), ClassNumber(16));
}

TEST(OfficeClass, CurVerExtendsTheProbeAndItsAbsenceKeepsIt)
{
    const InstalledVersions installed({12, 17});
    // CurVer is what brings version 17 into the search: with the key the answer is 17, and without
    // it the search falls back to 12 although 17 is still registered.
    Com::SetClassKeyValue("Probe.Application\\CurVer", "Probe.Application.17");
    EXPECT_EQ(Resolved(kProbe), ClassNumber(17));
    // The key was set by hand and belongs to no registration object, so nothing else here would
    // remove it.
    Com::RemoveClassKey("Probe.Application\\CurVer");
    EXPECT_EQ(Resolved(kProbe), ClassNumber(12));
}

TEST(OfficeClass, ThePlainProgIdDecidesWhenNoVersionResolves)
{
    Com::ClassDescription description;
    // No versioned ID is set, so every numbered lookup fails and only the plain ID can answer.
    description.clsid = ClassNumber(1);
    description.progId = "Plain.Application";
    const IClassFactoryPtr factory = Com::MakeClassFactory([] { return IUnknownPtr(); });
    const Com::ClassRegistration registration(description, factory.GetInterfacePtr());
    EXPECT_EQ(Resolved("Plain.Application"), ClassNumber(1));
    // The CLSID is of no interest here; the check of the error code happens inside Resolved.
    Resolved("Missing.Application", CO_E_CLASSSTRING);
}

TEST(OfficeApplication, FailuresToStartOrAttachAreReturnedAndTraced)
{
    Testing::RecordingTraceSink trace;
    IDispatch* app = nullptr;
    EXPECT_EQ(CreateMsoApp("Missing.Application", &app), CO_E_CLASSSTRING);
    EXPECT_EQ(GetActiveMsoApp("Missing.Application", &app), CO_E_CLASSSTRING);

    // Registered, but its server makes no object and nothing of it runs.
    const InstalledVersions installed({16});
    EXPECT_TRUE(FAILED(CreateMsoApp(kProbe, &app)));
    EXPECT_TRUE(FAILED(GetActiveMsoApp(kProbe, &app)));
    EXPECT_EQ(app, nullptr);

    // Four calls failed but only two lines were traced: one for the ID that has no class and one
    // for the class that could not be created.
    ASSERT_EQ(trace.Lines().size(), 2u);
    EXPECT_THAT(trace.Lines()[0],
                HasSubstr("Office Integration Failure: Could not get CLSID from Prog ID Missing.Application."));
    EXPECT_THAT(
        trace.Lines()[1],
        HasSubstr("Office Integration Failure: CoCreateInstance failed. Prog ID = Probe.Application, HRESULT = "));
}

TEST(AnsiText, IsANewArrayEvenWhenEmpty)
{
    for (const char* text : {"Blå Kasse", ""})
    {
        char* converted = nullptr;
        BstrToAnsi(_bstr_t(text), &converted);
        // The converter hands over an array that the caller must free with delete[], hence the
        // array form of unique_ptr. An empty text also gives an array, holding just the
        // terminator.
        const std::unique_ptr<char[]> owner(converted);
        ASSERT_NE(converted, nullptr);
        EXPECT_STREQ(converted, text);
    }
}

class OfficeMessages : public Testing::HostFixture
{
};

TEST_F(OfficeMessages, NameTheMissingApplicationInBothPlaces)
{
    MSOfficeAppNotInstalled(MSIntgAppWord);
    MSOfficeAppNotInstalled(MSIntgAppExcel);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_THAT(Messages()[0], testing::StartsWith("Microsoft Word could not be found.\n"));
    EXPECT_THAT(Messages()[0], HasSubstr("Help topic for Microsoft Word to see"));
    EXPECT_THAT(Messages()[1], testing::StartsWith("Microsoft Excel could not be found."));
}

TEST_F(OfficeMessages, ShowTheTableTextWithItsParameter)
{
    MSIntgError(OfficeMessage::kNotEnoughMemory);
    MSIntgErrorEx(10, "C:\\Books\\2024.xlsx");
    // Without a parameter the placeholder %1 stays in the text instead of being replaced by
    // nothing.
    MSIntgErrorEx(10, nullptr);
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages()[0], "Your system might not have enough memory to use Excel. Try again after closing some "
                             "applications.");
    EXPECT_EQ(Messages()[1], "The file C:\\Books\\2024.xlsx is already open. Please close it before sending your "
                             "report to it.");
    EXPECT_THAT(Messages()[2], HasSubstr("The file %1 is already open."));
}

} // namespace
