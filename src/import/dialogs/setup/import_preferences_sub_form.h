#pragma once

// The "Preferences" tab, form 2002: what an import does with records that exist already and with rows whose
// fields fail their checks. A working copy of the user's preferences, written back when Preview or Import is
// clicked and read again after the preview's OK.

#include "include/host/forms/fobinder.h"
#include "src/import/dialogs/setup/import_setup_form.h"
#include "src/import/engine/import_settings.h"

#include <array>
#include <memory>

class ImportPreferencesSubForm final : public ImportSetupForm::ImportSubForm
{
public:
    static constexpr SHORT kFormId = 2002;

    ImportPreferencesSubForm(ImportSetupForm* parent, std::uint16_t formId, ImportManager* manager);

    SubFormProc GetFormProc() override;
    bool GetHelpTopic(Util::TString<char>* topic) override;
    bool SavePreferences() override;
    void LoadPreferences() override;
    bool BindObjects(SubFormTag* subForm) override;

    ImportDuplicateHandling GetDuplicateHandlingChoice() const { return m_duplicateHandling; }
    ImportErrorHandling GetErrorHandlingChoice() const { return m_errorHandling; }

private:
    using DuplicateBinder = FOBinder<ImportDuplicateHandling>;
    using ErrorBinder = FOBinder<ImportErrorHandling>;

    LONG SetDuplicateHandling(const ImportDuplicateHandling& value, CBFunctor0);
    const ImportDuplicateHandling& GetDuplicateHandling() { return m_duplicateHandling; }
    LONG SetErrorHandling(const ImportErrorHandling& value, CBFunctor0);
    const ImportErrorHandling& GetErrorHandling() { return m_errorHandling; }

    ImportDuplicateHandling m_duplicateHandling = kDuplicatePrompt;
    ImportErrorHandling m_errorHandling = kErrorsSkip;
    std::array<std::unique_ptr<DuplicateBinder>, 4> m_duplicateBinders;
    std::array<std::unique_ptr<ErrorBinder>, 2> m_errorBinders;
};

LONGLONG ImportPreferencesSubFormProc(FormMgrTag* manager, SHORT event, FormObjTag* object, SHORT objectId,
                                      LONGLONG value1, LONGLONG value2);
