#include "src/import/engine/import_settings.h"

#include "include/host/commands/instance.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/messages.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/message_text.h"
#include "src/frame/module_instance.h"

#include <cstring>

namespace
{

constexpr SHORT kDuplicateForm = 2004;
constexpr SHORT kApplyButton = 160;
constexpr SHORT kApplyToAllButton = 161;
constexpr SHORT kErrorLogQuestion = 15094;
constexpr SHORT kPermissionQuestion = 15095;
constexpr SHORT kFixedWords = 1702;
constexpr SHORT kPermissionText = 11;
constexpr SHORT kFirstChoice = 1;

ImportDuplicateHandling ReadDuplicateHandling(const PrefsTag& preferences)
{
    const std::int32_t value = preferences.GetUserNumber(kDuplicateHandlingKey, kDuplicatePrompt);
    return value >= kDuplicatePrompt && value <= kDuplicateReplaceAll ? static_cast<ImportDuplicateHandling>(value)
                                                                      : kDuplicatePrompt;
}

ImportErrorHandling ReadErrorHandling(const PrefsTag& preferences)
{
    return preferences.GetUserNumber(kErrorHandlingKey, kErrorsSkip) == kErrorsImport ? kErrorsImport : kErrorsSkip;
}

ImportAction ActionFor(std::int32_t handling)
{
    switch (handling)
    {
    case kDuplicateReplaceIgnoringBlanks:
        return kImportWithoutBlankFields;
    case kDuplicateReplaceAll:
        return kImportRecord;
    default:
        return kSkipRecord;
    }
}

constexpr SHORT kClickEvent = 13;
constexpr LONGLONG kCloseReportingButton = -3;
constexpr LONG kRadioSize = sizeof(ImportDuplicateHandling);

/// Closes the form on either button, reporting which one was pressed.
LONGLONG DuplicateFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG, LONGLONG)
{
    if (event == kClickEvent && FormWinGetRefCon(window) != nullptr &&
        (objectId == kApplyButton || objectId == kApplyToAllButton))
        return kCloseReportingButton;
    return 0;
}

} // namespace

bool GetImportSettings::AskDuplicateChoice(ImportDuplicateHandling& choice, SHORT& pressed)
{
    // The three radios hold the choice itself; their values are the handling values 1 to 3.
    return FormWinCreate(GetModuleInstance(), kDuplicateForm, &DuplicateFormProc, this, 0, nullptr, 0, 0, this, 1,
                         &pressed, FormBinding::Radio, FormBinding::ByAddress, &choice, kRadioSize, FormBinding::Radio,
                         FormBinding::ByAddress, &choice, kRadioSize, FormBinding::Radio, FormBinding::ByAddress,
                         &choice, kRadioSize) != FALSE;
}

GetImportSettings::GetImportSettings()
{
    Reload();
}

bool GetImportSettings::Reload()
{
    PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences == nullptr)
        return false;
    m_duplicateHandling = ReadDuplicateHandling(*preferences);
    m_errorHandling = ReadErrorHandling(*preferences);
    return true;
}

ImportAction GetImportSettings::GetErrorSetting() const
{
    return m_errorHandling != kErrorsImport ? kSkipRecord : kImportRecord;
}

ImportAction GetImportSettings::GetDuplicateSetting()
{
    if (m_duplicateHandling != kDuplicatePrompt)
        return ActionFor(m_duplicateHandling);
    m_duplicateChoice = kDuplicateKeep;
    SHORT pressed = kApplyButton;
    if (!AskDuplicateChoice(m_duplicateChoice, pressed))
        return kSkipRecord;
    if (pressed == kApplyToAllButton)
        m_duplicateHandling = m_duplicateChoice;
    return ActionFor(m_duplicateChoice);
}

ImportAction GetImportSettings::GetPermissionsSetting(std::uint16_t, bool, const Util::TString<char>* message)
{
    if (m_permissionStop)
        return kAbortImport;
    ActMsgText texts = {};
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kFixedWords, kPermissionText);
    Util::TString<char> filled;
    filled.ReplaceParams(text, message != nullptr ? message->c_str() : "");
    std::strncpy(texts.text2, filled.c_str(), sizeof texts.text2 - 1);
    // Each refusal is asked about, and each answer counts: a "stop" ends the run even after the user went on at an
    // earlier record, and it is not asked again.
    m_permissionAnswer = LHActionMessageO(0, Util::SourceContext(), GetLHWinInstance(), kPermissionQuestion, &texts,
                                          false) == kFirstChoice;
    if (!m_permissionAnswer)
        m_permissionStop = true;
    return m_permissionAnswer ? kImportRecord : kAbortImport;
}

ImportAction GetImportSettings::GetErrorLogFailureSetting()
{
    return LHActionMessageO(0, Util::SourceContext(), GetLHWinInstance(), kErrorLogQuestion, nullptr, false) ==
                   kFirstChoice
               ? kSkipRecord
               : kAbortImport;
}

TemplateImportSettings::TemplateImportSettings()
{
    TemplateImportSettings::Reload();
}

bool TemplateImportSettings::Reload()
{
    m_duplicateHandling = kDuplicateReplaceAll;
    m_errorHandling = kErrorsImport;
    m_permissionAnswer = false;
    m_permissionStop = false;
    return true;
}
