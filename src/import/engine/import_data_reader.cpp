/*
 * Decides which reader suits a data file and holds what the readers share: the file name, the
 * temporary copy, the lock on the data file and the texts of the current row.
 * CreateImportDataReader validates the file first and then builds a delimited or an Excel reader.
 * A reader calls MakeTempCopy when it opens and RemoveTempCopy when it closes; the destructor does
 * the latter again for a reader that was not closed. Row texts lie in m_values, but m_valueCount
 * says how many of them count, and GetValue obeys both.
 */
#include "src/import/engine/import_data_reader.h"

#include "include/platform/windows/crt.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/import/engine/import_delimited_data_reader.h"
#include "src/import/engine/import_excel_data_reader.h"
#include "src/import/engine/private_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

namespace
{

constexpr std::size_t kMaxPath = 260;
constexpr const char* kTempPrefix = "LHImport";
constexpr std::size_t kCopyChunk = 1 << 16;
constexpr std::uint32_t kLettersInAlphabet = 26;
/// "An error occurred during import": what a check of Excel answers when nothing more is known.
constexpr std::uint16_t kImportFailed = 70;

struct KnownExtension
{
    const char* extension;
    ImportFileType type;
};

// The dot is part of the entry because path::extension returns it too. Case does not matter, so
// ".CSV" matches; an extension not listed here is refused as unsupported.
constexpr KnownExtension kExtensions[] = {
    {".xls", kImportFileExcel},
    {".xlsx", kImportFileExcel},
    {".xlsm", kImportFileExcel},
    {".csv", kImportFileDelimited},
};

bool SameIgnoringCase(std::string_view left, std::string_view right)
{
    // The sizes are compared first, since std::equal reads as many characters from the right as
    // the left has. The casts are needed because tolower is undefined for negative char values.
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// ENOTDIR counts as missing as well: a part of the path that should be a folder is not one.
bool IsMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

/// Another program's lock file beside the data file says that it has the file open.
bool OpenInAnotherProgram(const std::filesystem::path& file)
{
    // For "book.xlsx" this looks for "~$book.xlsx", as Excel leaves it, and ".~lock.book.xlsx#",
    // as LibreOffice does. An error while looking counts as no lock file.
    const std::filesystem::path folder = file.parent_path();
    const std::string name = file.filename().string();
    std::error_code ignored;
    return std::filesystem::exists(folder / ("~$" + name), ignored) ||
           std::filesystem::exists(folder / (".~lock." + name + "#"), ignored);
}

/// Copies the whole file into an open descriptor; false on failure.
bool CopyInto(const std::filesystem::path& from, int target)
{
    std::ifstream source(from, std::ios::binary);
    if (!source)
        return false;
    std::vector<char> chunk(kCopyChunk);
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // many bytes to write: 100000 bytes go out as 65536 and then 34464. A short write, as on a
    // full disk, ends the copy as failed.
    while (source)
    {
        source.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<unsigned int>(source.gcount());
        if (got > 0 && _write(target, chunk.data(), got) != static_cast<int>(got))
            return false;
    }
    // The loop also ends on a read error; reaching the end of the file is what tells a whole copy
    // from a broken one.
    return source.eof();
}

/// The import error of what starting Excel for a check answered.
std::uint16_t ExcelCheckError(int answer)
{
    struct Answer
    {
        int answer;
        std::uint16_t error;
    };
    // An error of 0 means that Excel may be used; an answer missing from this table becomes
    // kImportFailed.
    constexpr Answer kAnswers[] = {{ExcelVersionCheck::kPasses, 0},
                                   {ExcelVersionCheck::kNotInstalled, 1},
                                   {ExcelVersionCheck::kTooOld, 2},
                                   {ExcelVersionCheck::kBusy, 3},
                                   {ExcelVersionCheck::kCannotStart, 53}};
    for (const Answer& known : kAnswers)
        if (known.answer == answer)
            return known.error;
    return kImportFailed;
}

} // namespace

// Keeps its own copy of the name. With a null or empty name m_fileName stays null, which
// MakeTempCopy later reports as kNoFile. The error manager is held by plain pointer and has to
// outlive the reader.
ImportDataReader::ImportDataReader(const Util::TString<char>* fileName, ImportErrorMgr* errors) : m_errors(errors)
{
    if (fileName != nullptr && !fileName->IsEmpty())
        m_fileName = std::make_unique<Util::TString<char>>(*fileName);
}

// A derived Close can no longer be reached from here, so a derived reader closes its own stream in
// its own destructor, which runs before this one.
ImportDataReader::~ImportDataReader()
{
    RemoveTempCopy();
}

Util::Status ImportDataReader::SetSheetName(const Util::TString<char>*)
{
    return GetStatusForError(ImportError::kNotForThisType);
}

// The list pointer is nulled before the refusal, so the caller is not left with an old list.
Util::Status ImportDataReader::GetSheetList(std::vector<std::string>** sheets)
{
    if (sheets != nullptr)
        *sheets = nullptr;
    return GetStatusForError(ImportError::kNotForThisType);
}

// Tests run from cheap to costly: extension, existence, opening, and last the Excel check. `type`
// is set to none at the start and to the found type at the very end, so a failure at any step
// leaves none.
Util::Status ImportDataReader::ValidateFile(Util::TString<char>* fileName, ImportErrorMgr* errors, ImportFileType* type)
{
    if (type != nullptr)
        *type = kImportFileNone;
    if (fileName == nullptr || errors == nullptr || fileName->IsEmpty())
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    // The name is cut to kMaxPath characters, and the extension is judged on the cut name. Once
    // the type is known, the caller's string is replaced by that same text.
    const std::string path(fileName->c_str(), std::min<std::size_t>(fileName->GetLength(), kMaxPath));
    const std::string extension = std::filesystem::path(path).extension().string();
    ImportFileType found = kImportFileNone;
    for (const KnownExtension& known : kExtensions)
        if (SameIgnoringCase(extension, known.extension))
            found = known.type;
    if (found == kImportFileNone)
        return errors->StatusFor(ImportError::kUnsupported);
    *fileName = path.c_str();
    struct _stat64 about = {};
    if (_stat64(path.c_str(), &about) != 0)
        return errors->StatusFor(ImportError::kNotFound);
    // A file that can be described may still refuse to be read, so it is opened once for the test
    // and closed again.
    const int probe = _open(path.c_str(), _O_RDONLY | _O_BINARY);
    if (probe < 0 || (about.st_mode & _S_IFREG) == 0)
    {
        if (probe >= 0)
            _close(probe);
        return errors->StatusFor(IsMissing(errno) ? ImportError::kNotFound : ImportError::kCannotOpen);
    }
    _close(probe);
    // Starting Excel is left to the end and to Excel files; a delimited file never needs it.
    if (found == kImportFileExcel)
        if (const std::uint16_t excel = ExcelCheckError(ExcelHelper::IsExcelVersionOKEx()); excel != 0)
            return errors->StatusFor(excel);
    if (type != nullptr)
        *type = found;
    return {};
}

// After a failed validation `reader` still holds what it held before. `fileName` may come back
// shortened by ValidateFile.
Util::Status ImportDataReader::CreateImportDataReader(std::unique_ptr<ImportDataReader>& reader,
                                                      Util::TString<char>* fileName, ImportErrorMgr* errors)
{
    ImportFileType type = kImportFileNone;
    Util::Status valid = ValidateFile(fileName, errors, &type);
    if (valid.Failed())
        return valid;
    // The old reader goes first, which gives up its temporary copy and its lock before a new
    // reader exists.
    reader.reset();
    if (type == kImportFileDelimited)
    {
        reader = std::make_unique<ImportDelimitedDataReader>(fileName, errors, ',');
        return {};
    }
    if (type == kImportFileExcel)
    {
        reader = std::make_unique<ImportExcelDataReader>(fileName, errors);
        return {};
    }
    return errors->StatusFor(ImportError::kUnsupported);
}

// Columns count from 0 here, whereas GetColumnLetters counts from 1. The text is trimmed in place,
// so a second call finds nothing to do. The pointer leads into the row's storage, which the next
// row may overwrite.
const Util::TString<char>* ImportDataReader::GetValue(std::uint16_t column)
{
    if (column >= m_valueCount || column >= m_values.size())
        return nullptr;
    Util::TString<char>& value = *m_values[column];
    const std::size_t length = value.GetLength();
    if (length == 0)
        return &value;
    const char* text = value.c_str();
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    // Looking at both ends first spares a text without outer blanks the copying. For " 12 " the
    // loops give first 1 and last 3, so "12" stays; a text of blanks alone becomes empty.
    if (blank(text[0]) || blank(text[length - 1]))
    {
        std::size_t first = 0;
        std::size_t last = length;
        while (first < last && blank(text[first]))
            ++first;
        while (last > first && blank(text[last - 1]))
            --last;
        // The copy is needed because `text` points into the very string that is assigned next.
        const std::string trimmed(text + first, last - first);
        value = trimmed.c_str();
    }
    return &value;
}

bool ImportDataReader::GetColumnLetters(std::uint32_t column, char* buffer, std::size_t size)
{
    constexpr std::size_t kSmallestBuffer = 3;
    if (buffer == nullptr || size < kSmallestBuffer || column < 1 || column > kMaxColumns)
        return false;
    // Column 28 gives n 27, q 1 and r 1, so "AB"; column 26 gives q 0 and r 25, so "Z". The limit
    // of 256 keeps q at 9 or less, so two letters and the ending zero fit the smallest buffer.
    const std::uint32_t n = column - 1;
    const std::uint32_t q = n / kLettersInAlphabet;
    const std::uint32_t r = n % kLettersInAlphabet;
    std::size_t at = 0;
    if (q != 0)
        buffer[at++] = static_cast<char>('A' + q - 1);
    buffer[at++] = static_cast<char>('A' + r);
    buffer[at] = 0;
    return true;
}

// Until the last step the lock is held in a local, and each failure closes it by hand;
// m_lockHandle stays 0 so that RemoveTempCopy does not close it a second time.
std::uint16_t ImportDataReader::MakeTempCopy()
{
    m_lockHandle = 0;
    if (!m_fileName)
        return ImportError::kNoFile;
    const std::filesystem::path data(m_fileName->c_str());
    // The lock comes first: a file that another program holds open is refused before anything is copied.
    const int lock = _sopen(data.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYWR);
    if (lock < 0)
        return IsMissing(errno)  ? ImportError::kNotFound
               : errno == EACCES ? ImportError::kFileOpen
                                 : ImportError::kNotOpenedForCopy;
    if (OpenInAnotherProgram(data))
    {
        _close(lock);
        return ImportError::kFileOpen;
    }
    // Made exclusively, readable by the user alone: nobody can slip a file in under the name.
    std::string path;
    const int copy = CreatePrivateFile(kTempPrefix, m_tempExtension, path);
    if (copy < 0)
    {
        _close(lock);
        return ImportError::kCopyFailed;
    }
    // The path is stored before the copying starts, so that a half-written copy can be found and
    // removed.
    m_tempCopy = path;
    const bool copied = CopyInto(data, copy);
    // The close stands first in the condition so that it runs even after a failed copy; it can
    // also report a write error of its own, and the file has to be closed before it is removed.
    if (_close(copy) != 0 || !copied)
    {
        _close(lock);
        RemoveTempCopy();
        return ImportError::kCopyFailed;
    }
    // From here on other programs may read the data file but not write to it, until RemoveTempCopy
    // closes the handle.
    m_lockHandle = lock;
    return 0;
}

// May be called repeatedly: both members are reset, and a handle of 0 stands for no lock. Streams
// on the copy have to be closed first, as Windows does not normally delete a file that is open.
void ImportDataReader::RemoveTempCopy()
{
    if (m_tempCopy)
    {
        std::error_code ignored; // a copy that is gone already needs no removing
        std::filesystem::remove(*m_tempCopy, ignored);
        m_tempCopy.reset();
    }
    if (m_lockHandle > 0)
        _close(m_lockHandle);
    m_lockHandle = 0;
}

// Leaves m_valueCount alone; the callers set it themselves.
void ImportDataReader::ClearValues()
{
    m_values.clear();
}

// A count of 3 makes "Column A", "Column B" and "Column C", stored like a row so that GetValue
// hands them out. Counts above kMaxColumns are cut; one below 1 changes nothing.
int ImportDataReader::SetDefaultColumnNames(int count)
{
    if (count < 1)
        return 0;
    ClearValues();
    const int made = std::min<int>(count, static_cast<int>(kMaxColumns));
    for (int i = 0; i < made; ++i)
    {
        char letters[4];
        GetColumnLetters(static_cast<std::uint32_t>(i + 1), letters, sizeof letters);
        auto name = std::make_unique<Util::TString<char>>("Column ");
        *name += letters;
        m_values.push_back(std::move(name));
    }
    m_valueCount = static_cast<std::uint32_t>(made);
    return made;
}

Util::Status ImportDataReader::GetStatusForError(std::uint32_t id)
{
    return m_errors != nullptr ? m_errors->StatusFor(static_cast<std::uint16_t>(id))
                               : Util::Status::Failure(E_POINTER, "No error manager.");
}
