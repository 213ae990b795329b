#pragma once

// The import from the formatted spreadsheets behind the import centre: opens a new spreadsheet from a template, or
// one the user saved, in a visible Excel and waits while the user works in it; imports such a spreadsheet into the
// company file; writes the rows that failed into an error workbook made from the same template, and shows it.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/dialogs/template_writer.h"
#include "src/import/engine/import_manager.h"

#include <cstddef>
#include <cstdint>
#include <memory>

/// The types that have a template: the numbers of the import types and of the property "LedgerhawkTemplateType".
namespace TemplateTypes
{
inline constexpr std::uint16_t kNone = 0;
inline constexpr std::uint16_t kCustomers = 1;
inline constexpr std::uint16_t kVendors = 2;
inline constexpr std::uint16_t kProducts = 3;
} // namespace TemplateTypes

class TemplateImportManager final
{
public:
    /// The error workbook name holds this many characters with its terminator.
    static constexpr std::size_t kErrorNameSize = 260;

    TemplateImportManager();
    ~TemplateImportManager();
    TemplateImportManager(const TemplateImportManager&) = delete;
    TemplateImportManager& operator=(const TemplateImportManager&) = delete;

    /// Stores the workbook to open or import, and derives the name of its error workbook. Answers 0.
    virtual int SetFilePath(const Util::TString<char>& path);
    virtual const Util::TString<char>* GetFilePath() { return &m_filePath; }

    void SetTemplateType(std::uint16_t type) { m_templateType = type; }
    std::uint16_t GetTemplateType() const { return m_templateType; }
    /// The installed template of the type; empty for a type without one.
    void GetTemplatePath(std::uint16_t type, Util::TString<char>* result) const;

    /// Opens a new spreadsheet from the template of the current type for the user, and waits until the user is done.
    Util::Status LaunchTemplateInstance();
    /// Opens the data file for the user, and waits until the user is done.
    Util::Status OpenExcelFile();
    /// Whether a spreadsheet shown to the user has unsaved changes; with `ask`, true only when the user wants to
    /// keep it open to save it first.
    bool HasOpenedExcelInstances(bool ask);
    /// Imports the data file; `notify` (may be null) hears of the start, each row and the end.
    Util::Status Import(ITemplateImportNotify* notify);
    /// Shows the error workbook of the last import, and waits until the user is done.
    void ShowErrorWorkbook();

    std::int32_t GetErrorCount() const { return m_errorCount; }
    std::int32_t GetImportedCount() const { return m_importedCount; }
    /// The name of the error workbook of the data file; empty when there is none.
    const char* GetErrorWorkbookName() const { return m_errorName; }

private:
    /// The step that a launch and an open share: refuses while the user's workbook is open with unsaved changes.
    bool ReplaceUserWorkbook();
    Util::Status RunImport(ITemplateImportNotify* notify, bool& stopped);

    std::int32_t m_errorCount = 0;
    std::int32_t m_importedCount = 0;
    std::uint16_t m_templateType = TemplateTypes::kNone;
    std::unique_ptr<Util::TString<char>> m_sheetName;
    Util::TString<char> m_filePath;
    Util::TString<char> m_baseDirectory;
    std::unique_ptr<ExcelWriter> m_errorWriter;
    std::unique_ptr<ExcelWriter> m_userWriter;
    char m_errorName[kErrorNameSize] = {};
};
