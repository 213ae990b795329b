// Notes on the copy of the old sheet: each formula that was given up or changed gets a fill and a note that says
// why, and where the data that it referred to stood.

#include "include/host/commands/instance.h"
#include "include/host/util/message_text.h"
#include "include/platform/com/variant.h"
#include "include/platform/excel/constants.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/formula_binder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ReportDraw
{

namespace
{

// The host's message lists: a headline for each problem, and a text for each position's problem or adjustment.
constexpr SHORT kFormulaProblemTexts = 14700;
// Problems and adjustments share this list: an adjustment uses its own bit number as its entry,
// while a problem is translated by PositionEntryOf first.
constexpr SHORT kPositionTexts = 14701;
constexpr size_t kTextBufferSize = 1024;

constexpr std::string_view kDetailsHeader = "\n ** Details of deleted data in the formula ** \n\n";
static_assert(kDetailsHeader.size() == 49);
constexpr const char* kLocation = "Location: ";
constexpr const char* kLineEnd = "\n";
constexpr const char* kGap = "\n\n";
constexpr std::string_view kSeparator = "\n                      ***********                   \n\n";
static_assert(kSeparator.size() == 55);

constexpr int32_t kProblemFill = 3;
constexpr int32_t kAdjustmentFill = 6;
constexpr int32_t kBlackFont = 1;
constexpr int kMostLines = 5;
constexpr double kWidthFactor = 2.0;
// The height grows with the number of entries in the note, so one entry scales it by 2.25 and the
// limit of five by 11.25.
constexpr double kHeightFactorPerLine = 2.25;
constexpr bool kRelativeToCurrentSize = false;

/// The note of the user's that a cell already has is kept above ours.
constexpr const char* kAfterUsersNote = "\n\n";

std::string HostText(SHORT table, int entry)
{
    // The buffer starts zeroed, so a lookup that writes nothing yields an empty string.
    std::array<char, kTextBufferSize> buffer{};
    GetIndStringC(buffer.data(), buffer.size(), GetLHWinInstance(), table, static_cast<SHORT>(entry));
    return buffer.data();
}

/// The entry of the position list that tells of a position's lowest problem.
int PositionEntryOf(int problem)
{
    // The problem's number can't serve as the entry itself: kProblemColumnGone is 2, which is
    // already the entry of kAdjustmentRangeEndMoved. Problems without a case here share entry 1
    // with kAdjustmentReferenceDropped.
    switch (problem)
    {
    case kProblemRowGone:
        return 3;
    case kProblemColumnGone:
        return 4;
    case kProblemRowAboveGone:
        return 5;
    case kProblemBeyondBlock:
        return 7;
    default:
        return 1;
    }
}

void AppendDetail(std::string& out, const LhXlCellInfo& cell, int entry)
{
    out += kLocation;
    out += cell.address;
    out += kLineEnd;
    out += HostText(kPositionTexts, entry);
    out += kSeparator;
}

} // namespace

// Either the log sheet ends up visible with its notes, or, when no formula was flagged, it is
// deleted. In the second case the caller's logSheet refers to a worksheet that no longer exists.
void CLhXlFormulaBinder::WriteComments(const Xl::Worksheet& logSheet, const Xl::Worksheet& alertSheet)
{
    if (!logSheet)
        return;
    bool flagged = false;
    for (const LhXlFormulaInfo& record : m_formulas)
    {
        // Only the flags of the formula's own cell decide. A reference that was lost or changed
        // leads to a note only if that was also recorded on record.cell. A problem outranks an
        // adjustment, so a formula gets one kind of note.
        if (record.cell.HasProblem())
            BuildFormulaComment(record, logSheet);
        else if (record.cell.HasAdjustment())
            BuildReferenceComment(record, logSheet);
        else
            continue;
        flagged = true;
    }
    if (flagged)
    {
        logSheet.SetVisible(Excel::xlSheetVisible);
        if (alertSheet)
        {
            // Excel can't select a hidden sheet, so it is made visible first.
            alertSheet.SetVisible(Excel::xlSheetVisible);
            alertSheet.Select();
        }
        return;
    }
    ExcelHelper::DeleteWorksheet(m_owner.FormulaApplication().As<Excel::_Application>(),
                                 logSheet.As<Excel::_Worksheet>());
}

void CLhXlFormulaBinder::BuildFormulaComment(const LhXlFormulaInfo& record, const Xl::Worksheet& logSheet)
{
    // The caller has checked HasProblem, so this is a real bit and not -1. When several bits are
    // set, the lowest one picks the headline.
    const int problem = record.cell.LowestProblem();
    std::string text = HostText(kFormulaProblemTexts, problem) + kLineEnd;
    int lines = 1;
    // Only a formula that lost its references lists them; for the other problems the headline is
    // the whole note. The line count is the headline plus one for each detail, so two lost cells
    // make 3.
    if (problem == kProblemNoReferenceLeft)
    {
        std::string details;
        lines += GetReferenceDetails(record, details);
        text += kDetailsHeader;
        text += details;
    }
    AddCellComment(logSheet, record.cell.address, kProblemFill, text, lines);
}

void CLhXlFormulaBinder::BuildReferenceComment(const LhXlFormulaInfo& record, const Xl::Worksheet& logSheet)
{
    std::string text;
    int lines = 0;
    // Bit 0 is skipped because no adjustment uses it.
    for (int bit = 1; bit < kFlagCount; ++bit)
    {
        if ((record.cell.adjustments & (1u << bit)) == 0)
            continue;
        // These two adjustments came from the references, so the text is gathered from their
        // cells, with locations. Any other bit concerns the formula's own position and needs no
        // location, since the note sits on that cell.
        if (bit == kAdjustmentReferenceDropped || bit == kAdjustmentRangeEndMoved)
        {
            std::string details;
            lines += GetReferenceDetails(record, details);
            text += details;
            continue;
        }
        ++lines;
        text += HostText(kPositionTexts, bit);
        text += kGap;
    }
    // The references may have yielded no details; then the cell gets neither fill nor note.
    if (lines > 0)
        AddCellComment(logSheet, record.cell.address, kAdjustmentFill, text, lines);
}

int CLhXlFormulaBinder::GetReferenceDetails(const LhXlFormulaInfo& record, std::string& out)
{
    out.clear();
    int count = 0;
    for (const LhXlReferenceInfo& reference : record.references)
    {
        // GetCellDetails clears the string it is given, so each result goes through a local one
        // and is appended; passing out directly would lose the earlier details. For a single cell
        // the second position is blank, carries no flags and adds nothing.
        std::string details;
        count += GetCellDetails(reference.first, details);
        out += details;
        count += GetCellDetails(reference.second, details);
        out += details;
    }
    return count;
}

// Returns the number of entries written: one for a problem, however many bits are set, otherwise
// one for each adjustment. A position with a problem doesn't mention its adjustments, and an
// unflagged one leaves out empty.
int CLhXlFormulaBinder::GetCellDetails(const LhXlCellInfo& cell, std::string& out)
{
    out.clear();
    if (cell.HasProblem())
    {
        AppendDetail(out, cell, PositionEntryOf(cell.LowestProblem()));
        return 1;
    }
    if (cell.HasAdjustment())
        return GetAdjustmentDetails(cell, out);
    return 0;
}

int CLhXlFormulaBinder::GetAdjustmentDetails(const LhXlCellInfo& cell, std::string& out)
{
    out.clear();
    int count = 0;
    for (int bit = 1; bit < kFlagCount; ++bit)
    {
        if ((cell.adjustments & (1u << bit)) == 0)
            continue;
        AppendDetail(out, cell, bit);
        ++count;
    }
    return count;
}

void CLhXlFormulaBinder::AddCellComment(const Xl::Worksheet& logSheet, const std::string& address, int32_t colorIndex,
                                        const std::string& text, int lines)
{
    const Xl::Range cell = logSheet.Range(address);
    // Callers pass at least 1, so the shape is never scaled to nothing. Seven entries get the same
    // height as five.
    const int height = std::min(lines, kMostLines);
    cell.Interior().SetColorIndex(colorIndex);
    // Excel refuses to add a comment to a cell that already has one, so an existing note is
    // extended instead.
    Xl::Comment comment = cell.Comment();
    if (comment)
        comment.SetText(comment.Text() + kAfterUsersNote + text);
    else
        comment = cell.AddComment(text);
    const Xl::Shape shape = comment.Shape();
    shape.ScaleWidth(kWidthFactor, kRelativeToCurrentSize);
    shape.ScaleHeight(height * kHeightFactorPerLine, kRelativeToCurrentSize);
    const Xl::Font font = cell.Font();
    _variant_t fontColor = font.ColorIndex();
    // Text in the same colour as the new fill would vanish, so it turns black. When the font
    // colour can't be read as a number, as with mixed colours in one cell, the font is left alone.
    if (SUCCEEDED(VariantChangeType(&fontColor, &fontColor, 0, VT_I4)) && fontColor.lVal == colorIndex)
        font.SetColorIndex(kBlackFont);
    shape.TextFrame().Characters().Font().SetBold(false);
}

} // namespace ReportDraw
