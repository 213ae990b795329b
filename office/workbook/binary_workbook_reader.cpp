#include "office/workbook/binary_workbook_reader.h"

#include "office/package/package_error.h"
#include "office/workbook/date_serial.h"
#include "office/workbook/workbook.h"

#include <freexl.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Office
{
namespace
{

constexpr std::string_view kDateFormat = "m/d/yyyy";
constexpr std::string_view kDateTimeFormat = "m/d/yyyy h:mm";
constexpr std::string_view kTimeFormat = "h:mm:ss";

struct Handle
{
    const void* handle = nullptr;
    ~Handle() { freexl_close(handle); }
};

[[noreturn]] void Refuse(const std::filesystem::path& file, bool encrypted = false)
{
    if (encrypted)
        throw PackageError(PackageFault::Encrypted, file.string() + " is protected by a password");
    throw PackageError(PackageFault::Damaged, file.string() + " is not a workbook that can be read");
}

constexpr uintmax_t kLargestScanned = 64 * 1024 * 1024;

// An encrypted Office Open XML document is a compound file too; its streams carry these names (in UTF-16).
bool IsEncryptedDocument(const std::filesystem::path& file)
{
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kLargestScanned || error)
        return false;
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string name;
    for (const char c : std::string_view("EncryptedPackage"))
    {
        name += c;
        name += '\0';
    }
    return bytes.find(name) != std::string::npos;
}

// Times come as "HH:MM:SS"; dates as "YYYY-MM-DD", with " HH:MM:SS" after them for a date and time.
double TimeFraction(std::string_view text)
{
    DateTime time;
    time.hour = std::atoi(std::string(text.substr(0, 2)).c_str());
    time.minute = std::atoi(std::string(text.substr(3, 2)).c_str());
    time.second = std::atoi(std::string(text.substr(6, 2)).c_str());
    return (time.hour * 3600 + time.minute * 60 + time.second) / 86'400.0;
}

} // namespace

namespace
{

class BinaryReading
{
public:
    static Workbook Read(const std::filesystem::path& file)
    {
        Handle xls;
        const int opened = freexl_open(file.c_str(), &xls.handle);
        if (opened != FREEXL_OK)
            Refuse(file, IsEncryptedDocument(file));
        Workbook workbook = Workbook::Create();
        unsigned info = 0;
        if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
            Refuse(file, true);
        if (freexl_get_info(xls.handle, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK)
            workbook.SetDates1904(info == FREEXL_BIFF_DATEMODE_1904);
        unsigned sheets = 0;
        if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
            Refuse(file);
        for (unsigned index = 0; index < sheets; ++index)
            ReadSheet(workbook, xls.handle, static_cast<unsigned short>(index));
        workbook.MarkReadOnlyBinary();
        return workbook;
    }

private:
    static void ReadSheet(Workbook& workbook, const void* xls, unsigned short index)
    {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls, index, &name) != FREEXL_OK || !name)
            throw PackageError(PackageFault::Damaged, "a sheet of the workbook cannot be read");
        Worksheet* added = nullptr;
        try
        {
            added = &workbook.AddSheet(name, workbook.SheetCount());
        }
        catch (const std::invalid_argument& problem)
        {
            throw PackageError(PackageFault::Damaged, problem.what());
        }
        Worksheet& sheet = *added;
        if (freexl_select_active_worksheet(xls, index) != FREEXL_OK)
            return;
        unsigned rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(xls, &rows, &columns) != FREEXL_OK)
            return;
        for (unsigned row = 0; row < rows && row < static_cast<unsigned>(kMaxRows); ++row)
            for (unsigned short column = 0; column < columns && column < kMaxColumns; ++column)
            {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(xls, row, column, &value) == FREEXL_OK)
                    Store(workbook, sheet, {static_cast<int32_t>(row + 1), column + 1}, value);
            }
        sheet.MarkSaved();
    }

    static void StoreDate(Workbook& workbook, Worksheet& sheet, CellAddress at, double serial, std::string_view format)
    {
        sheet.SetValue(at, serial);
        CellFormat cellFormat = workbook.Styles().Format(sheet.StyleAt(at));
        cellFormat.numberFormat = workbook.Styles().InternNumberFormat(format);
        sheet.Cells().Find(at)->style = workbook.Styles().Intern(cellFormat);
    }

    static void Store(Workbook& workbook, Worksheet& sheet, CellAddress at, const FreeXL_CellValue& value)
    {
        switch (value.type)
        {
        case FREEXL_CELL_INT:
            sheet.SetValue(at, static_cast<double>(value.value.int_value));
            break;
        case FREEXL_CELL_DOUBLE:
            sheet.SetValue(at, value.value.double_value);
            break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            sheet.SetValue(at, std::string(value.value.text_value));
            break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME: {
            const std::string_view text = value.value.text_value;
            const std::optional<DateTime> date = ParseIsoDate(text.substr(0, 10));
            if (!date)
                break;
            const bool withTime = value.type == FREEXL_CELL_DATETIME && text.size() >= 19;
            StoreDate(workbook, sheet, at,
                      SerialFromDate(*date, workbook.Uses1904Dates()) + (withTime ? TimeFraction(text.substr(11)) : 0),
                      withTime ? kDateTimeFormat : kDateFormat);
            break;
        }
        case FREEXL_CELL_TIME:
            StoreDate(workbook, sheet, at, TimeFraction(value.value.text_value), kTimeFormat);
            break;
        default:
            break;
        }
    }
};

} // namespace

Workbook BinaryWorkbookReader::Read(const std::filesystem::path& file)
{
    return BinaryReading::Read(file);
}

} // namespace Office
