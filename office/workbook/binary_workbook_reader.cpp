/*
 * Turns a binary workbook into a Workbook with two processes joined by a pipe. The child opens the
 * file with FreeXL and writes a flat run of bytes: the 1904 flag, then for each sheet a name
 * record followed by its cell records, then an end mark. The parent gathers the bytes until the
 * pipe closes, checks how the child ended, and builds the workbook only after an exit with kRead.
 * The bytes carry no description of themselves, so writer and reader must agree on the order and
 * width of every field.
 */
#include "office/workbook/binary_workbook_reader.h"

#include "office/package/package_error.h"
#include "office/workbook/date_serial.h"
#include "office/workbook/workbook.h"

#include <freexl.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// The search holds the whole file in memory, hence a limit of 64 MiB; a larger file counts as not
// encrypted.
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
    // Each letter gets a zero byte after it, as UTF-16 little-endian stores ASCII, so the sixteen
    // letters become 32 bytes.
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
    // The result is a share of the day: "06:00:00" is 21,600 seconds, which gives 0.25.
    return (time.hour * 3600 + time.minute * 60 + time.second) / 86'400.0;
}

} // namespace

namespace
{

// The binary reader is a C library that a damaged file can lead astray, so it reads in a child process of its own:
// whatever the file does to it, this process only sees what the child wrote down, or that it failed.
constexpr int kChildTimeoutMilliseconds = 120'000;
constexpr size_t kChunk = 64 * 1024;
// These travel as the child's exit code. A child ended by a signal has none of them and counts as
// damaged.
enum ChildOutcome : uint8_t
{
    kRead = 0,
    kDamaged = 1,
    kEncrypted = 2,
};
// The tag that opens each record. A sheet's name follows its tag; a cell's tag is followed by row,
// column and then a double or a text; the end mark stands alone.
enum Record : uint8_t
{
    kSheet = 'S',
    kNumber = 'N',
    kText = 'T',
    kDate = 'D',
    kDateTime = 'W',
    kTime = 'M',
    kEnd = 'E',
};

// Gathers records and sends them down the pipe. It belongs in the child only, since a failed write
// ends the process. Numbers go out in the machine's own byte order, which both ends share.
class RecordWriter
{
public:
    explicit RecordWriter(int descriptor) : m_descriptor(descriptor) {}
    void Byte(uint8_t value) { m_buffer += static_cast<char>(value); }
    void Whole(uint32_t value) { m_buffer.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Number(double value) { m_buffer.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Text(std::string_view text)
    {
        Whole(static_cast<uint32_t>(text.size()));
        m_buffer.append(text);
        // Only texts and sheet names check the size, so a run of numbers stays in memory until the
        // next text or the last flush.
        if (m_buffer.size() >= kChunk)
            Flush();
    }
    void Flush()
    {
        size_t done = 0;
        // A pipe may take just part of the bytes, so the loop goes on from where the last write
        // stopped.
        while (done < m_buffer.size())
        {
            const ssize_t written = write(m_descriptor, m_buffer.data() + done, m_buffer.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                _exit(kDamaged);
            done += static_cast<size_t>(written);
        }
        m_buffer.clear();
    }

private:
    int m_descriptor;
    std::string m_buffer;
};

// Reads the fields back in the order they were written. It only views the bytes, so their owner
// must outlive it.
class RecordReader
{
public:
    explicit RecordReader(std::string_view bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
    uint32_t Whole()
    {
        uint32_t value = 0;
        // A field can start at any offset, so it is copied out rather than read through a cast
        // pointer, which could be misaligned.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    double Number()
    {
        double value = 0;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    std::string Text() { return std::string(Take(Whole())); }

private:
    std::string_view Take(size_t count)
    {
        // m_at never passes the size, so the subtraction cannot wrap, whatever length a text
        // claims. Bytes that stop short end up here.
        if (count > m_bytes.size() - m_at)
            throw PackageError(PackageFault::Damaged, "the binary workbook could not be read");
        const std::string_view taken = m_bytes.substr(m_at, count);
        m_at += count;
        return taken;
    }

    std::string_view m_bytes;
    size_t m_at = 0;
};

// Writes one cell, moving FreeXL's zero-based position to the one-based one used here: row 0,
// column 2 becomes C1. Null cells and unknown kinds return before the first byte, so no half
// record enters the stream.
void WriteCell(RecordWriter& out, unsigned row, unsigned short column, const FreeXL_CellValue& value)
{
    Record record = kNumber;
    switch (value.type)
    {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE:
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        record = kText;
        break;
    case FREEXL_CELL_DATE:
        record = kDate;
        break;
    case FREEXL_CELL_DATETIME:
        record = kDateTime;
        break;
    case FREEXL_CELL_TIME:
        record = kTime;
        break;
    default:
        return;
    }
    out.Byte(record);
    out.Whole(row + 1);
    out.Whole(column + 1u);
    // Integers are widened to double, so the parent has a single form of number to read.
    if (record == kNumber)
        out.Number(value.type == FREEXL_CELL_INT ? value.value.int_value : value.value.double_value);
    else
        out.Text(value.value.text_value ? value.value.text_value : "");
}

// Runs in the child: reads the file and writes what it holds. Never returns.
[[noreturn]] void ReadInChild(const std::filesystem::path& file, int descriptor)
{
    RecordWriter out(descriptor);
    Handle xls;
    // An encrypted Office Open XML document has no binary workbook for FreeXL to open, so the
    // search for it is needed only after a failure.
    if (freexl_open(file.c_str(), &xls.handle) != FREEXL_OK)
        _exit(IsEncryptedDocument(file) ? kEncrypted : kDamaged);
    unsigned info = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        _exit(kEncrypted);
    // The flag goes first because the parent needs the date system before it converts the first
    // date.
    out.Byte(freexl_get_info(xls.handle, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK &&
             info == FREEXL_BIFF_DATEMODE_1904);
    unsigned sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        _exit(kDamaged);
    for (unsigned index = 0; index < sheets; ++index)
    {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.handle, static_cast<unsigned short>(index), &name) != FREEXL_OK || !name)
            _exit(kDamaged);
        out.Byte(kSheet);
        out.Text(name);
        unsigned rows = 0;
        unsigned short columns = 0;
        // The name is already written, so a sheet whose cells cannot be reached stays in the
        // workbook, empty.
        if (freexl_select_active_worksheet(xls.handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK)
            continue;
        for (unsigned row = 0; row < rows && row < static_cast<unsigned>(kMaxRows); ++row)
            for (unsigned short column = 0; column < columns && column < kMaxColumns; ++column)
            {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(xls.handle, row, column, &value) == FREEXL_OK)
                    WriteCell(out, row, column, value);
            }
    }
    out.Byte(kEnd);
    out.Flush();
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(kRead);
}

// Drains the pipe until the child closes its end. This has to come before waiting for the child,
// which would block on a full pipe and never exit.
std::string ReadFromChild(int descriptor, pid_t child)
{
    std::string bytes;
    std::vector<char> chunk(kChunk);
    while (true)
    {
        pollfd waiting{descriptor, POLLIN, 0};
        // The limit is for each wait, not the whole reading: it starts again after every chunk
        // that arrives.
        const int ready = poll(&waiting, 1, kChildTimeoutMilliseconds);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
        {
            // A killed child has no exit code, so Read refuses the file and the bytes gathered so
            // far are never built from.
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(chunk.data(), static_cast<size_t>(got));
    }
    return bytes;
}

class BinaryReading
{
public:
    static Workbook Read(const std::filesystem::path& file)
    {
        int channel[2];
        // O_CLOEXEC keeps programs started elsewhere in this process from inheriting the write
        // end, which would hold the pipe open after the child is gone.
        if (pipe2(channel, O_CLOEXEC) != 0)
            throw PackageError(PackageFault::Unreadable, file.string() + " cannot be read");
        const pid_t child = fork();
        if (child < 0)
        {
            close(channel[0]);
            close(channel[1]);
            throw PackageError(PackageFault::Unreadable, file.string() + " cannot be read");
        }
        if (child == 0)
        {
            close(channel[0]);
            ReadInChild(file, channel[1]);
        }
        // The parent must drop its own write end, or read would never report the end of the
        // stream.
        close(channel[1]);
        const std::string bytes = ReadFromChild(channel[0], child);
        close(channel[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
        // The exit code means something only after a normal exit, so WIFEXITED is asked first in
        // both places.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != kRead)
            Refuse(file, WIFEXITED(status) && WEXITSTATUS(status) == kEncrypted);
        return Build(bytes);
    }

private:
    static Workbook Build(std::string_view bytes)
    {
        Workbook workbook = Workbook::Create();
        RecordReader in(bytes);
        workbook.SetDates1904(in.Byte() != 0);
        Worksheet* sheet = nullptr;
        while (true)
        {
            const uint8_t record = in.Byte();
            if (record == kEnd)
                break;
            if (record == kSheet)
            {
                sheet = &AddSheet(workbook, in.Text());
                continue;
            }
            if (!sheet)
                throw PackageError(PackageFault::Damaged, "the binary workbook could not be read");
            // Braces evaluate from left to right, so the row is read before the column, as
            // WriteCell wrote them. Function arguments would not promise that order.
            const CellAddress at{static_cast<int32_t>(in.Whole()), static_cast<int32_t>(in.Whole())};
            Store(workbook, *sheet, at, record, in);
        }
        for (size_t index = 0; index < workbook.SheetCount(); ++index)
            workbook.Sheet(index).MarkSaved();
        workbook.MarkReadOnlyBinary();
        return workbook;
    }

    // A name that the workbook rejects comes from the file, so it is reported as damage and not as
    // a caller's mistake.
    static Worksheet& AddSheet(Workbook& workbook, const std::string& name)
    {
        try
        {
            return workbook.AddSheet(name, workbook.SheetCount());
        }
        catch (const std::invalid_argument& problem)
        {
            throw PackageError(PackageFault::Damaged, problem.what());
        }
    }

    // The value goes in first, because Find must have a cell to return. The cell's present format
    // is then copied with only its number format changed, and interned as a new style.
    static void StoreDate(Workbook& workbook, Worksheet& sheet, CellAddress at, double serial, std::string_view format)
    {
        sheet.SetValue(at, serial);
        CellFormat cellFormat = workbook.Styles().Format(sheet.StyleAt(at));
        cellFormat.numberFormat = workbook.Styles().InternNumberFormat(format);
        sheet.Cells().Find(at)->style = workbook.Styles().Intern(cellFormat);
    }

    static void Store(Workbook& workbook, Worksheet& sheet, CellAddress at, uint8_t record, RecordReader& in)
    {
        if (record == kNumber)
        {
            sheet.SetValue(at, in.Number());
            return;
        }
        const std::string text = in.Text();
        if (record == kText)
        {
            sheet.SetValue(at, text);
            return;
        }
        if (record == kTime)
        {
            StoreDate(workbook, sheet, at, TimeFraction(text), kTimeFormat);
            return;
        }
        // The text has already been taken from the stream, so skipping a date that does not parse
        // leaves the next record in place.
        const std::optional<DateTime> date = ParseIsoDate(std::string_view(text).substr(0, 10));
        if (!date)
            return;
        // A full date and time has 10 + 1 + 8 = 19 characters, with the time from offset 11. A
        // shorter one is stored as a date alone.
        const bool withTime = record == kDateTime && text.size() >= 19;
        StoreDate(workbook, sheet, at,
                  SerialFromDate(*date, workbook.Uses1904Dates()) + (withTime ? TimeFraction(text.substr(11)) : 0),
                  withTime ? kDateTimeFormat : kDateFormat);
    }
};

} // namespace

Workbook BinaryWorkbookReader::Read(const std::filesystem::path& file)
{
    return BinaryReading::Read(file);
}

} // namespace Office
