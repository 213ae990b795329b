/*
 * Changes cell formats over a range by mapping old style indexes to new ones. EditFormats does the
 * work; the others pass it an edit that replaces one index within the format. Formats are shared
 * between cells, so each edit works on a copy and interns the result.
 */
#include "office/workbook/style_edit.h"

#include "office/workbook/workbook.h"

#include <unordered_map>

namespace Office
{

void EditFormats(Workbook& workbook, Worksheet& sheet, const CellRange& range,
                 const std::function<void(CellFormat&)>& edit)
{
    StyleSheet& styles = workbook.Styles();
    // Old index to new index, so the callback edits each format once however many cells use it.
    std::unordered_map<uint32_t, uint32_t> done;
    sheet.ChangeStyle(range, [&](uint32_t old) {
        const auto found = done.find(old);
        if (found != done.end())
            return found->second;
        CellFormat format = styles.Format(old);
        edit(format);
        const uint32_t changed = styles.Intern(format);
        done.emplace(old, changed);
        return changed;
    });
}

void EditFonts(Workbook& workbook, Worksheet& sheet, const CellRange& range,
               const std::function<void(FontFormat&)>& edit)
{
    StyleSheet& styles = workbook.Styles();
    // Runs once per cell format, so a font that two formats share is edited twice, each time from
    // its original.
    EditFormats(workbook, sheet, range, [&](CellFormat& format) {
        FontFormat font = styles.Font(format.font);
        edit(font);
        format.font = styles.InternFont(font);
    });
}

void EditFills(Workbook& workbook, Worksheet& sheet, const CellRange& range,
               const std::function<void(FillFormat&)>& edit)
{
    StyleSheet& styles = workbook.Styles();
    EditFormats(workbook, sheet, range, [&](CellFormat& format) {
        FillFormat fill = styles.Fill(format.fill);
        edit(fill);
        format.fill = styles.InternFill(fill);
    });
}

void SetNumberFormat(Workbook& workbook, Worksheet& sheet, const CellRange& range, std::string_view code)
{
    // The code is the same for all formats, so one lookup before the edit is enough.
    const uint32_t id = workbook.Styles().InternNumberFormat(code);
    EditFormats(workbook, sheet, range, [&](CellFormat& format) { format.numberFormat = id; });
}

} // namespace Office
