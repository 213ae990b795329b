/*
 * Keeps the list of sheets in step with everything tied to it: the active index, the defined
 * names, the formulas that mention a sheet, and the parts in the package. Adding and renaming
 * check the name first and throw before anything changes, while deleting clears the references to
 * a sheet as long as its name and id can still be read. Changes to the list, the active sheet or
 * the template setting raise m_sheetsChanged. An added sheet has no part in the package until
 * GivePart reserves a name for it.
 */
#include "office/workbook/workbook.h"

#include "office/workbook/defined_names.h"
#include "office/workbook/sheet_formula_text.h"

#include <algorithm>
#include <stdexcept>

namespace Office
{
namespace
{

constexpr size_t kMaxSheetNameLength = 31;
constexpr std::string_view kForbiddenInSheetNames = ":\\/?*[]";
constexpr std::string_view kDefaultSheetView = R"(<sheetViews><sheetView workbookViewId="0"/></sheetViews>)";
constexpr std::string_view kDefaultSheetFormat = R"(<sheetFormatPr defaultRowHeight="15"/>)";

// Counts characters, not bytes: the limit is the user's.
size_t CharacterCount(std::string_view text)
{
    // A UTF-8 continuation byte has the bits 10xxxxxx and is skipped, so "é" (C3 A9) counts once.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

// The shared strings live on the heap, so their address stays the same when the workbook is moved;
// every sheet is constructed with them.
Workbook::Workbook()
    : m_package(Package::Create()), m_strings(std::make_unique<SharedStrings>()), m_styles(StyleSheet::Default())
{
}

Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::Create()
{
    Workbook workbook;
    workbook.m_sheetsChanged = true;
    return workbook;
}

void Workbook::MarkReadOnlyBinary()
{
    m_format = WorkbookFormat::BinaryReadOnly;
    // Only the sheets present now are marked, so this belongs after they have all been added.
    for (const auto& sheet : m_sheets)
        sheet->MarkSaved();
}

void Workbook::SetTemplate(bool isTemplate)
{
    m_template = isTemplate;
    m_sheetsChanged = true;
}

Worksheet* Workbook::FindSheet(std::string_view name)
{
    // Both sides are folded, so "DATA" finds "Data". AddSheet and RenameSheet rely on this to
    // refuse names that differ only in case.
    const std::string folded = FoldCase(name);
    for (const auto& sheet : m_sheets)
        if (FoldCase(sheet->Name()) == folded)
            return sheet.get();
    return nullptr;
}

Worksheet* Workbook::SheetById(uint32_t id)
{
    for (const auto& sheet : m_sheets)
        if (sheet->Id() == id)
            return sheet.get();
    return nullptr;
}

std::optional<size_t> Workbook::IndexOf(const Worksheet& sheet) const
{
    for (size_t index = 0; index < m_sheets.size(); ++index)
        if (m_sheets[index].get() == &sheet)
            return index;
    return std::nullopt;
}

std::string Workbook::SheetNameProblem(std::string_view name)
{
    // Must come first: front() and back() below are undefined on an empty view.
    if (name.empty())
        return "a sheet name cannot be empty";
    if (CharacterCount(name) > kMaxSheetNameLength)
        return "a sheet name has at most 31 characters";
    if (name.find_first_of(kForbiddenInSheetNames) != std::string_view::npos)
        return "a sheet name cannot hold : \\ / ? * [ or ]";
    if (name.front() == '\'' || name.back() == '\'')
        return "a sheet name cannot start or end with an apostrophe";
    return {};
}

Worksheet& Workbook::AddSheet(std::string_view name, size_t position)
{
    if (const std::string problem = SheetNameProblem(name); !problem.empty())
        throw std::invalid_argument(problem);
    if (FindSheet(name))
        throw std::invalid_argument("a sheet named " + std::string(name) + " exists already");
    auto sheet = std::make_unique<Worksheet>(SheetKind::Worksheet, std::string(name), m_nextSheetId++, *m_strings);
    sheet->SetElementXml("sheetViews", std::string(kDefaultSheetView));
    sheet->SetElementXml("sheetFormatPr", std::string(kDefaultSheetFormat));
    // A position past the end appends: with 3 sheets, 10 becomes 3.
    position = std::min(position, m_sheets.size());
    Worksheet& added =
        *m_sheets.insert(m_sheets.begin() + static_cast<std::ptrdiff_t>(position), std::move(sheet))->get();
    // Keeps the same sheet active when the new one lands at or before it: active 1 and an insert
    // at 1 give 2. The very first sheet is left at index 0.
    if (m_activeSheet >= position && m_sheets.size() > 1)
        ++m_activeSheet;
    m_sheetsChanged = true;
    return added;
}

void Workbook::DeleteSheet(size_t index)
{
    // An index out of range throws here, before anything is changed.
    Worksheet& sheet = Sheet(index);
    m_names.RemoveSheet(sheet.Id());
    ForgetSheetInFormulas(*this, sheet.Name());
    if (!sheet.PartName().empty())
    {
        m_package.Remove(sheet.PartName());
        if (!sheet.Stored().relationshipId.empty())
            m_package.RelationshipsOf(m_workbookPart).Remove(sheet.Stored().relationshipId);
    }
    // Destroys the sheet, so `sheet` must not be used from here on.
    m_sheets.erase(m_sheets.begin() + static_cast<std::ptrdiff_t>(index));
    // The active sheet keeps its place, or moves to the sheet before it when it was the last one.
    if ((m_activeSheet >= m_sheets.size() && m_activeSheet > 0) || m_activeSheet > index)
        --m_activeSheet;
    m_sheetsChanged = true;
}

void Workbook::RenameSheet(size_t index, std::string_view name)
{
    Worksheet& sheet = Sheet(index);
    if (sheet.Name() == name)
        return;
    if (const std::string problem = SheetNameProblem(name); !problem.empty())
        throw std::invalid_argument(problem);
    // Finding the sheet itself is allowed, so that "data" can become "Data".
    if (Worksheet* other = FindSheet(name); other && other != &sheet)
        throw std::invalid_argument("a sheet named " + std::string(name) + " exists already");
    // A copy, because Rename replaces the name that the calls below still have to search for.
    const std::string old = sheet.Name();
    sheet.Rename(std::string(name));
    m_sheetsChanged = true;
    RenameSheetInNames(m_names, old, name);
    for (const auto& each : m_sheets)
        RenameSheetInFormulas(*each, old, name);
    RenameSheetInParts(*this, old, name);
}

std::string Workbook::UnusedSheetName(std::string_view stem) const
{
    // Starts after the sheet count, so 3 sheets and the stem "Sheet" try "Sheet4" first, then
    // "Sheet5" if that is taken.
    for (size_t number = m_sheets.size() + 1;; ++number)
    {
        std::string name = std::string(stem) + std::to_string(number);
        if (!const_cast<Workbook*>(this)->FindSheet(name))
            return name;
    }
}

void Workbook::GivePart(Worksheet& sheet)
{
    if (!sheet.PartName().empty())
        return;
    sheet.SetPartName(m_package.UnusedPartName("/xl/worksheets/sheet#.xml"));
    // The sheet writes its part when the workbook is saved; until then the name is held by an empty one.
    m_package.Write(sheet.PartName(), std::string());
    sheet.MarkChanged();
}

void Workbook::SetActiveSheet(size_t index)
{
    // An index out of range is ignored, and choosing the active sheet again does not count as a
    // change.
    if (index < m_sheets.size() && index != m_activeSheet)
    {
        m_activeSheet = index;
        m_sheetsChanged = true;
    }
}

} // namespace Office
