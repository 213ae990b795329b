#pragma once

// One data row as an import record: one value per mapped field, checked and then written into the company file
// through a host business object.

#include "include/host/model/values.h"
#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_error_mgr.h"

#include <cstdint>
#include <memory>
#include <vector>

class ImportDataReader;
class ImportMapping;

/// One field of a row. A row keeps its fields by value, in one block: a heap object for each would cost as much as
/// checking it.
class ImportFieldData
{
public:
    /// Multi-line fields keep CR LF between their lines.
    void NormalizeLineBreaks();
    /// Multi-line fields put each line break as a period, for a log that keeps a record to a line.
    void ReplaceLineBreaks();

    std::uint16_t GetFieldId() const { return m_fieldId; }
    void SetFieldId(std::uint16_t id) { m_fieldId = id; }
    std::uint16_t GetColumn() const { return m_column; }
    void SetColumn(std::uint16_t column) { m_column = column; }
    bool IsMultiLine() const { return m_multiLine; }
    void SetMultiLine(bool multiLine) { m_multiLine = multiLine; }
    const Util::TString<char>& GetValue() const { return m_value; }
    Util::TString<char>& Value() { return m_value; }
    void SetValue(const Util::TString<char>& value)
    {
        m_value = value;
        m_validated = false;
    }
    void SetValue(const Util::TString<char>* value)
    {
        if (value != nullptr)
            m_value = *value;
        m_validated = false;
    }
    const Util::Status& GetStatus() const { return m_status; }
    void SetStatus(const Util::Status& status) { m_status = status; }
    bool IsValidated() const { return m_validated; }
    void SetValidated(bool validated) { m_validated = validated; }

private:
    std::uint16_t m_fieldId = 0;
    Util::TString<char> m_value;
    std::uint16_t m_column = 0;
    Util::Status m_status;
    bool m_validated = false;
    bool m_multiLine = false;
};

class ImportRecord
{
public:
    enum Flags : std::uint8_t
    {
        kIterating = 0x01,
        kExistenceTested = 0x02,
        kExists = 0x04,
        kHasErrors = 0x08,
        kSkipBlankFields = 0x10,
        kOwnsErrors = 0x20,
    };

    virtual ~ImportRecord() = default;
    ImportRecord(const ImportRecord&) = delete;
    ImportRecord& operator=(const ImportRecord&) = delete;

    virtual bool Validate(bool* openingBalanceFailed) = 0;
    virtual Util::Status ValidateField(std::uint16_t fieldId) = 0;
    virtual Util::Status Open() = 0;
    virtual Util::Status Import() = 0;
    virtual Util::Status Save() = 0;
    virtual Util::Status Cancel() = 0;
    virtual bool IsExisted() = 0;
    /// The fields of the type that may hold several lines.
    virtual bool IsMultiLineField(std::uint16_t fieldId) const = 0;
    virtual void GetDefaultValue(std::uint16_t fieldId, Util::TString<char>* value);
    virtual Util::Status Init(ImportDataReader& reader, ImportMapping& mapping, ImportErrorMgr* errors);
    virtual bool ShouldImportField(const ImportFieldData* field) const;
    virtual bool OnFieldError(std::uint16_t fieldId, const Util::Status& status);
    virtual bool ParseYesNo(const Util::TString<char>* text, bool* value);

    static Util::Status CreateImportRecord(ImportDataReader& reader, ImportMapping& mapping, ImportErrorMgr* errors,
                                           std::unique_ptr<ImportRecord>* record);

    /// True when no field taken from the file holds text. Fields mapped to no column only hold defaults.
    bool AreAllFieldsBlank() const;
    void SetDontImportBlankFields(bool dontImport);
    ImportFieldData* FindField(std::uint16_t fieldId);
    ImportFieldData* GetFirstField();
    ImportFieldData* GetNextField();
    ImportFieldData* GetFieldAt(std::size_t index);
    std::size_t GetFieldCount() const { return m_fields.size(); }
    ImportErrorMgr* GetErrorMgr() const { return m_errors; }
    bool HasErrors() const { return (m_flags & kHasErrors) != 0; }
    bool Exists() const { return (m_flags & kExists) != 0; }
    void Reset();
    /// Forgets what the checks found about the row (existence, looked-up elements): a corrected value is looked at
    /// afresh.
    virtual void ForgetFindings();

    static bool ParseDate(const Util::TString<char>& text, DateType32* date);
    static BalType ParseAmount(const Util::TString<char>& text);
    static BalType ParseQuantity(const Util::TString<char>& text);
    static void SplitFullName(const Util::TString<char>& fullName, Util::TString<char>& name,
                              Util::TString<char>& parent);
    static bool GetToken(const char* text, int index, char separator, Util::TString<char>& out, bool keep);

protected:
    ImportRecord() = default;

    void SetHasErrors(bool hasErrors);
    Util::Status ErrorStatus(std::uint16_t id) const;

    std::vector<ImportFieldData> m_fields;
    std::size_t m_position = 0;
    std::uint8_t m_flags = 0;
    ImportErrorMgr* m_errors = nullptr;
    std::unique_ptr<ImportErrorMgr> m_ownedErrors;
};

/// The invalid-argument status of the host.
Util::Status InvalidArgument();
