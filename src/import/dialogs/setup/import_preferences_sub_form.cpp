/*
 * Holds the duplicate and error choices in two members that six radio buttons edit through
 * binders. LoadPreferences fills the members from the stored numbers, and only SavePreferences
 * writes them back, so a click alone changes no stored preference. The form procedure finds the
 * active tab's object through the form manager and hands it creation and clicks; creation ends in
 * BindObjects.
 */
#include "src/import/dialogs/setup/import_preferences_sub_form.h"

#include "include/host/settings/preferences.h"
#include "src/frame/module_instance.h"

namespace
{

constexpr const char* kHelpTopic = "HAP_BROKEN_LINK";

// The stored number is checked before the cast, so a value outside the enumeration can't get into
// the member. The test relies on kDuplicatePrompt being the lowest choice and kDuplicateReplaceAll
// the highest; a choice added beyond them would be read back as kDuplicatePrompt.
ImportDuplicateHandling StoredDuplicateHandling(const PrefsTag& preferences)
{
    const std::int32_t value = preferences.GetUserNumber(kDuplicateHandlingKey, kDuplicatePrompt);
    return value >= kDuplicatePrompt && value <= kDuplicateReplaceAll ? static_cast<ImportDuplicateHandling>(value)
                                                                      : kDuplicatePrompt;
}

ImportErrorHandling StoredErrorHandling(const PrefsTag& preferences)
{
    // Only the exact value of kErrorsImport selects it; any other number is read as kErrorsSkip.
    return preferences.GetUserNumber(kErrorHandlingKey, kErrorsSkip) == kErrorsImport ? kErrorsImport : kErrorsSkip;
}

} // namespace

ImportPreferencesSubForm::ImportPreferencesSubForm(ImportSetupForm* parent, std::uint16_t formId,
                                                   ImportManager* manager)
    : ImportSubForm(parent, formId, manager)
{
    // Loading here gives both choices their stored values before the tab is ever opened, so saving
    // without a visit to the tab writes back what was read.
    LoadPreferences();
}

SubFormProc ImportPreferencesSubForm::GetFormProc()
{
    return &ImportPreferencesSubFormProc;
}

bool ImportPreferencesSubForm::GetHelpTopic(Util::TString<char>* topic)
{
    *topic = kHelpTopic;
    return true;
}

bool ImportPreferencesSubForm::SavePreferences()
{
    PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences == nullptr)
        return false;
    preferences->SetUserNumber(kDuplicateHandlingKey, m_duplicateHandling);
    preferences->SetUserNumber(kErrorHandlingKey, m_errorHandling);
    return true;
}

// Without a preference handle the members keep what they have: the defaults during construction,
// the current choices later on.
void ImportPreferencesSubForm::LoadPreferences()
{
    if (const PrefsTag* preferences = PrefGetPrefHandle())
    {
        m_duplicateHandling = StoredDuplicateHandling(*preferences);
        m_errorHandling = StoredErrorHandling(*preferences);
    }
}

LONG ImportPreferencesSubForm::SetDuplicateHandling(const ImportDuplicateHandling& value, CBFunctor0)
{
    m_duplicateHandling = value;
    return 0;
}

LONG ImportPreferencesSubForm::SetErrorHandling(const ImportErrorHandling& value, CBFunctor0)
{
    m_errorHandling = value;
    return 0;
}

bool ImportPreferencesSubForm::BindObjects(SubFormTag* subForm)
{
    // Each radio button gets its own binder, but the binders of a group share one getter and
    // setter, and so one member. The arrays own the binders, because the form receives plain
    // pointers to them.
    for (auto& binder : m_duplicateBinders)
        binder = std::make_unique<DuplicateBinder>(
            MakeFunctor<DuplicateBinder::Setter>(*this, &ImportPreferencesSubForm::SetDuplicateHandling),
            MakeFunctor<DuplicateBinder::Getter>(*this, &ImportPreferencesSubForm::GetDuplicateHandling));
    for (auto& binder : m_errorBinders)
        binder = std::make_unique<ErrorBinder>(
            MakeFunctor<ErrorBinder::Setter>(*this, &ImportPreferencesSubForm::SetErrorHandling),
            MakeFunctor<ErrorBinder::Getter>(*this, &ImportPreferencesSubForm::GetErrorHandling));
    constexpr LONG radio = FormBinding::Radio;
    constexpr LONG binder = FormBinding::ByBinder;
    constexpr LONG end = FormBinding::End;
    // Each button is described by a run of radio, binder, pointer and end, the duplicate choices
    // first and then the error choices. The second end after the last button closes the whole
    // list.
    return SubFormSetOffsets(subForm, GetModuleInstance(), kFormId, 0, radio, binder,
                             static_cast<FOBinderVoidStar*>(m_duplicateBinders[0].get()), end, radio, binder,
                             static_cast<FOBinderVoidStar*>(m_duplicateBinders[1].get()), end, radio, binder,
                             static_cast<FOBinderVoidStar*>(m_duplicateBinders[2].get()), end, radio, binder,
                             static_cast<FOBinderVoidStar*>(m_duplicateBinders[3].get()), end, radio, binder,
                             static_cast<FOBinderVoidStar*>(m_errorBinders[0].get()), end, radio, binder,
                             static_cast<FOBinderVoidStar*>(m_errorBinders[1].get()), end, end) != FALSE;
}

LONGLONG ImportPreferencesSubFormProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1,
                                      LONGLONG)
{
    ImportSetupForm::ImportSubForm* subForm = GetActiveImportSubForm(manager);
    if (subForm == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Clicked:
        return static_cast<LONGLONG>(static_cast<std::uint16_t>(subForm->OnObjClick(objectId)));
    case FormEvent::SubFormMade:
        // For this event value1 carries the new sub-form. OnCreate remembers the form manager and
        // binds the buttons.
        return subForm->OnCreate(manager, reinterpret_cast<SubFormTag*>(value1));
    default:
        return 0;
    }
}
