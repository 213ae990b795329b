/*
 * Rebuilds a report from the definition stored in an exported worksheet and exports it to that
 * same sheet. Run opens the company and a session, loads the module, asks it for the stored
 * definition, builds the report from current company data and passes it to the export. Failures on
 * the way to the definition are told to the user and end in a failed status before anything is
 * exported. Objects are declared in the order in which they depend on each other, and are
 * destroyed in reverse.
 */
#include "host/cli/commands/update_command.h"
#include "host/cli/module/module_functions.h"

#include "host/cli/commands/com_apartment.h"
#include "host/cli/commands/export_targets.h"
#include "host/cli/commands/update_confirmation.h"
#include "host/cli/module/loaded_module.h"
#include "host/cli/output.h"
#include "host/company/company.h"
#include "host/reports/report_builder.h"
#include "host/reports/report_definition.h"
#include "host/settings/session.h"
#include "include/host/module/functions_interface.h"
#include "include/host/reports/excel_export.h"
#include "include/host/util/argument_packet.h"
#include "include/host/util/factory_registrar.h"
#include "include/host/util/memory.h"
#include "include/host/util/tstring_wide.h"
#include "include/platform/com/activation.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace Host::Cli
{
namespace
{

constexpr const char* kCommand = "ledgerhawk update: ";

/// What the user is told when the stored definition can't be had.
std::string MetadataFailure(HRESULT result)
{
    if (result == kExcelCannotOpenWorkbook)
        return "the workbook could not be opened.";
    if (result == kExcelCannotOpenWorksheet)
        return "the workbook has no worksheet of that name that holds an exported report.";
    if (result == kExcelReportNotPermitted)
        return "you may not see reports of the kind that the worksheet holds.";
    return "the worksheet holds no report that can be rebuilt: its stored definition is missing or damaged.";
}

/// The report that the worksheet's stored definition names; nothing, after a message, when it can't be had.
std::optional<Reports::ReportRequest> StoredRequest(LHOXIntg_FunctionsInterface& module, const std::string& book,
                                                    const std::string& sheet)
{
    // The module takes its own string type, so both texts are converted before the call.
    Util::TString<char> path(book.c_str());
    Util::TString<char> name(sheet.c_str());
    char* data = nullptr;
    unsigned short size = 0;
    const HRESULT read = module.GetExcelMetadata(path, name, &data, size);
    // The definition is the host's to free, whatever the result.
    const std::unique_ptr<char, void (*)(char*)> held(data, [](char* block) {
        if (block)
            Util::GetMemoryManager().Free(block);
    });
    // Both are checked, since a call may succeed and still leave no block to read.
    if (FAILED(read) || !data)
    {
        Say(kCommand + MetadataFailure(read));
        return std::nullopt;
    }
    // The view points into the held block and carries its length, so the data needs no terminating
    // zero. The block is freed only on return, after the definition is read.
    std::optional<Reports::ReportRequest> request = Reports::ReadDefinition(std::string_view(data, size));
    if (!request)
        Say(kCommand + MetadataFailure(kExcelBadReportDefinition));
    return request;
}

} // namespace

void UpdateCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    command.add_option("BOOK", m_book, "The workbook")->required();
    command.add_option("--sheet", m_sheet, "The worksheet")->required();
}

ExitStatus UpdateCommand::Run(const GlobalOptions&)
{
    const std::filesystem::path file = m_book;
    // Checked first, so that a mistyped path is reported before the company file is opened or the
    // module loaded.
    if (!std::filesystem::is_regular_file(file))
    {
        Say(kCommand + m_book + " is not a workbook file.");
        return kFailed;
    }
    const auto company = Company::Open(m_company);
    const Session session(*company);
    const LoadedModule module;
    // Declared after the module, so the functions are released before the module object goes.
    const std::unique_ptr<LHOXIntg_FunctionsInterface> functions = ModuleFunctions();
    if (!functions)
    {
        Say(std::string(kCommand) + "the module offers no functions.");
        return kFailed;
    }
    // Declared outside the block so that the request outlives the apartment, which is needed only
    // while the definition is read.
    std::optional<Reports::ReportRequest> request;
    {
        const ComApartment apartment;
        // An absolute path doesn't depend on the folder against which the reader would resolve a
        // relative one.
        request = StoredRequest(*functions, std::filesystem::absolute(file).string(), m_sheet);
    }
    if (!request)
        return kFailed;
    Reports::DrawnReport report(Reports::BuildReport(*company, *request), *request);
    // Must stay alive during the export, which is when the question whether to go on can come up.
    const UpdateConfirmation confirmed;
    return ExportWorkbook(*functions, report, {file, m_sheet, false, true, {}});
}

} // namespace Host::Cli
