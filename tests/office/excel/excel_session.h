#pragma once

// What the tests of the spreadsheet server share: the classes registered as the host registers them, COM started,
// and an application made as the module makes one, through its ProgID.

#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "include/platform/excel/constants.h"
#include "office/excel/excel_registration.h"
#include "platform/com/server_faults.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Testing
{

class ExcelSession : public testing::Test
{
protected:
    ExcelSession() { CoInitialize(nullptr); }
    ~ExcelSession() override
    {
        Com::Faults::ClearAll();
        m_application = Xl::Application();
        m_registration.reset();
        CoUninitialize();
    }

    /// A new application, as the module starts one.
    static Xl::Application NewApplication()
    {
        IDispatchPtr application;
        const HRESULT result = application.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER);
        EXPECT_EQ(result, S_OK);
        return Xl::Application(application);
    }

    Xl::Application& App()
    {
        if (!m_application)
            m_application = NewApplication();
        return m_application;
    }

    /// The code that a call raised, or S_OK.
    static HRESULT CodeOf(const std::function<void()>& call)
    {
        try
        {
            call();
            return S_OK;
        }
        catch (const _com_error& error)
        {
            return error.Error();
        }
    }

    /// What a Python script with openpyxl prints about the file.
    static std::string ReadWithOpenpyxl(const std::string& file, const std::string& script)
    {
        return RunPython("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1])\n" + script, {file});
    }

    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration = OfficeServers::RegisterExcel();
    ScratchFolder m_folder;
    Xl::Application m_application;
};

inline constexpr HRESULT kRefused = MakeHResult(Excel::kRefusedCall);

} // namespace Testing
