#pragma once

// The "Set up Import" tab, form 2001: the file, the worksheet of a workbook, whether the first row holds headings,
// and the mapping. Each choice goes to the import manager at once; a change while a preview exists asks first and
// discards it. The mapping list's " < Add New >" and " < Edit >" open the mapping editor.

#include "include/host/forms/advisor_site.h"
#include "include/host/forms/app_messages.h"
#include "include/host/forms/fobinder.h"
#include "src/import/dialogs/setup/import_setup_form.h"

#include <memory>

class UpdateMappingPicklist;

class ImportSetupSubForm final : public ImportSetupForm::ImportSubForm
{
public:
    static constexpr SHORT kFormId = 2001;
    static constexpr SHORT kFileField = 110;
    static constexpr SHORT kBrowseButton = 111;
    static constexpr SHORT kSheetList = 112;
    static constexpr SHORT kHeaderBox = 113;
    static constexpr SHORT kMappingList = 114;
    static constexpr SHORT kMappingsButton = 115;
    static constexpr SHORT kMappingListResource = 116;
    static constexpr std::int32_t kAddNewMapping = 998;
    static constexpr std::int32_t kEditMapping = 999;
    static constexpr std::uint16_t kMappingLimit = 100;

    ImportSetupSubForm(ImportSetupForm* parent, std::uint16_t formId, ImportManager* manager, std::uint16_t importType);
    ~ImportSetupSubForm() override;

    void Init() override;
    void Term() override;
    SubFormProc GetFormProc() override;
    bool GetHelpTopic(Util::TString<char>* topic) override;
    bool SavePreferences() override;
    void LoadPreferences() override;
    bool ValidateForPreviewOrImport(ImportFileType fileType) override;
    bool BindObjects(SubFormTag* subForm) override;
    SHORT OnObjClick(SHORT objectId) override;

    void OnFileChanged();
    void OnMappingChanged();
    bool ConfirmChange(SHORT objectId);
    void OnObjNotify(SHORT) {}
    void ShowFieldError(SHORT objectId, LONG code);
    bool IsBrowseFromFileField(SHORT objectId);
    void OnFirstShow();

    PickListTag* GetSheetPickList(const Util::TString<char>* fileName);
    PickListTag* GetMappingPickList();
    void UpdateSheetPickList(bool quiet);
    void SelectSheetByName(const Util::TString<char>& sheet);
    void Browse();
    Util::Status OpenMappingEditor(std::int32_t mode);

    LONG ValidateFileName(const Util::TString<char>& fileName);
    LONG SetFileName(const Util::TString<char>& fileName, CBFunctor0 originator);
    const Util::TString<char>& GetFileName() { return m_fileName; }
    LONG SetSheetIndex(const SHORT& index, CBFunctor0 originator);
    const SHORT& GetSheetIndex() { return m_sheetIndex; }
    LONG SetHeaderRows(const bool& headerRows, CBFunctor0 originator);
    const bool& GetHeaderRows() { return m_headerRows; }
    LONG SetMapping(const LONG& mapping, CBFunctor0 originator);
    LONG ValidateMapping(const LONG&) { return 0; }
    const LONG& GetMapping() { return m_mapping; }

    /// The editor has closed: the list is made again and, unless the editor was cancelled, shows its mapping.
    void MappingEditorClosed(SHORT formResult, std::uint32_t mappingId);

private:
    friend class UpdateMappingPicklist;

    /// Puts the mapping back to none, through the same confirmation as any change.
    void ResetMapping();
    bool MappingExists(std::int32_t mapping) const;
    void StoreMapping(LONG mapping);

    Util::TString<char> m_fileName;
    CSimpleAdvisorSite m_fileSite;
    SHORT m_sheetIndex = 0;
    PickListTag* m_sheetList = nullptr;
    bool m_sheetListGiven = false;
    bool m_headerRows = false;
    bool m_firstShowPending = true;
    LONG m_mapping = 0;
    CSimpleAdvisorSite m_mappingSite;
    CBFunctor0 m_fileWatcher;
    CBFunctor0 m_mappingWatcher;
    bool m_watching = false;
    std::uint16_t m_importType;
    UpdateMappingPicklist* m_pendingPicklist = nullptr;

    std::unique_ptr<FOBinder<Util::TString<char>>> m_fileBinder;
    std::unique_ptr<FOBinder<SHORT>> m_sheetBinder;
    std::unique_ptr<FOBinder<bool>> m_headerBinder;
    std::unique_ptr<FOBinder<LONG>> m_mappingBinder;
};

/// Shows the editor's outcome in the mapping list once the editor's window has gone.
class UpdateMappingPicklist final : public AppMsg
{
public:
    UpdateMappingPicklist(ImportSetupSubForm* subForm, SHORT formResult, std::uint32_t mappingId)
        : m_subForm(subForm), m_formResult(formResult), m_mappingId(mappingId)
    {
    }
    void Run() override;

private:
    ImportSetupSubForm* m_subForm;
    SHORT m_formResult;
    std::uint32_t m_mappingId;
};

LONGLONG ImportSetupSubFormProc(FormMgrTag* manager, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                                LONGLONG value2);
