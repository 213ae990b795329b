/*
 * Reads a worksheet row by row by driving a separate instance of Excel through COM. ReadHeader
 * opens the user's file just long enough to fetch the column names, while Open works on a
 * temporary copy that stays open for ReadNextRecord until Close. Both go through OpenWorkbook,
 * ComputeUsedRange and, for the cells, ReadRowArray and ConvertRowArray, which leaves the texts in
 * m_values. Rows and columns count from 1, and -1 marks an extent or position not yet known. The
 * private helpers report error ids, 0 being success, which the public methods turn into statuses.
 */
#include "src/import/engine/import_excel_data_reader.h"

#include "include/host/util/tstring_wide.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/safearray.h"
#include "include/platform/com/variant.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/import/engine/import_text.h"

#include <cstdio>
#include <memory>

namespace
{

using ExcelAutomation::As;

constexpr HRESULT kNoSuchSheet = static_cast<HRESULT>(0x8002000B);
constexpr HRESULT kExcelRefused = static_cast<HRESULT>(0x800A03EC);
constexpr HRESULT kExcelGone = static_cast<HRESULT>(0x800706BF);
constexpr std::uint16_t kExcelNotFound = 1;
constexpr std::uint16_t kSheetListWhileOpen = 16;
constexpr std::uint16_t kLowMemoryReading = 20;
constexpr std::uint16_t kNotPrepared = 24;
constexpr std::uint16_t kExcelFileNotOpened = 41;
constexpr std::uint16_t kHeaderNotOpened = 44;
constexpr std::uint16_t kSheetListFailed = 46;
constexpr std::uint16_t kExcelProcessGone = 50;

std::string Trimmed(std::string text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// "1.5E+20" as the digits it stands for; fractions keep only their significant digits.
std::string WithoutExponent(double value)
{
    // "%f" writes the largest double with 309 digits before the point, which still fits here.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%f", value);
    std::string text(digits);
    // Only zeros after a decimal point may go. 1.5E+20 prints as "150000000000000000000.000000";
    // its six decimals are stripped, then the bare point, and the zeros of the whole number stay.
    if (text.find('.') != std::string::npos)
    {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string Utf8Of(const VARIANT& value)
{
    return value.vt == VT_BSTR && value.bstrVal != nullptr ? MakeTStringFromWide(value.bstrVal).c_str() : "";
}

} // namespace

ImportExcelDataReader::ImportExcelDataReader(const Util::TString<char>* fileName, ImportErrorMgr* errors)
    : ImportDataReader(fileName, errors)
{
    m_fileType = kImportFileExcel;
    // Whatever the workbook's own extension, the copy is named as a workbook Excel opens by its content.
    m_tempExtension = ".xls";
    m_nextRow = -1;
    m_lastRow = -1;
}

ImportExcelDataReader::~ImportExcelDataReader()
{
    if (m_open)
        Close();
    // A workbook can be open without m_open being set, as while ReadHeader runs. After Close this
    // finds nothing left to do.
    CloseWorkbook();
}

Util::Status ImportExcelDataReader::SetSheetName(const Util::TString<char>* sheet)
{
    if (sheet == nullptr)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    if (!m_fileName)
        return GetStatusForError(ImportError::kNoFile);
    // Another sheet has another extent, so the cached sizes no longer hold. Setting the same name
    // again keeps them.
    if (m_sheetName && *m_sheetName != sheet->c_str())
        m_columnCount = m_lastRow = m_recordCount = -1;
    m_sheetName = sheet->c_str();
    return {};
}

// On success the caller owns the returned list and must delete it; on failure the pointer is null.
// A null argument just tests whether the names can be read.
Util::Status ImportExcelDataReader::GetSheetList(std::vector<std::string>** sheets)
{
    if (sheets != nullptr)
        *sheets = nullptr;
    if (m_open)
        return GetStatusForError(kSheetListWhileOpen);
    SheetNameList* names = nullptr;
    if (!m_fileName || !GetExcelSheetNames(names, m_fileName->c_str()))
        return GetStatusForError(kSheetListFailed);
    const std::unique_ptr<SheetNameList> owned(names);
    auto list = std::make_unique<std::vector<std::string>>();
    for (const CString& name : owned->names)
        list->emplace_back(static_cast<const char*>(name));
    if (sheets != nullptr)
        *sheets = list.release();
    return {};
}

// Leaves m_app, m_workbook and m_worksheet set on success. When a COM call fails, all three are
// released before the error id is returned, so callers needn't clean up after it.
std::uint16_t ImportExcelDataReader::OpenWorkbook(const std::string& path)
{
    if (!GetNewInstanceExcelApplication(m_app))
        return kExcelNotFound;
    try
    {
        const Xl::Application app = As<Xl::Application>(m_app);
        app.Workbooks().Open(path);
        if (m_templateMode)
            ExcelHelper::SetLedgerhawkContext(m_app);
        m_workbook = app.ActiveWorkbook();
        app.SetVisible(false);
        m_worksheet = m_workbook.Worksheets().Item(m_sheetName.value_or(""));
        return 0;
    }
    catch (const _com_error& error)
    {
        CloseWorkbook();
        // Any other failure is reported as the header's error; Open, which shares this method,
        // replaces that id with its own.
        return error.Error() == kNoSuchSheet    ? ImportError::kSheetNotFound
               : error.Error() == kExcelRefused ? ImportError::kNotFound
                                                : kHeaderNotOpened;
    }
}

// Works from the inside out: sheet, workbook, application. Each COM call has its own try block, so
// a workbook that fails to close doesn't keep Excel from being told to quit. The handles are
// emptied either way, which makes a second call harmless.
void ImportExcelDataReader::CloseWorkbook()
{
    m_worksheet = {};
    try
    {
        // False means closing without saving, so Excel doesn't ask about changes.
        if (m_workbook)
            m_workbook.Close(false);
    }
    catch (const _com_error& error)
    {
        ExcelAutomation::Failure()("Could not close the import workbook. HRESULT error-- %s", error.ErrorMessage());
    }
    m_workbook = {};
    try
    {
        if (m_app)
            As<Xl::Application>(m_app).Quit();
    }
    catch (const _com_error& error)
    {
        ExcelAutomation::Failure()("Could not quit the import's Excel. HRESULT error-- %s", error.ErrorMessage());
    }
    m_app = nullptr;
}

void ImportExcelDataReader::ComputeUsedRange()
{
    const Xl::Range used = m_worksheet.UsedRange();
    // The used range needn't start at A1. If it starts at C3 with 4 columns and 10 rows, the last
    // column is 4 + 3 - 1 = 6 and the last row 10 + 3 - 1 = 12.
    m_columnCount = used.Columns().Count() + used.Column() - 1;
    m_lastRow = used.Rows().Count() + used.Row() - 1;
    m_recordCount = m_lastRow;
}

// Fetches a whole row in one call to Excel, which is far cheaper than asking cell by cell. Row 5
// with 6 columns is the range A5 to F5. A row or column count below 1 succeeds with an empty
// value.
std::uint16_t ImportExcelDataReader::ReadRowArray(std::int32_t row, std::int32_t columns, _variant_t& values)
{
    values = _variant_t();
    if (!m_worksheet)
        return kExcelProcessGone;
    if (row < 1 || columns < 1)
        return 0;
    // Room for three letters and the terminator, enough for Excel's last column, XFD.
    char last[4];
    if (!GetColumnLetters(static_cast<std::uint32_t>(columns), last, sizeof last))
        return ImportError::kReadError;
    try
    {
        values = m_worksheet.Range("A" + std::to_string(row), last + std::to_string(row)).Value();
        return 0;
    }
    catch (const _com_error& error)
    {
        values = _variant_t();
        return error.Error() == kExcelGone ? kExcelProcessGone : ImportError::kReadError;
    }
    catch (const std::bad_alloc&)
    {
        values = _variant_t();
        return kLowMemoryReading;
    }
}

std::string ImportExcelDataReader::CellText(std::int32_t row, std::int32_t column)
{
    if (row < 1 || column < 1 || column > m_columnCount || !m_worksheet)
        return {};
    try
    {
        const _variant_t text = m_worksheet.Cells().Item(row, column).Text();
        return Utf8Of(text);
    }
    catch (const _com_error&)
    {
        return {}; // a cell whose text Excel can't give reads as its value
    }
}

// Replaces m_values with one text per column. The values must come from row m_nextRow, because
// CellText looks there for the displayed text; callers therefore set m_nextRow before the call and
// advance it only afterwards. A negative count stands for the full width of the sheet.
int ImportExcelDataReader::ConvertRowArray(const _variant_t& values, bool defaultNames, std::int32_t count)
{
    ClearValues();
    m_valueCount = 0;
    if (count < 0)
        count = m_columnCount;
    // Excel returns a two-dimensional array for several cells but a plain value for a single one,
    // which then fills the first column.
    const bool isArray = (values.vt & VT_ARRAY) != 0 && values.parray != nullptr;
    for (std::int32_t i = 1; i <= count; ++i)
    {
        _variant_t cell;
        if (isArray)
        {
            // Row first, then column, both counted from 1; the array holds just one row.
            const LONG indexes[2] = {1, i};
            VariantClear(&cell);
            if (FAILED(SafeArrayGetElement(values.parray, indexes, &cell)))
                VariantInit(&cell);
        }
        else if (i == 1)
            cell = values;
        std::string text;
        if (cell.vt != VT_NULL && cell.vt != VT_EMPTY)
        {
            _variant_t converted;
            if (cell.vt == VT_BSTR)
                text = Trimmed(Utf8Of(cell));
            else if (SUCCEEDED(VariantChangeType(&converted, &cell, 0, VT_BSTR)))
            {
                text = Trimmed(Utf8Of(converted));
                // Without this, the conversion would give "-1" or "0" for a logical cell.
                if (cell.vt == VT_BOOL)
                    text = cell.boolVal == VARIANT_TRUE ? "TRUE" : "FALSE";
                else if (cell.vt == VT_R8 || cell.vt == VT_R4)
                {
                    if (text.find('+') != std::string::npos)
                        text = WithoutExponent(cell.vt == VT_R8 ? cell.dblVal : cell.fltVal);
                    else if (const std::string shown = CellText(m_nextRow, i); shown.find('%') != std::string::npos)
                        text = shown;
                }
            }
        }
        // Blank headings are named by position, so the third column becomes "Column C". Data rows
        // keep their blanks.
        if (defaultNames && text.empty())
        {
            char letters[4] = {};
            GetColumnLetters(static_cast<std::uint32_t>(i), letters, sizeof letters);
            text = std::string("Column ") + letters;
        }
        m_values.push_back(std::make_unique<Util::TString<char>>(text.c_str()));
    }
    m_valueCount = static_cast<std::uint32_t>(m_values.size());
    return static_cast<int>(m_valueCount);
}

Util::Status ImportExcelDataReader::Open()
{
    if (!m_fileName)
        return GetStatusForError(ImportError::kNoFile);
    if (!m_sheetName)
        return GetStatusForError(ImportError::kNoSheet);
    if (m_open)
        Close();
    std::uint16_t error = MakeTempCopy();
    if (error == 0)
        error = OpenWorkbook(TempPath()->string());
    // OpenWorkbook words this failure for the header, so it is exchanged for the error about
    // opening the file.
    if (error == kHeaderNotOpened)
        error = kExcelFileNotOpened;
    if (error == 0)
    {
        try
        {
            // Always afresh: rows may have been added since the header was read.
            ComputeUsedRange();
        }
        catch (const _com_error&)
        {
            error = kExcelFileNotOpened;
        }
    }
    if (error != 0)
    {
        // Shuts down Excel and removes the copy, whichever step failed.
        Close();
        return GetStatusForError(error);
    }
    // Row 1 is skipped when it holds the headings. In template mode the position already set is
    // kept.
    if (!m_templateMode)
        m_nextRow = m_hasHeaderRow ? 2 : 1;
    m_open = true;
    return {};
}

Util::Status ImportExcelDataReader::ReadHeader(std::uint32_t* count)
{
    if (count != nullptr)
        *count = 0;
    m_valueCount = 0;
    if (!m_fileName)
        return GetStatusForError(ImportError::kNoFile);
    if (!m_sheetName)
        return GetStatusForError(ImportError::kNoSheet);
    if (m_open)
        Close();
    if (!m_hasHeaderRow)
    {
        SetDefaultColumnNames(static_cast<int>(kMaxColumns));
        if (count != nullptr)
            *count = m_valueCount;
        return {};
    }
    if (const std::uint16_t opened = OpenWorkbook(m_fileName->c_str()); opened != 0)
        return GetStatusForError(opened);
    _variant_t row;
    std::uint16_t error = 0;
    try
    {
        ComputeUsedRange();
        m_nextRow = 1;
        error = ReadRowArray(1, m_columnCount, row);
    }
    catch (const _com_error&)
    {
        error = kHeaderNotOpened;
    }
    std::int32_t lastFilled = 0;
    if (error == 0 && (row.vt & VT_ARRAY) != 0 && row.parray != nullptr)
    {
        LONG upper = 0;
        SafeArrayGetUBound(row.parray, 2, &upper);
        // The used range can reach beyond the last heading, so the search runs from the right.
        // With Name in A1, Phone in C1 and six used columns, it stops at 3 and the names are Name,
        // Column B and Phone.
        for (LONG i = upper; i >= 1 && lastFilled == 0; --i)
        {
            const LONG indexes[2] = {1, i};
            _variant_t cell;
            VariantClear(&cell);
            if (SUCCEEDED(SafeArrayGetElement(row.parray, indexes, &cell)) && cell.vt != VT_EMPTY)
                lastFilled = i;
        }
    }
    else if (error == 0 && row.vt != VT_EMPTY)
        lastFilled = 1;
    // Must run before the workbook is closed, as converting a number may ask the sheet for its
    // displayed text.
    if (error == 0 && lastFilled > 0)
        ConvertRowArray(row, true, lastFilled);
    CloseWorkbook();
    if (error == 0 && lastFilled == 0)
    {
        // An empty first row gives the caller default names as well as the kEmptyHeader status.
        SetDefaultColumnNames(static_cast<int>(kMaxColumns));
        error = ImportError::kEmptyHeader;
    }
    if (count != nullptr)
        *count = m_valueCount;
    return GetStatusForError(error);
}

Util::Status ImportExcelDataReader::ReadNextRecord(std::uint32_t* count)
{
    if (count != nullptr)
        *count = 0;
    m_valueCount = 0;
    if (!m_open)
        return GetStatusForError(kNotPrepared);
    if (m_nextRow > m_lastRow)
        return GetStatusForError(ImportError::kEndOfFile);
    _variant_t row;
    if (const std::uint16_t error = ReadRowArray(m_nextRow, m_columnCount, row); error != 0)
        return GetStatusForError(error);
    ConvertRowArray(row, false, m_columnCount);
    // Reached only after a successful read; after an error the next call tries the same row again.
    ++m_nextRow;
    if (count != nullptr)
        *count = m_valueCount;
    return {};
}

void ImportExcelDataReader::Close()
{
    m_open = false;
    m_columnCount = -1;
    ClearValues();
    m_valueCount = 0;
    // Excel has to let go of the temporary copy before it can be deleted.
    CloseWorkbook();
    RemoveTempCopy();
}

std::uint32_t ImportExcelDataReader::GetRecordCount()
{
    constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
    // A count already worked out is returned without starting Excel.
    if (m_recordCount >= 0)
        return static_cast<std::uint32_t>(m_recordCount);
    try
    {
        if (!m_worksheet)
        {
            // With no sheet at hand, the user's file is opened just for the count and closed
            // again.
            if (!m_fileName || !m_sheetName || OpenWorkbook(m_fileName->c_str()) != 0)
                return kUnknown;
            ComputeUsedRange();
            CloseWorkbook();
        }
        else
            ComputeUsedRange();
    }
    catch (const _com_error&)
    {
        CloseWorkbook();
        return kUnknown;
    }
    // Counts from the next row to the last, both included: last row 12 and next row 2 give 11.
    // While no position is known, the number of the last row stands.
    if (m_nextRow >= 1)
        m_recordCount = m_lastRow - m_nextRow + 1;
    return static_cast<std::uint32_t>(std::max(m_recordCount, 0));
}
