/*
 * Carries the formats of the data cells from the old sheet to the new export. Read visits each
 * crossing of a recorded row and column and groups the filled cells by equal format, storing row
 * and column ids with them. Write asks the row and column binders where those ids stand now and
 * applies each format to many cells at once. Read therefore needs the old layout untouched, and
 * Write needs the new positions already noted.
 */
#include "src/reportdraw/binders/data_binder.h"

#include "include/host/settings/ini_files.h"
#include "include/host/util/ops.h"
#include "src/reportdraw/binders/binder_cells.h"
#include "src/reportdraw/binders/column_binder.h"
#include "src/reportdraw/binders/row_binder.h"
#include "src/reportdraw/lhexcel/cell_address.h"

#include <tuple>

namespace ReportDraw
{

namespace
{

constexpr const char* kSwitchSection = "MISC";
constexpr const char* kSwitchKey = "REPORT_XL_LHDATAFORMAT_SAVE";
constexpr int kCellsPerReadPoll = 20;
constexpr int kEntriesPerWritePoll = 10;
/// Cells formatted by one call.
constexpr int kAddressesPerBatch = 26;

bool SavingSwitchedOff()
{
    char value[2] = {};
    // The default "Y" keeps saving on when the key is missing. The buffer holds one character and
    // its terminator, and only a first letter of N or n switches saving off.
    _UtilGetPrivateProfileString(kSwitchSection, kSwitchKey, "Y", value, sizeof value, GetLHUserIniFileName());
    return value[0] == 'N' || value[0] == 'n';
}

// Formats equal in these fifteen fields share a group and are written with the format of the first
// cell found. A field left out here would be lost as a difference. The string views point into f,
// so the tuple must not outlive it.
auto Key(const LHExcelFormatInfo& f)
{
    return std::make_tuple(f.bold, f.fontColor, f.fontColorIndex, f.italic, f.fontSize, f.strikethrough, f.subscript,
                           f.superscript, f.underline, std::string_view(f.fontStyle.GetString()),
                           std::string_view(f.fontName.GetString()), std::string_view(f.numberFormat.GetString()),
                           f.interiorPattern, f.interiorColor, f.interiorPatternColor);
}

void TraceFailure(const char* text)
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, {})("%s", text);
}

} // namespace

bool FormatOrder::operator()(const LHExcelFormatInfo& a, const LHExcelFormatInfo& b) const
{
    return Key(a) < Key(b);
}

void CLHExcelDataBinder::Read()
{
    if (SavingSwitchedOff())
        return;
    try
    {
        const Xl::Worksheet sheet = m_owner.TargetWorksheet();
        int cells = 0;
        for (const LhXlRowInfo* row : m_rows.Records())
            for (const LhXlColumnInfo* column : m_columns.Records())
            {
                const Xl::Range cell = sheet.Range(CellText(column->oldColumn, row->oldRow));
                // Cells that show no text are not recorded, so their formatting is not carried
                // over.
                if (!Binders::DisplayedText(cell).empty())
                    m_groups[Binders::FormatOf(cell)].push_back(
                        Entry{row->id, column->id, row->oldRow, column->oldColumn});
                // Empty cells count too, so a large blank area can still be cancelled.
                if (++cells % kCellsPerReadPoll == 0)
                    m_owner.PollCancel();
            }
    }
    catch (int)
    {
        // PollCancel throws an integer to cancel. It has to pass on to the drawer, or the handler
        // below would swallow it as an ordinary failure.
        throw;
    }
    catch (...)
    {
        // Other failures end only the reading; groups collected so far stay and are still written.
        TraceFailure("Unknown Exception while reading the format. CLHExcelDataBinder::Read failed");
    }
}

void CLHExcelDataBinder::Write()
{
    try
    {
        const Xl::Worksheet sheet = m_owner.TargetWorksheet();
        int entries = 0;
        for (const auto& [format, list] : m_groups)
        {
            std::string batch;
            int inBatch = 0;
            for (const Entry& entry : list)
            {
                const int32_t row = m_rows.GetNewRow(entry.rowId);
                const int32_t column = m_columns.GetNewColumn(entry.columnId);
                // An id whose row or column is not in the new report gives no address and is
                // dropped.
                if (row >= 1 && column >= 1)
                {
                    // Builds one comma-separated address list, which Excel takes as a single range
                    // of several areas. Sixty cells of one format need three calls, for 26, 26 and
                    // 8 cells.
                    batch += (batch.empty() ? "" : ",") + CellText(column, row);
                    if (++inBatch == kAddressesPerBatch)
                    {
                        Binders::ApplyFormatAt(sheet, batch, format);
                        batch.clear();
                        inBatch = 0;
                    }
                }
                // Counted over all groups and also for dropped entries, so polling does not depend
                // on how many cells are written.
                if (++entries % kEntriesPerWritePoll == 0)
                    m_owner.PollCancel();
            }
            // Writes the remainder of a group before the next one begins, since a batch holds
            // cells of one format only.
            if (!batch.empty())
                Binders::ApplyFormatAt(sheet, batch, format);
        }
    }
    catch (int)
    {
        throw;
    }
    catch (...)
    {
        TraceFailure("Unknown Exception while writing the format. CLHExcelDataBinder::Write failed");
    }
}

} // namespace ReportDraw
