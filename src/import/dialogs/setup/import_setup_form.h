#pragma once

// The advanced import dialog, window 2000 "Import a file": the "Set up Import" and "Preferences" tabs over one
// import manager, Preview and Import. It lives for one call of RunImportSetupForm.

#include "include/host/forms/forms.h"
#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_manager.h"

#include <cstdint>
#include <memory>

class ImportSetupSubForm;
class ImportPreferencesSubForm;

class ImportSetupForm
{
public:
    static constexpr SHORT kFormId = 2000;
    static constexpr SHORT kSubTab = 100;
    static constexpr SHORT kSetupTab = 101;
    static constexpr SHORT kPreferencesTab = 102;
    static constexpr SHORT kPreviewButton = 103;
    static constexpr SHORT kImportButton = 104;
    static constexpr SHORT kMappingList = 114;

    /// The base of the two tabs: a form of its own on the dialog's sub-tab control.
    class ImportSubForm
    {
    public:
        ImportSubForm(ImportSetupForm* parent, std::uint16_t formId, ImportManager* manager)
            : m_formId(formId), m_parent(parent), m_manager(manager)
        {
        }
        virtual ~ImportSubForm() = default;
        ImportSubForm(const ImportSubForm&) = delete;
        ImportSubForm& operator=(const ImportSubForm&) = delete;

        /// Once before the dialog window is made.
        virtual void Init() {}
        /// On the current tab when another is chosen.
        virtual void OnTabSwitch() {}
        /// Once after the dialog window has closed.
        virtual void Term() {}
        virtual SubFormProc GetFormProc() = 0;
        virtual bool GetHelpTopic(Util::TString<char>* topic);
        virtual bool SavePreferences() { return true; }
        virtual void LoadPreferences() {}
        virtual bool ValidateForPreviewOrImport(ImportFileType) { return true; }
        virtual bool BindObjects(SubFormTag* subForm) = 0;
        /// Answers 0 when the objects are bound, 1 when they are not.
        virtual LONGLONG OnCreate(FormMgrTag* manager, SubFormTag* subForm);
        virtual SHORT OnObjClick(SHORT) { return 0; }

        FormMgrTag* GetFormMgr() const { return m_formMgr; }

    protected:
        std::uint16_t m_formId;
        ImportSetupForm* m_parent;
        FormMgrTag* m_formMgr = nullptr;
        ImportManager* m_manager;
    };

    explicit ImportSetupForm(std::uint16_t importType);
    virtual ~ImportSetupForm();
    ImportSetupForm(const ImportSetupForm&) = delete;
    ImportSetupForm& operator=(const ImportSetupForm&) = delete;

    virtual FormWinTag* GetFormWindow() const { return m_window; }
    virtual bool GetHelpTopic(Util::TString<char>* topic);
    virtual bool OnSubTabSelect(SubTabTag* subTab, SHORT tabId, LONGLONG* out);
    virtual LONGLONG OnSubTabQuery() { return 0; }
    virtual void OnSubTabNotify() {}

    void SetFormWindow(FormWinTag* window) { m_window = window; }
    SHORT OnObjClick(SHORT objectId);
    void DoImport();
    void ShowImportStatusMessage(const Util::Status& status);
    /// False when the user declines to use a mapping that was made for another data file.
    bool CheckMappingDataFile(std::int32_t mappingId, bool update);

    ImportSetupSubForm& SetupSubForm() const { return *m_setup; }
    ImportPreferencesSubForm& PreferencesSubForm() const { return *m_preferences; }
    ImportManager& Manager() const { return *m_manager; }

private:
    std::unique_ptr<ImportManager> m_manager;
    std::unique_ptr<ImportSetupSubForm> m_setup;
    std::unique_ptr<ImportPreferencesSubForm> m_preferences;
    ImportSubForm* m_current = nullptr;
    FormWinTag* m_window = nullptr;
};

/// Shows the advanced import dialog for an import type: the dialog's result, or E_FAIL when the user may not import
/// or another user holds the import's lock.
LONG RunImportSetupForm(std::uint16_t importType);

LONGLONG ImportSetupFormProc(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                             LONGLONG value2);
LONGLONG ImportSetupSubTabProc(SubTabTag* subTab, SHORT event, SHORT tabId, LONGLONG* out);
/// The tab object that owns a sub-form's manager; null when its tab is not one of the dialog's.
ImportSetupForm::ImportSubForm* GetActiveImportSubForm(FormMgrTag* manager);
