#pragma once

// The spreadsheet server's classes, which the host registers at start: the application ("Excel.Application", whose
// "CurVer" is "Excel.Application.16"), the workbook files that a file moniker opens, and the text-box text server.
// While the registration lives the classes can be activated; when it ends, every instance still running quits.

#include "platform/com/class_registry.h"

#include <memory>
#include <vector>

namespace OfficeServers
{

class ExcelRegistration
{
public:
    ExcelRegistration();
    ExcelRegistration(const ExcelRegistration&) = delete;
    ExcelRegistration& operator=(const ExcelRegistration&) = delete;
    ~ExcelRegistration();

private:
    std::vector<Com::ClassRegistration> m_classes;
};

std::unique_ptr<ExcelRegistration> RegisterExcel();

} // namespace OfficeServers
