#pragma once

// The answers that a run needs about one record or about itself: what to do with a row that fails its checks, with
// one that exists already, with one the user lacks a right for, and whether to go on without an error log.

#include "include/host/util/tstring.h"
#include "include/platform/windows/types.h"

#include <cstdint>

enum ImportAction : std::int32_t
{
    kImportRecord = 0,
    kAbortImport = 1,
    kSkipRecord = 2,
    kImportWithoutBlankFields = 3,
};

/// How duplicates are handled: 0 ask, 1 keep existing data, 2 replace ignoring blank fields, 3 replace all.
enum ImportDuplicateHandling : std::int32_t
{
    kDuplicatePrompt = 0,
    kDuplicateKeep = 1,
    kDuplicateReplaceIgnoringBlanks = 2,
    kDuplicateReplaceAll = 3,
};

/// 0 import rows with errors without the failed fields, 1 leave them out.
enum ImportErrorHandling : std::int32_t
{
    kErrorsImport = 0,
    kErrorsSkip = 1,
};

/// The preference keys of the import.
inline constexpr const char* kDuplicateHandlingKey = "IMPORT_DUPLICATES";
inline constexpr const char* kErrorHandlingKey = "IMPORT_ERRORS";

class GetImportSettings
{
public:
    GetImportSettings();
    virtual ~GetImportSettings() = default;

    virtual ImportAction GetErrorLogFailureSetting();
    virtual bool Reload();

    ImportAction GetErrorSetting() const;
    ImportAction GetDuplicateSetting();
    ImportAction GetPermissionsSetting(std::uint16_t importType, bool duplicate, const Util::TString<char>* message);

protected:
    /// Shows the "Duplicate Record Found" form; false when it could not be shown.
    bool AskDuplicateChoice(ImportDuplicateHandling& choice, SHORT& pressed);

    ImportDuplicateHandling m_duplicateHandling = kDuplicatePrompt;
    ImportDuplicateHandling m_duplicateChoice = static_cast<ImportDuplicateHandling>(0x7FFF);
    ImportErrorHandling m_errorHandling = kErrorsSkip;
    bool m_permissionAnswer = false;
    /// The user answered the missing-permission question with "stop".
    bool m_permissionStop = false;
};

/// The template import's fixed answers: replace duplicates with all fields, import rows with errors, go on without
/// a log.
class TemplateImportSettings final : public GetImportSettings
{
public:
    TemplateImportSettings();
    ImportAction GetErrorLogFailureSetting() override { return kImportRecord; }
    bool Reload() override;
};
