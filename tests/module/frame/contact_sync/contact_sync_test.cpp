// The contact-sync command with the component installed, as a stub, absent and failing. The component is the
// test's own; the user's answers come from a script.

#include "host/commands/module_session.h"
#include "host/commands/registry.h"
#include "host/company/company.h"
#include "host/forms/model/run_end.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "host/settings/session.h"
#include "include/host/commands/execute.h"
#include "include/platform/com/com_ptr.h"
#include "include/platform/windows/hresult.h"
#include "platform/com/class_registry.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>

/// The component's link as it publishes it: the same declaration as the module's.
struct ILHCSLink : IDispatch
{
    static constexpr IID kIid = Com::Guid("C00C0CB9-3BCF-4BAF-A87E-FAE902ED72EF");
    virtual HRESULT Synchronize(LONG* status) = 0;
    virtual HRESULT IsStubInstalled(VARIANT_BOOL* stub) = 0;
};

namespace
{

struct Component
{
    bool stub = false;
    LONG status = 0;
    HRESULT failure = S_OK;
    int synchronized = 0;
};

class Link final : public ILHCSLink
{
public:
    explicit Link(Component& component) : m_component(component) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != ILHCSLink::kIid)
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<ILHCSLink*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT Synchronize(LONG* status) override
    {
        ++m_component.synchronized;
        *status = m_component.status;
        return m_component.failure;
    }
    HRESULT IsStubInstalled(VARIANT_BOOL* stub) override
    {
        *stub = m_component.stub ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }

private:
    Component& m_component;
    std::atomic<ULONG> m_references{0};
};

constexpr CLSID kLinkClass = Com::Guid("5C1B7E2A-93D4-4F0B-9A61-2E8D7C3B4A10");

/// The host's browser command, recorded rather than run.
class Browser final : public LHCommand
{
public:
    explicit Browser(std::optional<std::map<std::string, std::string>>& opened)
        : LHCommand(nullptr, "lhbrowser"), m_opened(opened)
    {
    }
    LONG Execute(const CArguments& arguments) override
    {
        m_opened.emplace();
        for (const char* name : {"url", "showToolbar", "modal"})
            (*m_opened)[name] = arguments.GetStringOr(name, "?").c_str();
        return S_OK;
    }

private:
    std::optional<std::map<std::string, std::string>>& m_opened;
};

struct RunEnded
{
    std::string message;
};

class ContactSync : public testing::Test
{
protected:
    void SetUp() override
    {
        HostCommands::SetConditionTest([](AConstrictor, AConstrictorDomain) { return true; });
        Forms::SetRunEndHandler([](const std::string& message) { throw RunEnded{message}; });
        HostCommands::UnregisterHostCommand("lhw:lhbrowser");
        HostCommands::RegisterHostCommand("lhw:lhbrowser", [this] { return std::make_unique<Browser>(opened); });
    }
    void TearDown() override
    {
        HostCommands::UnregisterHostCommand("lhw:lhbrowser");
        Forms::SetRunEndHandler({});
        Forms::SetFrontEnd(nullptr);
        HostCommands::SetConditionTest(nullptr);
    }

    void Install()
    {
        registration.emplace(Com::ClassDescription{kLinkClass, "LHCSLib.LHCSLink.1", "LHCSLib.LHCSLink", {}},
                             Com::MakeClassFactory([this] { return IUnknownPtr(new Link(component)); }));
    }

    /// Runs the command with these answers, and answers its result.
    LONG Run(const std::string& answers)
    {
        Unattended::FrontEnd& frontEnd =
            Unattended::Install(Unattended::Answers::Parse(answers, "contact-sync.answers"));
        try
        {
            CommandResult result = ExecuteCommand(CCommandAndArgs("lhw:synchronize_contacts"));
            EXPECT_EQ(result.outcome, CommandOutcome::Ran);
            EXPECT_TRUE(frontEnd.UsedAll()) << "the messages shown were not those answered:\n" << answers;
            return result.value;
        }
        catch (const RunEnded& ended)
        {
            ADD_FAILURE() << ended.message;
            return -1;
        }
    }

    // The component starts only with a company file open.
    Testing::ScratchFolder folder;
    std::unique_ptr<Host::Company> company = Host::Company::Create(folder.Path() / "books.lhc", "Books");
    Host::Session hostSession{*company};
    HostCommands::ModuleSession session;
    Component component;
    std::optional<Com::ClassRegistration> registration;
    std::optional<std::map<std::string, std::string>> opened;
};

constexpr const char* kLaunch = "dialog \"Click Launch\"\n";
constexpr const char* kStub =
    "dialog \"start Microsoft Outlook and select Synchronize Contacts from the Ledgerhawk\"\n";
constexpr const char* kErrors = "dialog \"has encountered errors\"\n click OK\n";

TEST_F(ContactSync, AnInstalledComponentRunsOnceTheUserLaunchesIt)
{
    Install();
    EXPECT_EQ(Run(std::string(kLaunch) + " click Launch\n"), S_OK);
    EXPECT_EQ(component.synchronized, 1);
    EXPECT_FALSE(opened);
}

TEST_F(ContactSync, CancelledLaunchRunsNothing)
{
    Install();
    EXPECT_EQ(Run(std::string(kLaunch) + " click Cancel\n"), S_OK);
    EXPECT_EQ(component.synchronized, 0);
}

TEST_F(ContactSync, AStubSendsTheUserToOutlookWithoutAskingToLaunch)
{
    Install();
    component.stub = true;
    EXPECT_EQ(Run(std::string(kStub) + " click OK\n"), S_OK);
    EXPECT_EQ(component.synchronized, 0);
}

TEST_F(ContactSync, StatusesAndFailuresOfTheRunAreShownAndTheCommandAnswersZero)
{
    struct Case
    {
        LONG status;
        HRESULT failure;
        std::string after;
    };
    const Case cases[] = {
        {2, S_OK, std::string(kStub) + " click OK\n"},
        {1, S_OK, kErrors},
        {0, RPC_E_DISCONNECTED, kErrors},
    };
    Install();
    for (const Case& c : cases)
    {
        component.status = c.status;
        component.failure = c.failure;
        EXPECT_EQ(Run(std::string(kLaunch) + " click Launch\n" + c.after), S_OK) << c.status;
    }
    EXPECT_EQ(component.synchronized, 3);
}

TEST_F(ContactSync, WithoutTheComponentTheDownloadPageIsOffered)
{
    LONG result = Run("dialog \"Would you like to be taken to a window to download\"\n click OK\n");
    EXPECT_TRUE(FAILED(result));
    ASSERT_TRUE(opened);
    EXPECT_EQ((*opened)["url"], "https://www.ledgerhawk.example/contact-sync/download");
    EXPECT_EQ((*opened)["showToolbar"], "yes");
    EXPECT_EQ((*opened)["modal"], "no");

    opened.reset();
    Run("dialog \"Would you like to be taken to a window to download\"\n click Cancel\n");
    EXPECT_FALSE(opened);
}

} // namespace
