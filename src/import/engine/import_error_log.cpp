/*
 * Builds the log in a temporary file and moves it to its final place only at the end.
 * InitializeErrorLog must come first: it creates the file, works out which mapped fields get a
 * column and writes the header row. WriteRecordError then adds a row per call, laid out by those
 * same columns, and both write through WriteLine. FinishErrorLog moves the file to its target,
 * while Discard, which the destructor also calls, closes and deletes it.
 */
#include "src/import/engine/import_error_log.h"

#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/messages.h"
#include "include/platform/windows/crt.h"
#include "src/frame/module_instance.h"
#include "src/import/engine/import_mapping.h"
#include "src/import/engine/import_record.h"
#include "src/import/engine/import_types.h"
#include "src/import/engine/private_file.h"

#include <cerrno>

namespace
{

constexpr const char* kTempPrefix = "LHImportLog";
constexpr const char* kSaveTitle = "Save Import Error Log As";
constexpr const char kSaveFilter[] = "Comma Separated Value (*.csv)\0*.csv\0";
constexpr const char* kSaveExtension = "csv";
constexpr const char* kHelpTopic = "HAP_NO_HAP_ID";
constexpr SHORT kImportErrors = 1704;
constexpr SHORT kCannotReplace = 38;
constexpr std::size_t kVisibleCardDigits = 4;
constexpr std::uint16_t kCustomerCardNumber = 36;

// Lets a value stand between quotes in the log: 5" pipe becomes 5"" pipe.
std::string Doubled(std::string_view text)
{
    std::string doubled;
    doubled.reserve(text.size());
    for (char c : text)
    {
        doubled += c;
        if (c == '"')
            doubled += '"';
    }
    return doubled;
}

/// A line break outside a multi-line field would start a new record of the log: it goes as a blank.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

/// All but the last four digits of a card number are masked.
std::string MaskedCardNumber(std::string_view number)
{
    std::size_t digits = 0;
    for (char c : number)
        digits += c >= '0' && c <= '9' ? 1 : 0;
    std::string masked(number);
    std::size_t seen = 0;
    // Only digits are counted, so blanks and dashes keep their place. "4111 1111 1111 1234" has 16
    // digits: the 12th is masked because 12 + 4 <= 16, the 13th is not, and "xxxx xxxx xxxx 1234"
    // remains.
    for (char& c : masked)
        if (c >= '0' && c <= '9' && ++seen + kVisibleCardDigits <= digits)
            c = 'x';
    return masked;
}

void TrimEnd(std::string& text, std::string_view characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

} // namespace

ImportErrorLog::~ImportErrorLog()
{
    Discard();
}

void ImportErrorLog::CloseFile()
{
    if (m_file >= 0)
        _close(m_file);
    m_file = -1;
}

bool ImportErrorLog::InitializeErrorLog(ImportMapping* mapping, char separator)
{
    // An earlier log is dropped first, even when the mapping is null and the call then fails.
    Discard();
    if (mapping == nullptr)
        return false;
    m_mapping = mapping;
    // Holds the closing quote of one value and the opening quote of the next. A row is therefore
    // one quote, the values joined by this, and a last quote: "Name","Error","Import Status".
    m_separator = std::string("\"") + separator + "\"";
    std::string path;
    m_file = CreatePrivateFile(kTempPrefix, ".tmp", path);
    if (m_file < 0)
        return false;
    m_tempPath = path;
    std::unique_ptr<ImportType> type;
    if (ImportType::CreateImportType(mapping->GetImportType(), &type).Failed())
        return false;
    m_columnNames.clear();
    m_logged.clear();
    std::string header = "\"";
    for (std::size_t i = 0; i < mapping->LoadedFieldCount(); ++i)
    {
        const ImportField* field =
            type->GetFieldById(mapping->GetMappingFldAt(static_cast<std::uint16_t>(i))->GetFieldId());
        // m_logged gets an entry for each mapped position, m_columnNames only for known fields. If
        // the second of three fields is unknown, they hold {true, false, true} and two names,
        // which is why WriteRecordError counts position and column separately.
        m_logged.push_back(field != nullptr);
        if (field == nullptr)
            continue;
        m_columnNames.push_back(field->GetName());
        header += Doubled(field->GetName().c_str()) + m_separator;
    }
    header += "Error" + m_separator + "Import Status\"";
    Util::TString<char> line(header.c_str());
    return WriteLine(&line);
}

// The line end is appended to the caller's own string. A partial write counts as a failure.
bool ImportErrorLog::WriteLine(Util::TString<char>* line)
{
    if (line == nullptr || m_file < 0)
        return false;
    *line += "\r\n";
    const std::size_t length = line->GetLength();
    return _write(m_file, line->c_str(), static_cast<unsigned int>(length)) == static_cast<int>(length);
}

bool ImportErrorLog::WriteRecordError(ImportRecord* record, bool partiallyImported,
                                      const Util::TString<char>* extraText)
{
    if (record == nullptr)
        return false;
    std::string line = "\"";
    std::string errors;
    std::size_t column = 0;
    std::size_t position = 0;
    for (ImportFieldData* field = record->GetFirstField(); field != nullptr; field = record->GetNextField(), ++position)
    {
        // A field the type doesn't know has no header: writing its value would shift every later column.
        if (position < m_logged.size() && !m_logged[position])
            continue;
        field->ReplaceLineBreaks();
        std::string value = OneLine(field->GetValue().c_str());
        if (m_mapping != nullptr && m_mapping->GetImportType() == ImportTypes::kCustomer &&
            field->GetFieldId() == kCustomerCardNumber)
            value = MaskedCardNumber(value);
        line += Doubled(value) + m_separator;
        if (record->HasErrors() && field->GetStatus().Failed())
        {
            if (column < m_columnNames.size())
                errors += m_columnNames[column].c_str();
            errors += ": " + field->GetStatus().Text() + " | ";
        }
        ++column;
    }
    std::string message = record->HasErrors() ? errors : std::string();
    if (extraText != nullptr)
        message += extraText->c_str();
    // Each failed field adds "name: text | ", so "Phone: Too long | " has to lose its last blank,
    // then the bar, then the blank before the bar.
    TrimEnd(message, " \t\r\n");
    TrimEnd(message, "|");
    TrimEnd(message, " \t\r\n");
    line +=
        Doubled(OneLine(message)) + m_separator + (partiallyImported ? "Partially Imported" : "Not Imported") + "\"";
    Util::TString<char> text(line.c_str());
    return WriteLine(&text);
}

bool ImportErrorLog::FinishErrorLog(const char* path)
{
    // The handle has to go before the rename, since Windows normally refuses to move a file that
    // is still open.
    CloseFile();
    if (!m_tempPath)
        return false;
    std::filesystem::path target;
    if (path != nullptr)
        target = path;
    else
    {
        for (;;)
        {
            GlueFSSpecTag chosen = {};
            if (!DoFileSaveDlg(GetModuleInstance(), nullptr, kSaveTitle, kSaveFilter, kSaveExtension, &chosen,
                               kFileDialogConfirmReplace, kHelpTopic))
            {
                // Cancelling is the user's choice rather than a failure, hence true.
                Discard();
                return true;
            }
            std::error_code refused;
            std::filesystem::remove(chosen.path, refused);
            // Removing a file that doesn't exist is no error, so a new name passes; a target that
            // may not be replaced brings the dialog back.
            if (refused == std::errc::permission_denied)
            {
                WarnMsgO(0, Util::SourceContext(), GetModuleInstance(), kImportErrors, kCannotReplace, false);
                continue;
            }
            target = chosen.path;
            break;
        }
    }
    std::error_code failed;
    std::filesystem::rename(*m_tempPath, target, failed);
    if (failed)
    {
        // Across file systems a rename can't work: copy, then drop the temporary file.
        failed.clear();
        std::filesystem::copy_file(*m_tempPath, target, std::filesystem::copy_options::overwrite_existing, failed);
    }
    // After a rename nothing is left at the old path and this removes nothing; after a copy it
    // deletes the temporary file.
    Discard();
    return !failed;
}

void ImportErrorLog::Discard()
{
    CloseFile();
    if (m_tempPath)
    {
        std::error_code ignored; // a log that is gone already needs no removing
        std::filesystem::remove(*m_tempPath, ignored);
    }
    m_tempPath.reset();
    m_mapping = nullptr;
}
