/*
 * Gives access to a sheet's print settings: header and footer texts, margins, title rows and
 * columns, and orientation. No value is cached: getters read the sheet's stored settings, and
 * setters write them and then tell the workbook that it changed. Several properties share one
 * stored text, the three header parts one string and title rows and columns one defined name, so
 * their setters take the whole apart, replace one part and put it together again. Margins are in
 * points for the caller and in inches in the file.
 */
#include "office/excel/page_setup.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/formula/grid.h"
#include "office/workbook/sheet_settings.h"

#include <array>
#include <charconv>

namespace ExcelServer
{

namespace
{

constexpr double kPointsPerInch = 72;
constexpr std::string_view kPrintTitles = "_xlnm.Print_Titles";
/// The margins of a new sheet, in inches, as the file stores them: all six go together.
constexpr std::array<std::pair<const char*, double>, 6> kDefaultMargins{
    {{"left", 0.7}, {"right", 0.7}, {"top", 0.75}, {"bottom", 0.75}, {"header", 0.3}, {"footer", 0.3}}};
// The order fixes the index of each part: SplitSections, JoinSections and IndexOf have to agree on
// left 0, centre 1, right 2.
constexpr std::array<char, 3> kSections{'L', 'C', 'R'};
constexpr const char* kHeaderFooter = "headerFooter";
constexpr const char* kMargins = "pageMargins";
constexpr const char* kPageSetup = "pageSetup";

/// A number as the file writes it, the same in every locale.
std::string Number(double value)
{
    char text[32];
    // to_chars writes the shortest text that reads back as the same double, so 0.7 is stored as
    // 0.7; 32 characters are enough for any double in that form.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

/// Splits header or footer text into its left, centre and right parts; "&&" is an ampersand, not a code.
std::array<std::string, 3> SplitSections(std::string_view text)
{
    // Example: "&LReport&C&P of &N&RA && B" gives "Report", "&P of &N" and "A && B". The section
    // codes are dropped, while all other codes stay in the text of their part.
    std::array<std::string, 3> parts;
    size_t current = 1; // text before any section code is centred
    for (size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == '&' && at + 1 < text.size())
        {
            const char next = text[at + 1];
            bool switched = false;
            for (size_t index = 0; index < kSections.size(); ++index)
                if (next == kSections[index])
                {
                    current = index;
                    switched = true;
                }
            if (switched)
            {
                ++at;
                continue;
            }
            // Both characters are copied and passed over together. Otherwise the second "&" of
            // "&&L" would be read as the start of a section code.
            parts[current] += text.substr(at, 2);
            ++at;
            continue;
        }
        // An "&" at the very end has no partner and is copied here like plain text.
        parts[current] += text[at];
    }
    return parts;
}

// The reverse of SplitSections. Empty parts get no code, so three empty parts give an empty text,
// and text that had no code comes back marked as centred: "Total" becomes "&CTotal".
std::string JoinSections(const std::array<std::string, 3>& parts)
{
    std::string text;
    for (size_t index = 0; index < parts.size(); ++index)
        if (!parts[index].empty())
            text += std::string("&") + kSections[index] + parts[index];
    return text;
}

size_t IndexOf(char section)
{
    return section == 'L' ? 0 : section == 'C' ? 1 : 2;
}

/// "4:6" or "$4:$6" as "$4:$6"; "A:B" as "$A:$B".
std::string Absolute(std::string_view span)
{
    std::string text;
    bool atStart = true;
    for (const char c : span)
    {
        // Existing signs are dropped and new ones set at the start and after the colon, so "4:6",
        // "$4:6" and "$4:$6" all give "$4:$6".
        if (c == '$')
            continue;
        if (atStart)
            text += '$';
        text += c;
        atStart = c == ':';
    }
    return text;
}

} // namespace

const Com::DispatchTable<PageSetup>& PageSetup::Table()
{
    using P = PageSetup;
    namespace Id = Excel::DispId;
    // Of the margins only header and top are offered to clients, although SetMargin stores all
    // six.
    static const Com::DispatchTable<P> table{
        ServerClass(),
        Com::Property<&P::LeftHeader, &P::SetLeftHeader>(Id::kLeftHeader, "LeftHeader"),
        Com::Property<&P::CenterHeader, &P::SetCenterHeader>(Id::kCenterHeader, "CenterHeader"),
        Com::Property<&P::RightHeader, &P::SetRightHeader>(Id::kRightHeader, "RightHeader"),
        Com::Property<&P::LeftFooter, &P::SetLeftFooter>(Id::kLeftFooter, "LeftFooter"),
        Com::Property<&P::CenterFooter, &P::SetCenterFooter>(Id::kCenterFooter, "CenterFooter"),
        Com::Property<&P::RightFooter, &P::SetRightFooter>(Id::kRightFooter, "RightFooter"),
        Com::Property<&P::HeaderMargin, &P::SetHeaderMargin>(Id::kHeaderMargin, "HeaderMargin"),
        Com::Property<&P::TopMargin, &P::SetTopMargin>(Id::kTopMargin, "TopMargin"),
        Com::Property<&P::PrintTitleRows, &P::SetPrintTitleRows>(Id::kPrintTitleRows, "PrintTitleRows"),
        Com::Property<&P::PrintTitleColumns, &P::SetPrintTitleColumns>(Id::kPrintTitleColumns, "PrintTitleColumns"),
        Com::Property<&P::Orientation, &P::SetOrientation>(Id::kOrientation, "Orientation"),
    };
    return table;
}

PageSetup::PageSetup(_com_ptr_t<Workbook> workbook, uint32_t sheetId)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId)
{
}

std::string PageSetup::Section(bool header, char section)
{
    const Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    return SplitSections(
        Office::SettingTextOf(sheet, kHeaderFooter, header ? "oddHeader" : "oddFooter"))[IndexOf(section)];
}

void PageSetup::SetSection(bool header, char section, const std::string& code)
{
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    const char* part = header ? "oddHeader" : "oddFooter";
    // The other two parts are read back so that they survive. With "Total" stored, setting the
    // left part to "Page &P" gives "&LPage &P&CTotal".
    std::array<std::string, 3> parts = SplitSections(Office::SettingTextOf(sheet, kHeaderFooter, part));
    parts[IndexOf(section)] = code;
    Office::SetSettingText(sheet, kHeaderFooter, part, JoinSections(parts));
    m_workbook->Changed();
}

double PageSetup::Margin(const char* name)
{
    const Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    for (const auto& [margin, fallback] : kDefaultMargins)
        if (std::string_view(margin) == name)
        {
            const std::optional<std::string> stored = Office::SettingOf(sheet, kMargins, name);
            double inches = fallback;
            // from_chars leaves its target alone when it cannot read a number, so the default
            // stays in force for unreadable text as it does for a missing setting.
            if (stored)
                std::from_chars(stored->data(), stored->data() + stored->size(), inches);
            // A top margin that was never stored is 0.75 inches and so reads as 54 points.
            return inches * kPointsPerInch;
        }
    Refuse("No such margin");
}

void PageSetup::SetMargin(const char* name, double points)
{
    constexpr double kWidestMargin = 49 * kPointsPerInch;
    // Written as a negated "within range" so that NaN, which fails every comparison, is refused
    // too. The upper limit is 49 * 72 = 3528 points, itself not allowed.
    if (!(points >= 0 && points < kWidestMargin))
        Refuse("Unable to set the margin");
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    // The file keeps all six margins together.
    for (const auto& [margin, fallback] : kDefaultMargins)
        if (!Office::SettingOf(sheet, kMargins, margin))
            Office::SetSetting(sheet, kMargins, margin, Number(fallback));
    // Comes after the defaults are filled in, so the new value replaces the default. Setting top
    // to 36 points on a sheet without margins stores top as 0.5, bottom as 0.75, left and right as
    // 0.7, header and footer as 0.3.
    Office::SetSetting(sheet, kMargins, name, Number(points / kPointsPerInch));
    m_workbook->Changed();
}

// Returns the title rows first and the title columns second, each empty when not set.
// "Sheet1!$A:$B,Sheet1!$4:$6" gives "$4:$6" and "$A:$B".
std::pair<std::string, std::string> PageSetup::Titles()
{
    m_workbook->SheetById(m_sheetId);
    const Office::DefinedName* titles = m_workbook->Model().Names().Find(kPrintTitles, m_sheetId);
    std::pair<std::string, std::string> result;
    if (!titles)
        return result;
    size_t start = 0;
    const std::string& text = titles->formula;
    while (start <= text.size())
    {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        std::string part = text.substr(start, comma - start);
        // The qualifier has to go before the test for digits, or the 1 in "Sheet1!$A:$B" would
        // make the columns look like rows.
        part = part.substr(part.rfind('!') + 1);
        const bool rows = !part.empty() && part.find_first_of("0123456789") != std::string::npos;
        (rows ? result.first : result.second) = part;
        // After the last part start is one past the end of the text, which ends the loop.
        start = comma + 1;
    }
    return result;
}

// Writes both spans as one defined name of the sheet, replacing what was there, so a caller that
// changes one span has to pass the other as well. They must already be in absolute form.
void PageSetup::SetTitles(const std::string& rows, const std::string& columns)
{
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    Office::DefinedNames& names = m_workbook->Model().Names();
    // With neither span left the name is removed, since an empty formula would refer to nothing.
    if (rows.empty() && columns.empty())
        names.Remove(kPrintTitles, m_sheetId);
    else
    {
        const std::string qualifier = Office::Formula::SheetQualifier(sheet.Name()) + "!";
        Office::DefinedName titles;
        titles.name = kPrintTitles;
        titles.sheet = m_sheetId;
        // Columns come first, then rows: "$A:$B" and "$1:$2" on Sheet1 give
        // "Sheet1!$A:$B,Sheet1!$1:$2".
        if (!columns.empty())
            titles.formula = qualifier + columns;
        if (!rows.empty())
            titles.formula += (titles.formula.empty() ? "" : ",") + qualifier + rows;
        names.Set(std::move(titles));
    }
    m_workbook->Changed();
}

std::string PageSetup::PrintTitleRows()
{
    return Titles().first;
}

void PageSetup::SetPrintTitleRows(const std::string& rows)
{
    const std::string span = rows.empty() ? std::string() : Absolute(rows);
    // Checked before SetTitles, so a span that cannot be read leaves the old titles in place. An
    // empty text skips the check and clears the rows.
    if (!span.empty() && !Office::ParseCellRange(span))
        Refuse("Unable to set the PrintTitleRows property");
    SetTitles(span, Titles().second);
}

std::string PageSetup::PrintTitleColumns()
{
    return Titles().second;
}

void PageSetup::SetPrintTitleColumns(const std::string& columns)
{
    const std::string span = columns.empty() ? std::string() : Absolute(columns);
    if (!span.empty() && !Office::ParseCellRange(span))
        Refuse("Unable to set the PrintTitleColumns property");
    // The rows are read back and passed along, because SetTitles rewrites both.
    SetTitles(Titles().first, span);
}

int32_t PageSetup::Orientation()
{
    const std::optional<std::string> stored =
        Office::SettingOf(m_workbook->SheetById(m_sheetId), kPageSetup, "orientation");
    // An empty optional equals no string, so a sheet without the setting counts as portrait, as
    // does any stored word other than "landscape".
    return stored == "landscape" ? Excel::xlLandscape : Excel::xlPortrait;
}

void PageSetup::SetOrientation(int32_t orientation)
{
    // Only these two values have a word in the file, so anything else is refused before the
    // setting is touched.
    if (orientation != Excel::xlLandscape && orientation != Excel::xlPortrait)
        Refuse("Unable to set the Orientation property");
    Office::SetSetting(m_workbook->SheetById(m_sheetId), kPageSetup, "orientation",
                       orientation == Excel::xlLandscape ? "landscape" : "portrait");
    m_workbook->Changed();
}

} // namespace ExcelServer
