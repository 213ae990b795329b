/*
 * Turns the place of a report cell into a number that a later export can work out again, and
 * stores such numbers in hidden worksheet names. Attach takes the report and lets Validate settle
 * whether its axis types allow ids; until then GetId refuses. The caller sets the current row, row
 * record and data record before asking, and GetId chooses ColumnId, RowId, the row number or the
 * kind itself. Column and row ids are mostly decimal parts strung together and read back as one
 * integer. CLhXlCellIdentifier works apart from this, gathering references as text until Write
 * adds them as numbered names.
 */
#include "src/reportdraw/lhexcel/cell_identity.h"

#include "include/platform/com/com_error.h"
#include "include/platform/excel/names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace ReportDraw
{

namespace
{

// The index in this array is the kind, so the order must match LHCellNameKind: "LH_ROW" stands at
// 7, the value of kNameRow. FormatName reads by that index and ParseName returns it.
constexpr const char* kPrefixes[] = {"LH_COMPANY", "LH_DATE", "LH_TITLE",   "LH_SUBTITLE",     "LH_BASIS", "LH_TIME",
                                     "LH_COLUMN",  "LH_ROW",  "LH_FORMULA", "LH_DATAROWTITLE", "LH_DATA"};
constexpr int kKinds = static_cast<int>(std::size(kPrefixes));
// A depth of this value is left out of the digits, whereas depth 0 is a real part and adds a "0".
constexpr uint16_t kNoDepth = 0xFFFF;
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr int32_t kReferencesPerName = 16;
constexpr uint64_t kIdentifyingMask = 0x2bfc0001fe; // types 1 to 8, 26 to 33, 35, 37
constexpr uint32_t kIdentifyingExtra = 117;
constexpr uint32_t kSelfNumberingLayouts = 0xd41; // 0, 6, 8, 10, 11
constexpr uint32_t kReportTypeWithoutCompositeRows = 14;

constexpr uint32_t kCompositeTypes[] = {9,  10, 11, 12, 13, 14, 15,  16,  17,  18,  19,  20,  21, 22,
                                        42, 43, 44, 45, 50, 51, 53,  54,  55,  56,  57,  61,  64, 65,
                                        66, 67, 73, 74, 77, 97, 103, 104, 107, 111, 112, 118, 119};

bool IsIdentifying(uint32_t type)
{
    // The bound is tested before the shift, because shifting a 64-bit value by 64 or more is
    // undefined. Type 35 finds its bit set and type 34 does not; 117 lies beyond the mask and so
    // has its own test.
    constexpr uint32_t kMaskedTypes = 38;
    return type == kIdentifyingExtra || (type < kMaskedTypes && ((kIdentifyingMask >> type) & 1) != 0);
}

bool IsComposite(uint32_t type)
{
    return std::find(std::begin(kCompositeTypes), std::end(kCompositeTypes), type) != std::end(kCompositeTypes);
}

bool IsSupportedSubColumn(uint32_t type)
{
    return type == 0 || type == 23 || type == 24 || type == 83;
}

bool IsSelfNumbering(uint8_t layout)
{
    return layout < 12 && ((kSelfNumberingLayouts >> layout) & 1) != 0;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

/// The digits of a sequence read back as one number; false when they don't fit.
bool ReadDigits(const std::string& digits, int64_t& id)
{
    int64_t value = 0;
    // from_chars accepts a leading minus and stops at the first later character that is no digit,
    // so "12-1" reads as 12. On failure id keeps its old value.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end == digits.data())
        return false;
    id = value;
    return true;
}

} // namespace

std::string FormatName(int kind, int64_t number)
{
    // A kind outside the table is pulled to the nearest end, so -1 gives LH_COMPANY and 11 gives
    // LH_DATA instead of a read past the array.
    return std::string(kPrefixes[std::clamp(kind, 0, kKinds - 1)]) + "_" + std::to_string(number);
}

bool ParseName(const std::string& name, int& kind, int64_t& id)
{
    // A sheet's name may hold "!" itself; the name proper follows the last one.
    const auto bang = name.rfind('!');
    const std::string rest = bang == std::string::npos ? name : name.substr(bang + 1);
    std::vector<std::string> tokens;
    std::istringstream stream(rest);
    // Empty tokens are dropped, so a doubled underscore does not shift the parts: "LH__ROW_12"
    // still gives LH, ROW and 12. Tokens after the third are ignored.
    for (std::string token; std::getline(stream, token, '_');)
        if (!token.empty())
            tokens.push_back(token);
    if (tokens.size() < 3 || !EqualsIgnoringCase(tokens[0], "LH"))
        return false;
    const std::string prefix = tokens[0] + "_" + tokens[1];
    int found = -1;
    for (int k = 0; k < kKinds && found < 0; ++k)
        if (EqualsIgnoringCase(prefix, kPrefixes[k]))
            found = k;
    if (found < 0)
        return false;
    std::istringstream number(tokens[2]);
    // -1 stands for "no number": text that is not numeric or overflows ends there, and a literal
    // -1 is refused with it. kind and id are written after the last check, so a failed parse
    // leaves them untouched.
    int64_t value = -1;
    if (!(number >> value))
        value = -1;
    if (value == -1)
        return false;
    kind = found;
    id = value;
    return true;
}

// Keeps bare pointers, so the report and its definition must outlive the use of this object. The
// verdict is stored, so a change of axis types or layout needs a new Attach.
void CLHDataIdentifier::Attach(const CReport* report)
{
    if (!report)
        throw CLHDataIdentifierDataCreationException("Invalid Report Handle");
    m_report = report;
    m_definition = report->definition;
    if (!m_definition)
        throw CLHDataIdentifierDataCreationException("Invalid Report Definition Handle");
    Validate();
}

// Columns and rows must both qualify. With column type 1, sub-column type 23 and row type 0,
// layout 1 fails because row type 0 needs layout 0; row type 2 would pass there.
void CLHDataIdentifier::Validate()
{
    const uint32_t c = m_definition->columnAxisType;
    const uint32_t s = m_definition->subColumnAxisType;
    const uint32_t r = m_definition->rowAxisType;
    const uint8_t layout = m_definition->layout;
    bool columns = false;
    if (c == 0)
        columns = IsSelfNumbering(layout) || ((layout == 1 || layout == 20) && IsSupportedSubColumn(s));
    else if (c == 25)
        columns = true;
    else if (IsIdentifying(c) || IsComposite(c) || c == 95 || c == 115)
        columns = IsSupportedSubColumn(s);
    bool rows = false;
    if (r == 0)
        rows = layout == 0;
    else if (IsComposite(r))
        rows = m_definition->reportType != kReportTypeWithoutCompositeRows;
    else
        rows = IsIdentifying(r);
    m_valid = columns && rows;
}

// Without a definition the layout counts as 0, so this can be asked before Attach; axis type 0
// then gives false.
bool CLHDataIdentifier::IsIdentifiableColumnType(uint32_t axisType) const
{
    const uint8_t layout = m_definition ? m_definition->layout : 0;
    return IsIdentifying(axisType) || (axisType == 0 && (layout == 1 || layout == 20));
}

// Shares the side effect of GetId: a kNameData request uses up the current row, so asking again
// for the same row fails.
bool CLHDataIdentifier::GetName(int kind, std::string& name, int64_t& id)
{
    if (!GetId(kind, id))
        return false;
    name = FormatName(kind, id);
    return true;
}

bool CLHDataIdentifier::GetId(int kind, int64_t& id)
{
    if (!m_valid || kind < 0 || kind >= kKinds)
        return false;
    switch (kind)
    {
    case kNameColumn:
        return ColumnId(id);
    case kNameRow:
        return RowId(id);
    case kNameDataRowTitle:
        return false;
    case kNameData:
        // Cells of one row arrive one after another, and the first of them takes the id: rows 5,
        // 5, 6 give 5, false, 6. Since m_lastDataRow starts at 0, row 0 gets no id at the start.
        if (m_currentRow == m_lastDataRow)
            return false;
        id = m_currentRow;
        m_lastDataRow = m_currentRow;
        return true;
    default:
        // The remaining kinds need no report data; the kind is its own id, so a title is named
        // LH_TITLE_2.
        id = kind;
        return true;
    }
}

// A last part for the digits, used with flag 1 or a report of several title lines: discriminator 1
// turns 50 into 501. In other cases it is empty and the id stays as built.
std::string CLHDataIdentifier::Discriminator() const
{
    if (m_flag == 1 || (m_report && m_report->titleLineCount > 1))
        return std::to_string(static_cast<int16_t>(m_discriminator));
    return {};
}

// Joins the parts without separators, in a fixed order that must stay as it is for names already
// in a workbook to match. Key 1234, depth 0 and b 27 give "1234027". For c the absent value is 0,
// not kNone.
bool CLHDataIdentifier::BuildItemId(const ReportAxisItem& item, uint16_t depth, uint32_t a, uint32_t b, int32_t c,
                                    int64_t& id) const
{
    std::string digits = std::to_string(item.key);
    if (depth != kNoDepth)
        digits += std::to_string(static_cast<int16_t>(depth));
    if (a != kNone)
        digits += std::to_string(a);
    if (b != kNone)
        digits += std::to_string(b);
    if (c != 0)
        digits += std::to_string(c);
    return ReadDigits(digits + Discriminator(), id);
}

bool CLHDataIdentifier::BuildChainId(const ReportAxisItem& item, uint16_t depth, int64_t& id) const
{
    // The alternate key replaces the key just for items of kind 0 that have one. With alternate
    // key 7, depth 1, an item Depth() of 2 and kind 0, the digits are 7120.
    const int32_t key = item.kind == 0 && item.alternateKey != 0 ? static_cast<int32_t>(item.alternateKey) : item.key;
    std::string digits = std::to_string(key);
    if (depth != kNoDepth)
        digits += std::to_string(static_cast<int16_t>(depth));
    digits += std::to_string(item.Depth()) + std::to_string(static_cast<int32_t>(item.kind));
    return ReadDigits(digits + Discriminator(), id);
}

bool CLHDataIdentifier::ColumnId(int64_t& id) const
{
    if (!m_data)
        return false;
    const uint32_t c = m_definition->columnAxisType;
    const uint32_t s = m_definition->subColumnAxisType;
    const uint8_t layout = m_definition->layout;
    if (c == 0)
    {
        if (IsSelfNumbering(layout))
        {
            // The record's own column number is the id here; no axis item is read and no
            // discriminator is added.
            id = m_data->columnNumber;
            return true;
        }
        return (layout == 1 || layout == 20) && SubColumnId(id);
    }
    if (m_data->columnItem >= m_definition->columnItems.size())
        return false;
    const ReportAxisItem& item = m_definition->columnItems[m_data->columnItem];
    const uint16_t depth = m_data->columnDepth;
    const bool sub = s == 23 || s == 24 || s == 83;
    if (IsComposite(c))
        return s == 0 ? BuildChainId(item, depth, id) : sub && SubColumnId(id);
    // The item's index is part of the id, so a key that occurs twice stays distinct: key 50 at
    // depth 0 gives 5002 at index 2 and 5005 at index 5.
    if (IsIdentifying(c))
        return s == 0 ? BuildItemId(item, depth, kNone, m_data->columnItem, 0, id) : sub && SubColumnId(id);
    if (c == 25)
        return BuildItemId(item, depth, kNone, kNone, 0, id);
    if (c == 95 || c == 115)
        return s == 0 ? BuildItemId(item, depth, kNone, kNone, 0, id) : sub && SubColumnId(id);
    return false;
}

bool CLHDataIdentifier::SubColumnId(int64_t& id) const
{
    const uint32_t c = m_definition->columnAxisType;
    const uint32_t s = m_definition->subColumnAxisType;
    if (m_data->columnItem >= m_definition->columnItems.size())
        return false;
    const ReportAxisItem& item = m_definition->columnItems[m_data->columnItem];
    const uint32_t index = m_data->columnItem;
    // With flag 1 the id comes from the column item alone, whatever sub-column the record names,
    // and Discriminator adds its part to it.
    if (m_flag == 1)
    {
        if (IsComposite(c))
            return BuildChainId(item, m_data->columnDepth, id);
        if (IsIdentifying(c) || c == 0)
            return BuildItemId(item, kNoDepth, kNone, kNone, 0, id);
        return (c == 95 || c == 115) && BuildItemId(item, kNoDepth, kNone, index, 0, id);
    }
    if (m_data->subColumnItem == ReportDataRecord::kNoSubColumn)
        return c == 0 && s == 0 && BuildItemId(item, kNoDepth, kNone, kNone, 0, id);
    if (!(s == 23 || s == 24 || s == 83) || m_data->subColumnItem >= m_definition->subColumnItems.size())
        return false;
    const ReportAxisItem& subItem = m_definition->subColumnItems[m_data->subColumnItem];
    const uint16_t depth = m_data->columnDepth;
    // A column item of kind 0 is told apart by its alternate key, others by their index. Sub-item
    // key 8, depth 0 and sub-index 3 give 8035 for column index 5, or 803412 for alternate key
    // 412.
    if (IsComposite(c))
        return item.kind != 0 ? BuildItemId(subItem, depth, m_data->subColumnItem, index, 0, id)
                              : BuildItemId(subItem, depth, m_data->subColumnItem, kNone,
                                            static_cast<int32_t>(item.alternateKey), id);
    const uint8_t layout = m_definition->layout;
    if (IsIdentifying(c) || (c == 0 && (layout == 1 || layout == 20)) || c == 95 || c == 115)
        return BuildItemId(subItem, depth, m_data->subColumnItem, index, 0, id);
    return false;
}

bool CLHDataIdentifier::RowId(int64_t& id) const
{
    if (!m_row || m_row->rowItem >= m_definition->rowItems.size())
        return false;
    const ReportAxisItem& item = m_definition->rowItems[m_row->rowItem];
    // The depth sits in bits 2 to 5 of the flags, so flags 0x0C mean depth 3. It is at most 15 and
    // cannot collide with kNoDepth.
    const uint16_t depth = static_cast<uint16_t>((m_row->flags >> 2) & 0xF);
    const uint32_t r = m_definition->rowAxisType;
    if (r == 0)
        return m_definition->layout == 0 && BuildItemId(item, depth, kNone, kNone, 0, id);
    if (IsComposite(r))
        return BuildChainId(item, depth, id);
    if (IsIdentifying(r))
        return BuildItemId(item, depth, kNone, m_row->rowItem, 0, id);
    return false;
}

void AddHiddenName(const Xl::Worksheet& worksheet, const std::string& name, const std::string& r1c1)
{
    constexpr int16_t kHidden = 0;
    const auto m = Dispatch::Missing;
    // Arguments go by position: the third is Visible and the tenth RefersToR1C1, so the missing
    // ones between them must keep their number.
    Dispatch::Call<IDispatchPtr>(worksheet.Names().Pointer(), Excel::DispId::kAdd, name, m, kHidden, m, m, m, m, m, m,
                                 r1c1);
}

void CLhXlCellIdentifier::AddCell(int32_t row, int32_t column)
{
    // A full text is closed when the next cell arrives, not at the sixteenth, so the last one
    // stays open until Write. Forty cells give names of 16, 16 and 8 references.
    if (m_references >= kReferencesPerName)
    {
        m_closed.push_back(m_open);
        m_open.clear();
        m_references = 0;
    }
    m_open += m_open.empty() ? "=" : ",";
    m_open += "R" + std::to_string(row);
    // Data names refer to whole rows, as in "=R5,R6"; other kinds name single cells, as in
    // "=R5C1,R6C1".
    if (m_kind != kNameData)
        m_open += "C" + std::to_string(column);
    ++m_references;
}

bool CLhXlCellIdentifier::Write(const Xl::Worksheet& worksheet)
{
    if (!worksheet)
        return false;
    if (!m_open.empty())
        m_closed.push_back(m_open);
    std::vector<std::string> texts;
    // The collection is emptied before the first name is added, so after a COM error the texts are
    // gone and names already added remain. Numbering starts at 0 in each call.
    texts.swap(m_closed);
    m_open.clear();
    m_references = 0;
    try
    {
        for (size_t n = 0; n < texts.size(); ++n)
            AddHiddenName(worksheet, FormatName(m_kind, static_cast<int64_t>(n)), texts[n]);
        return true;
    }
    catch (const _com_error&)
    {
        return false;
    }
}

} // namespace ReportDraw
