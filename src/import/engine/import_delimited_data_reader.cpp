/*
 * Reads a delimited text file line by line and splits each line into the column texts of the base
 * class. Bytes pass from the stream through m_buffer into ReadLine, which yields a UTF-8 line, and
 * ParseRecord turns that into m_values. Open works on the temporary copy and serves
 * ReadNextRecord, while ReadHeader and GetRecordCount briefly open the data file itself. These
 * paths share one stream, buffer and row counter, so they close or restore them before they
 * finish. The record count is an estimate from the first lines, kept once it is made.
 */
#include "src/import/engine/import_delimited_data_reader.h"

#include "include/platform/windows/crt.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace
{

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr double kEstimateMargin = 1.25;
// Blank lines do not count towards these.
constexpr int kLinesForEstimate = 2;

/// Windows-1252 characters 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

// Tells whether a line can be kept as it is or has to be converted. Pure ASCII passes, being valid
// in both encodings.
bool IsUtf8(std::string_view text)
{
    // Runs of ASCII, the usual text, are passed over a word at a time.
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t i = 0;
    while (i < text.size())
    {
        std::uint64_t word = 0;
        // With fewer than eight bytes left, the rest is tested byte by byte. A word with a high
        // bit set falls through too, moves on by one character, and the word test is tried again
        // from there.
        if (i + sizeof word <= text.size())
        {
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & kHighBits) == 0)
            {
                i += sizeof word;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t follow = 0;
        if (c < 0x80)
            follow = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            follow = 1;
        else if ((c & 0xF0) == 0xE0)
            follow = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        // The length test comes first, so a character cut off at the end of the text is refused
        // without reading past it.
        for (std::size_t k = 1; k <= follow; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

// Three bytes are enough for a char16_t taken as one character: the euro sign 0x20AC becomes E2 82
// AC, and 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char16_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// The text with each doubled quote made one, into `field`.
void Unquote(std::string_view text, std::string& field)
{
    field.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The first quote of a pair is kept and the second skipped, so `a""b` becomes `a"b`; a
        // single quote stays.
        field += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
    }
}

/// Whether a quoted field that holds `text` after its opening quote has closed: its last run of quotes is odd, so
/// that the last quote is not half of a doubled one.
bool ClosesQuotedField(std::string_view text)
{
    // For `a"` the run is 1 and the field has closed; for `a""` it is 2, a doubled quote inside
    // the text, and the field goes on.
    std::size_t quotes = 0;
    while (quotes < text.size() && text[text.size() - 1 - quotes] == '"')
        ++quotes;
    return quotes % 2 == 1;
}

/// The pieces of a line between delimiters, as views of it; a single empty piece at the end is dropped.
void SplitLine(std::string_view line, char delimiter, std::vector<std::string_view>& pieces)
{
    pieces.clear();
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = line.find(delimiter, start);
        if (end == std::string_view::npos)
        {
            // "a,b," gives "a" and "b", and "a,," gives "a" and one empty piece. An empty line
            // still gives one empty piece.
            if (start < line.size() || pieces.empty())
                pieces.push_back(line.substr(start));
            return;
        }
        pieces.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

// Text that is not valid UTF-8 is taken as Windows-1252, where every byte is one character, so the
// conversion cannot fail.
std::string AsUtf8(std::string text)
{
    if (IsUtf8(text))
        return text;
    std::string converted;
    converted.reserve(text.size() + text.size() / 2);
    constexpr unsigned char kHighStart = 0x80;
    constexpr unsigned char kLatin1Start = 0xA0;
    for (char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 to 0x9F need the table; the others have the same number in Unicode as in
        // Latin-1.
        if (byte >= kHighStart && byte < kLatin1Start)
            AppendUtf8(converted, kWindows1252High[byte - kHighStart]);
        else
            AppendUtf8(converted, byte);
    }
    return converted;
}

ImportDelimitedDataReader::ImportDelimitedDataReader(const Util::TString<char>* fileName, ImportErrorMgr* errors,
                                                     char delimiter)
    : ImportDataReader(fileName, errors), m_delimiter(delimiter)
{
    if (delimiter == ',')
    {
        m_fileType = kImportFileDelimited;
        m_tempExtension = ".csv";
    }
    m_nextRow = -1;
}

// Close is called for an open reader, and CloseStream covers a stream without the open mark; it
// does nothing if the stream is gone already.
ImportDelimitedDataReader::~ImportDelimitedDataReader()
{
    if (m_open)
        Close();
    CloseStream();
}

// Gives one line without its line end, or an import error id. A blank line is a success with an
// empty text, so callers have to tell it from kEndOfFile. The row counter moves on for lines that
// are returned, not for errors.
std::uint16_t ImportDelimitedDataReader::ReadLine(std::string& line)
{
    line.clear();
    if (m_stream == nullptr)
        return ImportError::kReadError;
    bool binary = false;
    bool ended = false;
    // The line is taken from the buffer in runs up to the next line feed; carriage returns are dropped wherever they
    // stand, and the limit counts what is kept.
    for (;;)
    {
        // Refill gives false both at the end and on a read error; ferror tells the two apart.
        if (m_bufferAt == m_bufferEnd && !Refill())
        {
            if (std::ferror(m_stream) != 0)
                return ImportError::kReadError;
            ended = true;
            break;
        }
        const char* run = m_buffer.data() + m_bufferAt;
        const std::size_t available = m_bufferEnd - m_bufferAt;
        const auto* feed = static_cast<const char*>(std::memchr(run, '\n', available));
        // Without a line feed the whole rest of the buffer is taken, and the loop goes on with the
        // next chunk until the line is complete.
        const std::size_t length = feed != nullptr ? static_cast<std::size_t>(feed - run) : available;
        const std::string_view taken(run, length);
        m_bufferAt += length + (feed != nullptr ? 1 : 0);
        // The finding is kept until the line has been read to its end.
        if (taken.find('\0') != std::string_view::npos)
            binary = true;
        for (std::size_t start = 0; start < taken.size();)
        {
            const std::size_t end = std::min(taken.find('\r', start), taken.size());
            if (line.size() + (end - start) > kMaxLineBytes)
                return ImportError::kReadError;
            line.append(taken.substr(start, end - start));
            start = end + 1;
        }
        if (feed != nullptr)
            break;
    }
    // A last line without a line feed is still returned; the end is reported when nothing was left
    // to read.
    if (ended && line.empty())
        return ImportError::kEndOfFile;
    // A text file holds no NUL bytes: this is some other kind of file under a ".csv" name.
    if (binary)
        return ImportError::kReadError;
    // The mark can stand just at the start of the file, so m_nextRow has to be 0 when reading
    // starts there. Otherwise the mark would stay in the first column's text.
    if (m_nextRow == 0 && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    ++m_nextRow;
    // Each line is judged by itself, so one Windows-1252 line does not change how the UTF-8 lines
    // around it are read.
    if (!IsUtf8(line))
        line = AsUtf8(std::move(line));
    return 0;
}

// `column` is the number of fields stored so far and is raised by one here. Fields come in order
// without gaps, so m_values is at most one element short.
void ImportDelimitedDataReader::AppendField(std::string_view field, int& column, bool defaultNames)
{
    ++column;
    // The values of the last row are written over, so that a row of the usual width allocates nothing.
    const auto at = static_cast<std::size_t>(column - 1);
    if (at >= m_values.size())
        m_values.push_back(std::make_unique<Util::TString<char>>());
    Util::TString<char>& value = *m_values[at];
    if (field.find('"') != std::string_view::npos)
    {
        // The result goes into a buffer of its own, since `field` may be a view of m_joined or of
        // the line.
        Unquote(field, m_unquoted);
        field = m_unquoted;
    }
    // The length is passed along because a view has no ending zero of its own.
    value.Copy(field.data(), static_cast<std::int32_t>(field.size()));
    if (defaultNames && field.empty())
    {
        char letters[4];
        GetColumnLetters(static_cast<std::uint32_t>(column), letters, sizeof letters);
        value = (std::string("Column ") + letters).c_str();
    }
}

// Fills m_values from one line and returns the number of columns. A quoted field may hold
// delimiters and is put together again from several pieces: `"a,b",c` splits into `"a`, `b"` and
// `c`, and gives the two columns `a,b` and `c`.
int ImportDelimitedDataReader::ParseRecord(const std::string& line, bool defaultNames)
{
    m_valueCount = 0;
    if (line.empty())
    {
        ClearValues();
        return 0;
    }
    std::vector<std::string_view>& pieces = m_pieces;
    SplitLine(line, m_delimiter, pieces);
    int column = 0;
    std::size_t i = 0;
    // A field uses up at least one piece, so the limit on pieces also keeps the columns within
    // kMaxColumns.
    while (i < pieces.size() && i < kMaxColumns)
    {
        if (!pieces[i].starts_with('"'))
        {
            AppendField(pieces[i], column, defaultNames);
            ++i;
            continue;
        }
        std::string_view text = pieces[i].substr(1);
        std::size_t j = i;
        // A field that closes within its own piece stays a view of the line; the copying into
        // m_joined is for fields that span several.
        if (!ClosesQuotedField(text) && j + 1 < pieces.size())
        {
            m_joined.assign(text);
            while (!ClosesQuotedField(m_joined) && j + 1 < pieces.size())
            {
                m_joined += ',';
                m_joined += pieces[++j];
            }
            text = m_joined;
        }
        // At this point i still marks the piece with the opening quote, so nothing joined so far
        // is lost.
        if (!ClosesQuotedField(text))
        {
            // A quote that never closes: the pieces stand as they are, the opening quote included.
            for (; i < pieces.size() && i < kMaxColumns; ++i)
                AppendField(pieces[i], column, defaultNames);
            break;
        }
        text.remove_suffix(1);
        AppendField(text, column, defaultNames);
        // Goes on after the last piece that the field took in; j equals i for a field of one
        // piece.
        i = j + 1;
    }
    // Drops values left over from a wider row before.
    m_values.resize(static_cast<std::size_t>(column));
    m_valueCount = static_cast<std::uint32_t>(m_values.size());
    return static_cast<int>(m_valueCount);
}

// Divides the file size by the mean length of the first lines and adds a margin: 1000 bytes with
// lines of 20 and 30 give a mean of 25, so 40 rows, and 50 with the margin. The stream and
// m_nextRow are put back afterwards, so that reading can start as if nothing had happened.
// kUnknownCount means that going back failed.
std::uint32_t ImportDelimitedDataReader::EstimateRecordCount()
{
    if (m_stream == nullptr)
        return 0;
    const long position = Position();
    const std::int32_t nextRow = m_nextRow;
    if (position < 0)
        return 0;
    std::size_t total = 0;
    int lines = 0;
    std::string line;
    while (lines < kLinesForEstimate && ReadLine(line) == 0)
        if (!line.empty())
        {
            total += line.size();
            ++lines;
        }
    std::uint32_t estimate = 0;
    struct _stat64 about = {};
    if (lines > 0 && total / static_cast<std::size_t>(lines) > 0 && _stat64(m_fileName->c_str(), &about) == 0)
    {
        const auto counted = static_cast<std::int32_t>(static_cast<std::size_t>(about.st_size) /
                                                       (total / static_cast<std::size_t>(lines)));
        estimate = static_cast<std::uint32_t>(static_cast<double>(counted) * kEstimateMargin);
    }
    // A short file may have been read to its end here. The flags are cleared and the buffered
    // bytes dropped, or ReadLine would go on with stale data after the seek.
    std::clearerr(m_stream);
    m_bufferAt = m_bufferEnd = 0;
    if (std::fseek(m_stream, position, SEEK_SET) != 0)
        estimate = kUnknownCount;
    m_nextRow = nextRow;
    return estimate;
}

// Overwrites the buffer, so it may be called just when everything in it has been used.
bool ImportDelimitedDataReader::Refill()
{
    m_buffer.resize(kReadChunk);
    m_bufferEnd = std::fread(m_buffer.data(), 1, m_buffer.size(), m_stream);
    m_bufferAt = 0;
    return m_bufferEnd > 0;
}

// The stream is ahead of the reader by the bytes still in the buffer: with ftell at 1000 and 400
// bytes unused, the reader stands at 600.
long ImportDelimitedDataReader::Position() const
{
    const long read = std::ftell(m_stream);
    return read < 0 ? read : read - static_cast<long>(m_bufferEnd - m_bufferAt);
}

void ImportDelimitedDataReader::CloseStream()
{
    m_bufferAt = m_bufferEnd = 0;
    if (m_stream != nullptr)
        std::fclose(m_stream);
    m_stream = nullptr;
}

std::uint16_t ImportDelimitedDataReader::OpenStream(const std::filesystem::path& file)
{
    m_stream = std::fopen(file.c_str(), "rb");
    m_bufferAt = m_bufferEnd = 0;
    if (m_stream == nullptr)
        return errno == ENOENT ? ImportError::kNotFound : ImportError::kCsvNotOpened;
    return 0;
}

// Answers from the stored count if there is one. While a stream is open it does not estimate, as
// opening another would overwrite m_stream.
std::uint32_t ImportDelimitedDataReader::GetRecordCount()
{
    if (m_recordCount != kUnknownCount)
        return m_recordCount;
    if (!m_fileName || m_stream != nullptr)
        return kUnknownCount;
    if (OpenStream(m_fileName->c_str()) != 0)
        return kUnknownCount;
    const std::int32_t nextRow = m_nextRow;
    // Counting starts at the top of the file, so the byte order mark is recognised; the old row is
    // restored below.
    m_nextRow = 0;
    const std::uint32_t estimate = EstimateRecordCount();
    m_nextRow = nextRow;
    // A failed estimate is stored as 0, so it is not tried again on each call.
    m_recordCount = estimate == kUnknownCount ? 0 : estimate;
    CloseStream();
    return m_recordCount;
}

// Copies and locks the file, opens the copy, estimates the count if it is not known yet, and skips
// the header row. After a failure at any step Close undoes the earlier ones, so neither copy nor
// lock stays behind.
Util::Status ImportDelimitedDataReader::Open()
{
    if (m_open)
        Close();
    m_nextRow = 0;
    std::uint16_t error = MakeTempCopy();
    if (error == 0 && TempPath() == nullptr)
        error = ImportError::kNoFile;
    if (error == 0)
        error = OpenStream(*TempPath());
    if (error == 0 && m_recordCount == kUnknownCount)
    {
        m_recordCount = EstimateRecordCount();
        if (m_recordCount == kUnknownCount)
        {
            m_recordCount = 0;
            error = ImportError::kNotOpenedForEstimate;
        }
    }
    if (error == 0)
    {
        m_open = true;
        if (m_hasHeaderRow)
        {
            std::string header;
            const std::uint16_t read = ReadLine(header);
            // An empty file still opens; the first ReadNextRecord then reports its end.
            if (read != 0 && read != ImportError::kEndOfFile)
                error = read;
        }
    }
    if (error != 0)
    {
        Close();
        return GetStatusForError(error);
    }
    return {};
}

// Reads the column names from the data file itself, without copy or lock. An open reader is closed
// first, so Open has to be called again before the records are read.
Util::Status ImportDelimitedDataReader::ReadHeader(std::uint32_t* count)
{
    if (count != nullptr)
        *count = 0;
    m_valueCount = 0;
    if (!m_fileName)
        return GetStatusForError(ImportError::kNoFile);
    if (m_open)
        Close();
    if (!m_hasHeaderRow)
    {
        // Without a header row, names are made for the greatest number of columns, as no line is
        // read to count them.
        SetDefaultColumnNames(static_cast<int>(kMaxColumns));
        if (count != nullptr)
            *count = m_valueCount;
        return {};
    }
    ClearValues();
    std::uint16_t error = OpenStream(m_fileName->c_str());
    const bool opened = error == 0;
    if (opened)
    {
        m_nextRow = 0;
        if (m_recordCount == kUnknownCount)
        {
            m_recordCount = EstimateRecordCount();
            if (m_recordCount == kUnknownCount)
            {
                m_recordCount = 0;
                error = ImportError::kNotOpenedForEstimate;
            }
        }
        std::string line;
        const std::uint16_t read = error == 0 ? ReadLine(line) : error;
        CloseStream();
        // The names are parsed with defaults, so an empty third field becomes "Column C". A blank
        // first line and an empty file both count as an empty header.
        if (read == 0)
            error = ParseRecord(line, true) == 0 ? ImportError::kEmptyHeader : 0;
        else
            error = read == ImportError::kEndOfFile ? ImportError::kEmptyHeader : read;
        // The made names stand in after an error as well, so the caller has columns to show beside
        // the failed status.
        if (m_valueCount == 0)
            SetDefaultColumnNames(static_cast<int>(kMaxColumns));
    }
    if (count != nullptr)
        *count = m_valueCount;
    return GetStatusForError(error);
}

// A blank line is a success with a count of 0; the end of the file comes back as a status like the
// errors do.
Util::Status ImportDelimitedDataReader::ReadNextRecord(std::uint32_t* count)
{
    if (count != nullptr)
        *count = 0;
    m_valueCount = 0;
    if (!m_open)
        return GetStatusForError(ImportError::kReadError);
    const std::uint16_t read = ReadLine(m_line);
    if (read != 0)
    {
        ClearValues();
        return GetStatusForError(read);
    }
    ParseRecord(m_line, false);
    if (count != nullptr)
        *count = m_valueCount;
    return {};
}

void ImportDelimitedDataReader::Close()
{
    m_open = false;
    m_valueCount = 0;
    ClearValues();
    // The stream on the copy is closed before the copy is removed, as Windows would normally
    // refuse to delete the open file.
    CloseStream();
    RemoveTempCopy();
}
