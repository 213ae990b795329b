#pragma once

// The host as the helpers meet it: the module attached (so that its messages are found), and a front end that
// keeps every message it is asked and every progress window it is shown.

#include "host/forms/model/front_end.h"
#include "include/platform/windows/modules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing
{

class RecordingFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window&) override { ADD_FAILURE() << "no window was expected"; }
    SHORT Ask(Forms::MessageRequest& message) override
    {
        messages.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
    void ProgressOpened(const Forms::ProgressState& state) override
    {
        progress.push_back(state.text);
        ++openProgress;
    }
    void ProgressClosed() override { --openProgress; }

    std::vector<std::string> messages;
    std::vector<std::string> progress;
    int openProgress = 0;
};

class HostFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_module = LoadLibraryA("lhoxintg.dll");
        ASSERT_NE(m_module, nullptr);
        Forms::SetFrontEnd(&m_frontEnd);
    }
    void TearDown() override
    {
        Forms::SetFrontEnd(nullptr);
        FreeLibrary(m_module);
    }

    const std::vector<std::string>& Messages() const { return m_frontEnd.messages; }
    RecordingFrontEnd m_frontEnd;

private:
    HMODULE m_module = nullptr;
};

} // namespace Testing
