#pragma once

#include "office/package/package.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/document_properties.h"
#include "office/workbook/shared_strings.h"
#include "office/workbook/style_sheet.h"
#include "office/workbook/worksheet.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Office
{

/// What a workbook was read from; a binary workbook can be read but never saved.
enum class WorkbookFormat
{
    New,
    OpenXml,
    BinaryReadOnly,
};

/// A workbook: its sheets, formats, texts, names and properties, on top of the package it was read from.
/// Reading and saving throw PackageError; the automation layer turns every one into the same error code.
/// Whether a save works out the results of the formulas of changed sheets, or takes those stored with them as
/// current: a caller that has just stored every result needs no second calculation.
enum class FormulaResults
{
    Calculate,
    Stored,
};

class Workbook
{
public:
    /// A new workbook without sheets.
    static Workbook Create();
    /// Opens a workbook by its content: Office Open XML under any name, or a binary workbook (read-only).
    static Workbook Open(const std::filesystem::path& file);

    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    /// Saves in Office Open XML, replacing the file in one step. A binary workbook fails before anything is written.
    /// The formulas go out with the results they give now, worked out here unless the caller has just stored them.
    void Save(const std::filesystem::path& file, FormulaResults results = FormulaResults::Calculate);
    WorkbookFormat Format() const { return m_format; }
    /// Whether dates count from 1904 rather than from 1900.
    bool Uses1904Dates() const { return m_dates1904; }
    /// Whether the workbook is a template (".xltx" content).
    bool IsTemplate() const { return m_template; }
    void SetTemplate(bool isTemplate);

    size_t SheetCount() const { return m_sheets.size(); }
    Worksheet& Sheet(size_t index) { return *m_sheets.at(index); }
    const Worksheet& Sheet(size_t index) const { return *m_sheets.at(index); }
    /// The sheet of that name, ignoring case, or null.
    Worksheet* FindSheet(std::string_view name);
    Worksheet* SheetById(uint32_t id);
    std::optional<size_t> IndexOf(const Worksheet& sheet) const;
    /// Adds an empty worksheet at the position. Throws std::invalid_argument for a name in use or not allowed.
    Worksheet& AddSheet(std::string_view name, size_t position);
    /// Removes the sheet and the names that belong to it.
    void DeleteSheet(size_t index);
    /// Renames the sheet; formulas and names that refer to it follow.
    void RenameSheet(size_t index, std::string_view name);
    /// A name that no sheet has, from a stem: "Sheet4".
    std::string UnusedSheetName(std::string_view stem) const;
    /// Why a sheet name is not allowed; empty when it is.
    static std::string SheetNameProblem(std::string_view name);

    size_t ActiveSheet() const { return m_activeSheet; }
    void SetActiveSheet(size_t index);

    StyleSheet& Styles() { return m_styles; }
    const StyleSheet& Styles() const { return m_styles; }
    SharedStrings& Strings() { return *m_strings; }
    DefinedNames& Names() { return m_names; }
    const DefinedNames& Names() const { return m_names; }
    CustomProperties& Custom() { return m_custom; }
    const CustomProperties& Custom() const { return m_custom; }

    /// Gives a sheet without a part its part name, taken at once so that no other part gets it.
    void GivePart(Worksheet& sheet);

    /// Marks that formulas must be calculated when the workbook is next opened.
    void RequestCalculationOnLoad() { m_calculateOnLoad = true; }
    void SetDates1904(bool system1904) { m_dates1904 = system1904; }
    /// The workbook came from a binary file: it can be read, and any save fails before anything is written.
    void MarkReadOnlyBinary();

    /// The package underneath, for the parts that the automation layer edits itself (drawings, comments).
    Package& Parts() { return m_package; }

private:
    Workbook();
    friend class WorkbookReader;
    friend class WorkbookWriter;
    friend class BinaryWorkbookReader;

    WorkbookFormat m_format = WorkbookFormat::New;
    Package m_package;
    std::unique_ptr<SharedStrings> m_strings;
    StyleSheet m_styles;
    DefinedNames m_names;
    CustomProperties m_custom;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    uint32_t m_nextSheetId = 1;
    size_t m_activeSheet = 0;
    bool m_dates1904 = false;
    bool m_template = false;
    bool m_macros = false;
    bool m_calculateOnLoad = false;
    bool m_sheetsChanged = false;

    std::string m_workbookPart; ///< "/xl/workbook.xml"
    std::string m_workbookXml;  ///< as read; rewritten only when sheets, names or settings change
};

} // namespace Office
