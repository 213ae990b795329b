#include "host/cli/commands/export_targets.h"

#include "host/cli/commands/com_apartment.h"
#include "host/cli/output.h"
#include "host/forms/model/stand_in_front_end.h"
#include "host/reports/report_csv.h"
#include "host/reports/report_engine.h"
#include "host/reports/safe_file.h"
#include "include/host/forms/file_dialogs.h"
#include "include/host/module/functions_interface.h"
#include "include/host/reports/excel_export.h"
#include "include/host/reports/report_draw_xaml.h"
#include "include/platform/com/activation.h"
#include "include/platform/windows/files.h"
#include "include/platform/windows/hresult.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace Host::Cli
{
namespace
{

constexpr const char* kCommand = "ledgerhawk export: ";
constexpr const char* kTooLongText = "the file's path or the sheet's name is too long.";

/// The drawers that the module hands over are the host's to destroy, through the drawer interface.
struct DestroyDrawer
{
    void operator()(CReportDraw* drawer) const { delete drawer; }
};
using OwnedDrawer = std::unique_ptr<CReportDraw, DestroyDrawer>;

ExitStatus Failed(const std::string& message)
{
    Say(kCommand + message);
    return kFailed;
}

ExitStatus Written(const std::filesystem::path& file)
{
    ReportWritten(file);
    return kDone;
}

/// What the user is told when a drawing didn't finish.
std::string NotDrawnText(Reports::DrawResult result)
{
    switch (result)
    {
    case Reports::DrawResult::Stopped:
        return "the export was stopped; nothing was saved.";
    case Reports::DrawResult::TooLarge:
        return "the report is too large for its target; nothing was saved.";
    case Reports::DrawResult::Drawn:
    case Reports::DrawResult::Failed:
        break;
    }
    return "a sheet for the report could not be made; nothing was saved.";
}

/// Draws the report; a stop or a failure is told to the user, and nothing may be saved after it.
bool Drawn(Reports::DrawnReport& report, CReportDraw& drawer)
{
    const Reports::DrawResult result = Reports::DrawReport(report, drawer, nullptr);
    if (result == Reports::DrawResult::Drawn)
        return true;
    Say(kCommand + NotDrawnText(result));
    return false;
}

struct OptionFlag
{
    const char* name;
    std::uint32_t flag;
};

constexpr std::array<OptionFlag, 13> kOptionFlags = {{
    {"fonts", kExcelKeepFonts},
    {"colors", kExcelKeepColours},
    {"spacing", kExcelSpaceBetweenColumns},
    {"row-height", kExcelKeepRowHeights},
    {"autofit", kExcelAutoFitColumns},
    {"freeze", kExcelFreezePanes},
    {"gridlines", kExcelShowGridlines},
    {"outline", kExcelAutoOutline},
    {"filter", kExcelAutoFilter},
    {"header", kExcelHeaderOnScreen},
    {"repeat-labels", kExcelRepeatRowLabels},
    {"tips", kExcelIncludeGuideSheet},
    {"backup", kExcelKeepBackupSheet},
}};

/// Applies "NAME=on|off"; false names an option that there is not.
bool ApplyOption(ExcelExportOptions& options, const std::string& option)
{
    const std::size_t equals = option.find('=');
    const std::string name = option.substr(0, equals);
    for (const OptionFlag& known : kOptionFlags)
        if (name == known.name)
        {
            options.flags =
                option.substr(equals + 1) == "on" ? options.flags | known.flag : options.flags & ~known.flag;
            return true;
        }
    return false;
}

/// Copies a text into a fixed field, refusing one that doesn't fit rather than cutting it into another name.
template <std::size_t Size>
bool Fill(char (&field)[Size], const std::string& text)
{
    if (text.size() >= Size)
        return false;
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

std::string ErrorText(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
    return text;
}

/// A list of transactions is exported without column spacing, row heights or outline; summaries as the user chose.
LONG DialogKind(const Reports::DrawnReport& report)
{
    constexpr LONG kSummaryKind = 0;
    constexpr LONG kTransactionListKind = 1;
    return report.Request().kind == Reports::ReportKind::TransactionDetail ? kTransactionListKind : kSummaryKind;
}

} // namespace

ExitStatus ExportCsv(const Reports::DrawnReport& report, const std::filesystem::path& file)
{
    if (!Reports::SaveReportCsv(report.Table(), file))
        return Failed("cannot write " + file.string() + ".");
    return Written(file);
}

ExitStatus ExportXaml(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                      const std::filesystem::path& file)
{
    OwnedDrawer drawer(module.CreateReportDrawXaml());
    if (!drawer)
        return Failed("the module has no preview drawer.");
    if (!Drawn(report, *drawer))
        return kFailed;
    std::string path = file.string();
    const Util::TString<char> written = static_cast<CReportDrawXaml&>(*drawer).GetXaml(
        report.rowCount, report.RowTitleColumns(), reinterpret_cast<unsigned char*>(path.data()));
    if (written.IsEmpty())
        return Failed("cannot write " + path + ".");
    return Written(file);
}

ExitStatus ExportXml(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                     const std::filesystem::path& file, bool simple)
{
    if (simple)
    {
        OwnedDrawer drawer(module.CreateReportDrawSimpleXML());
        if (!drawer)
            return Failed("the module has no XML drawer.");
        if (!Drawn(report, *drawer))
            return kFailed;
        if (!static_cast<CReportDrawSimpleXML&>(*drawer).WriteXmlFile(file.c_str()))
            return Failed("cannot write " + file.string() + ".");
        return Written(file);
    }
    OwnedDrawer drawer(module.CreateReportDrawXML());
    if (!drawer)
        return Failed("the module has no XML drawer.");
    if (!Drawn(report, *drawer))
        return kFailed;
    Util::TString<char> text;
    static_cast<CReportDrawXML&>(*drawer).BuildXml(0, text);
    if (!Reports::ReplaceFileContent(file, std::string_view(static_cast<const char*>(text), text.GetLength())))
        return Failed("cannot write " + file.string() + ".");
    return Written(file);
}

namespace
{

/// Passes everything to the front end in place and counts the messages shown, so that a failure that the module
/// has already told the user about is not told a second time.
class MessageCount final : public Forms::StandInFrontEnd
{
public:
    bool AnyShown() const { return m_shown > 0; }

    SHORT Ask(Forms::MessageRequest& message) override
    {
        // A question or notice asked once tells of no failure.
        if (message.kind != Forms::MessageKind::OneTime)
            ++m_shown;
        return StandInFrontEnd::Ask(message);
    }

private:
    int m_shown = 0;
};

/// Draws into the workbook that the options name, or into a new file; saves it only when the drawing succeeded.
ExitStatus DrawIntoWorkbook(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                            const std::filesystem::path& file, std::unique_ptr<ExcelExportOptions> options,
                            const std::string& sheetName, bool show, const std::filesystem::path& replacing = {})
{
    const bool exists = std::filesystem::exists(file);
    const MessageCount messages;
    // A new file is made first and drawn into; an existing one is opened by the export itself.
    ExcelWorkbookHolder* holder = exists ? nullptr : module.CreateNewExcelFile(file.c_str(), nullptr);
    if (!exists && !holder)
        return Failed("cannot make " + file.string() + ".");
    std::string sheet = sheetName;
    CReportDraw* made = nullptr;
    const HRESULT started =
        module.ExportExcelReport(options.get(), holder, sheet.empty() ? nullptr : sheet.data(), &report, &made);
    Reports::DrawResult result = Reports::DrawResult::Failed;
    bool drawn = false, saved = false;
    if (SUCCEEDED(started) && made)
    {
        result = Reports::DrawReport(report, *made, options.release());
        drawn = result == Reports::DrawResult::Drawn;
        saved = drawn && (made->ExportInstructionSheet(), made->SaveExcelFile(exists));
        if (saved && show)
            made->ShowExcel();
    }
    module.ExportExcelReportEnd(made);
    module.ReleaseExcelWorkbook(holder);
    if (!saved && !exists)
    {
        // The file that this export made holds no report: nothing is left behind.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    if (!saved && messages.AnyShown())
        return kFailed;
    if (FAILED(started))
        return Failed("the export could not start (" + ErrorText(started) + ").");
    if (!made)
        return Failed("the export was not confirmed; nothing was written.");
    if (!drawn)
        return Failed(NotDrawnText(result));
    if (!saved)
        return Failed("cannot save " + file.string() + ".");
    if (replacing.empty())
        return Written(file);
    // A read-only workbook, or one that another program has open, is not replaced.
    if (!MoveFileExA(file.c_str(), replacing.c_str(), MOVEFILE_REPLACE_EXISTING))
    {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return Failed("cannot replace " + replacing.string() + ".");
    }
    return Written(replacing);
}

/// A name beside the file that no file has.
std::filesystem::path ReplacementBeside(const std::filesystem::path& file)
{
    for (int attempt = 1;; ++attempt)
    {
        std::filesystem::path candidate = file;
        candidate.replace_filename("." + file.stem().string() + "-new" + std::to_string(attempt) + ".xlsx");
        if (!std::filesystem::exists(candidate))
            return candidate;
    }
}

/// Asks where a report that goes to a new workbook or to a CSV file is written.
std::optional<std::filesystem::path> ChooseNewFile(const char* title, const char* filters, const char* extension)
{
    GlueFSSpecTag chosen{};
    if (!DoFileSaveDlg(nullptr, nullptr, title, filters, extension, &chosen, kFileDialogConfirmReplace, nullptr))
        return std::nullopt;
    return std::filesystem::path(chosen.path);
}

} // namespace

ExitStatus ExportWorkbook(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                          const WorkbookTarget& target)
{
    const ComApartment apartment;
    const bool exists = std::filesystem::exists(target.file);
    const LONG mode = target.update    ? kExcelExportUpdateWorksheet
                      : target.replace ? kExcelExportReplaceWorksheet
                                       : kExcelExportNewWorksheet;
    // The module made the options for this export; they are ours until the drawer takes them.
    std::unique_ptr<ExcelExportOptions> options(
        module.RunSendReportToExcelDialog(false, DialogKind(report), mode, static_cast<SHORT>(report.Request().kind)));
    if (!options)
        return Failed("sending a report to a workbook is not available in this build.");
    for (const std::string& option : target.options)
        if (!ApplyOption(*options, option))
            return Failed("there is no option \"" + option.substr(0, option.find('=')) + "\".");
    const std::string path = target.file.string();
    if (target.update)
    {
        // The module fills an update's options, and leaves them as they were when the path or the name won't fit.
        options->flags &= ~kExcelUpdateWorksheet;
        module.SetUpdateWorksheetOptions(options.get(), path.c_str(), target.sheet.c_str());
        if ((options->flags & kExcelUpdateWorksheet) == 0)
            return Failed(kTooLongText);
    }
    else
    {
        if (!Fill(options->path, path) || !Fill(options->worksheetName, target.sheet))
            return Failed(kTooLongText);
        options->mode = static_cast<ExcelExportMode>(mode);
        if (target.replace)
            options->flags |= kExcelExistingWorksheet;
    }
    if (exists)
        options->flags |= kExcelExistingWorkbook;
    return DrawIntoWorkbook(module, report, target.file, std::move(options), target.sheet, false);
}

ExitStatus ExportThroughDialog(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report)
{
    const ComApartment apartment;
    std::unique_ptr<ExcelExportOptions> options(module.RunSendReportToExcelDialog(
        true, DialogKind(report), kExcelExportKeepStoredMode, static_cast<SHORT>(report.Request().kind)));
    if (!options)
        return Failed("the export was cancelled; nothing was written.");
    if (module.GetExcelExportMode(options.get()) == kExcelExportCsvFile)
    {
        const auto file = ChooseNewFile("Create Disk File", "Comma Separated Values (*.csv)\0*.csv\0", "csv");
        return file ? ExportCsv(report, *file) : Failed("no file was chosen; nothing was written.");
    }
    std::filesystem::path file = options->path;
    if (file.empty())
    {
        // A new workbook: Excel here has no window of its own, so the workbook is saved where the user says.
        const auto chosen = ChooseNewFile("Save Workbook As", "Excel Workbook (*.xlsx)\0*.xlsx\0", "xlsx");
        if (!chosen)
            return Failed("no file was chosen; nothing was written.");
        file = *chosen;
        // A workbook that the user chose to replace stays as it was until the new one has been saved beside it.
        const std::filesystem::path replacing = std::filesystem::exists(file) ? file : std::filesystem::path();
        if (!replacing.empty())
            file = ReplacementBeside(replacing);
        if (!Fill(options->path, file.string()))
            return Failed("the file's path is too long.");
        return DrawIntoWorkbook(module, report, file, std::move(options), {}, true, replacing);
    }
    const std::string sheet = options->worksheetName;
    return DrawIntoWorkbook(module, report, file, std::move(options), sheet, true);
}

} // namespace Host::Cli
