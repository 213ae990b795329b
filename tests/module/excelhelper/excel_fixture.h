#pragma once

// The helpers against the Excel server, registered as the host registers it at start.

#include "host_fixture.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "office/excel/application.h"
#include "office/excel/excel_registration.h"
#include "platform/com/server_faults.h"
#include "platform/windows/clock.h"
#include "src/frame/excelhelper/automation.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <memory>
#include <string>

namespace Testing
{

class ExcelFixture : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterExcel();
    }
    void TearDown() override
    {
        Com::Faults::ClearAll();
        m_registration.reset();
        CoUninitialize();
        HostFixture::TearDown();
    }

    /// A new application as the module starts one, and its first workbook.
    Excel::_ApplicationPtr NewApplication()
    {
        IDispatchPtr started;
        EXPECT_EQ(started.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
        return Excel::_ApplicationPtr(started);
    }
    static Xl::Application App(const Excel::_ApplicationPtr& app) { return ExcelAutomation::As<Xl::Application>(app); }

    static std::size_t RunningExcels() { return ExcelServer::Application::Running().size(); }

    /// What a Python script with openpyxl prints about the file.
    static std::string ReadWithOpenpyxl(const std::string& file, const std::string& script)
    {
        return RunPython("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1])\n" + script, {file});
    }

    ScratchFolder m_folder;
    Platform::ScopedVirtualClock m_clock;

private:
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
};

} // namespace Testing
