#pragma once

// The Write Letters wizard: collection letters to customers with overdue invoices, letters to the names of a list,
// the letter for an open invoice or estimate, and the management of letter templates. Its panes are the module's
// forms; the host's wizard shows them and asks this object at every step.

#include "include/host/forms/wizard.h"
#include "include/host/model/values.h"
#include "src/letters/data/collection_gathering.h"
#include "src/letters/data/source_names.h"
#include "src/letters/folders/template_manager.h"
#include "src/letters/wizard/name_tab_list.h"
#include "src/letters/wizard/wizard_data.h"

#include <array>
#include <memory>
#include <optional>

class CName;
class CTransaction;

class CWizWriteLetter final : public CWizardIF
{
public:
    CWizWriteLetter();
    ~CWizWriteLetter() override;

    /// Keeps the form, makes a fresh data block, empties both lists and reads who signs.
    bool SetupWizardData(std::int16_t form);
    /// The letter for an open invoice or estimate: the checks, the one recipient and its record, then the wizard.
    void InitWizardData(CTransaction* transaction, std::int16_t kind, std::int16_t message);

    CWLWizardData& Data() { return *m_data; }
    void SetCaller(CName* caller) { m_caller = caller; }
    FormMgrTag* CurrentFormMgr() const { return m_manager; }

    // What the host's wizard asks.
    void OnButtonClick(FormMgrTag* manager, SHORT pane, SHORT object) override;
    void OnPaneInit(FormMgrTag* manager, SHORT pane) override;
    BYTE OnNext(SHORT pane, SHORT* next) override;
    void GetPrevPane(SHORT pane, SHORT* previous) override;
    bool OnUseNewTemplate(SHORT pane) override;
    void OnControlChanged(FormMgrTag* manager, SHORT object) override;
    void ClearPrevPane(SHORT pane, SHORT* previous) override;
    bool ForwardListEvent(FormMgrTag* manager, SHORT object, void* event) override;
    bool FilterListEvent(FormMgrTag* manager, SHORT object, void* event) override;
    void OnFirstTimeSetup() override;
    LONG OnObjMessage(FormMgrTag* manager, SHORT message, SHORT object, LONGLONG data) override;
    bool GetExtraButtonText(SHORT pane, Util::TString<char>* text, LONG* width) override;

    BYTE CreateLetters();
    /// The index after the next marked entry from `start` on, or -1; its record and collection record.
    std::int32_t GetNextMarkedName(std::int32_t start, std::int32_t& record, CWLCustCollectInfo*& collection);
    void LoadNamesForKind();
    void ShowSelectedName(CWLNameTabList& list);
    void CollectionLetterFilter();
    void SetPaneDefaults(std::int16_t pane, bool force);

    // The per-kind preferences.
    std::int16_t LoadTemplateRowPref() const;
    std::int16_t LoadNameStatusPref() const;
    std::int16_t LoadLetterPerPref() const;
    void SaveTemplateRowPref(std::int16_t row) const;
    void SaveNameStatusPref() const;
    void SaveLetterPerPref() const;

private:
    CWLNameTabList& CurrentList() { return m_collection ? m_collectionList : m_nameList; }
    LHLetterTypes KindType() const;
    bool LoadTemplates();
    bool NextStep(std::int16_t pane, SHORT* next, bool& done);
    bool NextOnChooseTemplate(bool& done);
    bool NextOnNames();
    bool NextOnViewOrEdit(SHORT* next);
    bool NextOnNewTemplate(SHORT* next);
    bool NextOnConvert(SHORT* next);
    bool PrintEnvelopes();
    void InitPane(FormMgrTag* manager, std::int16_t pane);
    void InitNamesPane(FormMgrTag* manager);
    void InitOverduePane(FormMgrTag* manager);
    void InitTemplatePane(FormMgrTag* manager);
    void InitNewTemplatePane(FormMgrTag* manager, std::int16_t pane);
    void TemplateButton(FormMgrTag* manager, SHORT object);
    void MarkButton(FormMgrTag* manager, SHORT object);
    std::string TemplatePathOfRow(std::int32_t row) const;
    bool IsTemplateRow(std::int32_t row) const;
    void ResetGathering();

    std::unique_ptr<CWLWizardData> m_data;
    CName* m_caller = nullptr;
    CWLTemplateManager m_templates;
    CWLNameTabList m_collectionList;
    CWLNameTabList m_nameList;
    std::optional<SourceNames> m_names;
    std::unique_ptr<CollectionGathering> m_gathering;
    bool m_collection = false;
    std::array<bool, WizardPane::Count> m_shown{};
    DateType32 m_date;
    FormMgrTag* m_manager = nullptr;
    std::int16_t m_form = 0;
};

/// Runs the host's wizard for a form with the bindings of its panes; answers the pressed button.
SHORT RunWriteLettersWizard(CWizWriteLetter& wizard, std::int16_t form);
/// Who signs the letters: module-wide, bound to the signature pane's edits.
Util::TString<char>& SignatureNameBuffer();
Util::TString<char>& SignatureTitleBuffer();
