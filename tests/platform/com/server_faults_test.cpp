#include "include/platform/com/dispatch_call.h"
#include "include/platform/com/dispatch_object.h"
#include "platform/com/server_faults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr CLSID kServer = Com::Guid("33333333-0000-4000-8000-000000000001");
constexpr DISPID kVersion = 392;
constexpr DISPID kCount = 118;

// A server's object whose version answer follows the fault hook, as the servers' do.
class Application : public Com::DispatchObject<Application>
{
public:
    static const Com::DispatchTable<Application>& Table()
    {
        static const Com::DispatchTable<Application> table{{"Application", &kServer},
                                                           Com::Getter<&Application::Version>(kVersion, "Version"),
                                                           Com::Getter<&Application::Count>(kCount, "Count")};
        return table;
    }
    std::string Version() const { return Com::Faults::ReportedVersion(kServer).value_or("16.0"); }
    int32_t Count() const { return 3; }
};

// The answer of each of `calls` calls, S_OK for those that succeeded.
std::vector<HRESULT> Answers(IDispatch* object, int calls)
{
    std::vector<HRESULT> answers;
    for (int i = 0; i < calls; ++i)
    {
        try
        {
            Dispatch::Get<int32_t>(object, kCount);
            answers.push_back(S_OK);
        }
        catch (const _com_error& error)
        {
            answers.push_back(error.Error());
        }
    }
    return answers;
}

class ServerFaults : public testing::Test
{
protected:
    void TearDown() override { Com::Faults::ClearAll(); }

    IDispatchPtr m_application = Com::Make<Application>();
};

TEST_F(ServerFaults, ABusyServerRejectsTheCallsItIsToldTo)
{
    Com::Faults::MakeBusy(kServer, 2);
    EXPECT_EQ(Answers(m_application, 3), (std::vector<HRESULT>{S_OK, RPC_E_CALL_REJECTED, S_OK}));
    Com::Faults::MakeBusy(kServer, 1, RPC_E_SERVERCALL_RETRYLATER, 2);
    EXPECT_EQ(Answers(m_application, 3),
              (std::vector<HRESULT>{RPC_E_SERVERCALL_RETRYLATER, RPC_E_SERVERCALL_RETRYLATER, S_OK}));
}

TEST_F(ServerFaults, ADeadServerAnswersNoMoreCalls)
{
    Com::Faults::MakeDead(kServer, 3, RPC_E_DISCONNECTED);
    EXPECT_EQ(Answers(m_application, 4), (std::vector<HRESULT>{S_OK, S_OK, RPC_E_DISCONNECTED, RPC_E_DISCONNECTED}));
    EXPECT_THROW(Dispatch::IdOfName(m_application, u"Count"), _com_error);
    const IDispatchPtr another = Com::Make<Application>();
    EXPECT_EQ(Answers(another, 1), (std::vector<HRESULT>{RPC_E_DISCONNECTED}));
    Com::Faults::Clear(kServer);
    EXPECT_EQ(Answers(m_application, 1), (std::vector<HRESULT>{S_OK}));
}

TEST_F(ServerFaults, AnOldServerReportsTheVersionItIsGiven)
{
    EXPECT_EQ(Dispatch::Get<std::string>(m_application, kVersion), "16.0");
    Com::Faults::MakeOld(kServer, "7.0");
    EXPECT_EQ(Dispatch::Get<std::string>(m_application, kVersion), "7.0");
}

} // namespace
