#include "src/import/dialogs/setup/import_setup_sub_form.h"

#include "include/host/commands/instance.h"
#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/messages.h"
#include "include/host/forms/pick_lists.h"
#include "include/host/util/message_text.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/dialog_links.h"
#include "src/import/dialogs/setup/import_dialog_preferences.h"
#include "src/import/engine/import_error_mgr.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr const char* kHelpTopic = "HAP_BROKEN_LINK";
constexpr SHORT kImportErrors = 1704;
constexpr SHORT kNoExtension = 17;
constexpr SHORT kNoFileForMapping = 33;
constexpr SHORT kNoSheetForMapping = 34;
constexpr SHORT kNoMappings = 35;
constexpr SHORT kTooManyMappings = 36;
constexpr SHORT kNoSheetList = 37;
constexpr std::uint16_t kNoMappingChosen = 49;
constexpr SHORT kDiscardPreview = 15096;
constexpr SHORT kNoHeadings = 15100;
constexpr SHORT kFirstChoice = 1;
constexpr SHORT kEditorClosed = 52;
constexpr const char* kSelectSheet = "Select a sheet";
/// Set and validate callbacks fail with this plus an import error id; the form shows the id's text.
constexpr LONG kFieldFailure = static_cast<LONG>(0x80040000);
constexpr unsigned kFieldFailureFacility = 4;
constexpr std::size_t kMessageSize = 512;
constexpr std::size_t kPathSize = 260;
constexpr SHORT kFocus = 1;
constexpr SHORT kSelectAll = 2;

LONG FieldFailure(std::int32_t id)
{
    return kFieldFailure + id;
}

std::string SheetItemText(PickListTag* list, LONG index)
{
    char text[kPathSize] = {};
    return list != nullptr && PickListGetNthItemText(list, index, text, sizeof text) ? text : std::string();
}

} // namespace

ImportSetupSubForm::ImportSetupSubForm(ImportSetupForm* parent, std::uint16_t formId, ImportManager* manager,
                                       std::uint16_t importType)
    : ImportSubForm(parent, formId, manager), m_importType(importType)
{
}

ImportSetupSubForm::~ImportSetupSubForm()
{
    Term();
    // A list that never reached a window is still ours.
    if (m_sheetList != nullptr && !m_sheetListGiven)
        PickListDelete(m_sheetList);
}

void ImportSetupSubForm::Init()
{
    m_fileWatcher = MakeFunctor<CBFunctor0>(*this, &ImportSetupSubForm::OnFileChanged);
    m_mappingWatcher = MakeFunctor<CBFunctor0>(*this, &ImportSetupSubForm::OnMappingChanged);
    m_fileSite.Advise(m_fileWatcher);
    m_mappingSite.Advise(m_mappingWatcher);
    m_watching = true;
    LoadPreferences();
}

void ImportSetupSubForm::Term()
{
    // The editor's outcome must not reach a tab that is gone.
    if (m_pendingPicklist != nullptr)
    {
        m_pendingPicklist->Cancel();
        delete m_pendingPicklist;
        m_pendingPicklist = nullptr;
    }
    if (!m_watching)
        return;
    m_fileSite.Unadvise(m_fileWatcher);
    m_mappingSite.Unadvise(m_mappingWatcher);
    m_watching = false;
}

SubFormProc ImportSetupSubForm::GetFormProc()
{
    return &ImportSetupSubFormProc;
}

bool ImportSetupSubForm::GetHelpTopic(Util::TString<char>* topic)
{
    *topic = kHelpTopic;
    return true;
}

SHORT ImportSetupSubForm::OnObjClick(SHORT objectId)
{
    if (objectId == kBrowseButton)
        Browse();
    else if (objectId == kMappingsButton && ConfirmChange(kMappingsButton))
        OpenMappingEditor(kEditMapping);
    return 0;
}

bool ImportSetupSubForm::ConfirmChange(SHORT objectId)
{
    if (!m_manager->IsPreviewGenerated())
        return true;
    if (FormMgrActionMsg(GetLHWinInstance(), m_formMgr, objectId, kDiscardPreview, "HAP_NO_HAP_ID") != kFirstChoice)
        return false;
    m_manager->ResetPreview();
    return true;
}

void ImportSetupSubForm::ShowFieldError(SHORT objectId, LONG code)
{
    const auto bits = static_cast<std::uint32_t>(code);
    if (objectId != kFileField || ((bits >> 16) & 0x1FFF) != kFieldFailureFacility)
        return;
    FormMgrWarnMsg(m_formMgr, kFileField, GetModuleInstance(), kImportErrors, static_cast<SHORT>(bits & 0xFFFF));
}

bool ImportSetupSubForm::IsBrowseFromFileField(SHORT objectId)
{
    return objectId == kBrowseButton && m_formMgr != nullptr && FormMgrGetCurObj(m_formMgr) == kFileField;
}

void ImportSetupSubForm::OnFirstShow()
{
    if (!m_firstShowPending)
        return;
    m_firstShowPending = false;
    FormMgrUpdate(m_formMgr);
    UpdateSheetPickList(false);
}

// Properties.

LONG ImportSetupSubForm::ValidateFileName(const Util::TString<char>& fileName)
{
    if (fileName.IsEmpty())
        return 0;
    const std::filesystem::path path(fileName.c_str());
    if (!path.stem().empty() && path.extension().empty())
        return FieldFailure(kNoExtension);
    Util::TString<char> name(fileName);
    ImportFileType type = m_manager->GetFileType();
    if (Util::Status checked = m_manager->CheckFileType(&name, &type); checked.Failed())
        return FieldFailure(m_manager->ErrorIDFromUtilStatus(checked));
    return 0;
}

LONG ImportSetupSubForm::SetFileName(const Util::TString<char>& fileName, CBFunctor0 originator)
{
    if (originator && !ConfirmChange(kFileField))
    {
        FormMgrRefreshObj(m_formMgr, kFileField);
        return 0;
    }
    m_fileName = fileName;
    const Util::Status set = m_manager->SetFile(&m_fileName);
    m_fileSite.AdviseAll();
    return set.Failed() && !m_fileName.IsEmpty() ? FieldFailure(m_manager->ErrorIDFromUtilStatus(set)) : 0;
}

LONG ImportSetupSubForm::SetSheetIndex(const SHORT& index, CBFunctor0 originator)
{
    if (originator && index != m_sheetIndex && !ConfirmChange(kSheetList))
    {
        FormMgrRefreshObj(m_formMgr, kSheetList);
        return 0;
    }
    m_sheetIndex = index;
    if (m_manager->GetFileType() == kImportFileExcel && index > 0)
    {
        const Util::TString<char> sheet(SheetItemText(m_sheetList, index).c_str());
        m_manager->SetSheet(&sheet);
    }
    return 0;
}

LONG ImportSetupSubForm::SetHeaderRows(const bool& headerRows, CBFunctor0 originator)
{
    if (originator && headerRows != m_headerRows && !ConfirmChange(kHeaderBox))
    {
        FormMgrRefreshObj(m_formMgr, kHeaderBox);
        return 0;
    }
    m_headerRows = headerRows;
    m_manager->SetHasHeaderRow(headerRows);
    return 0;
}

LONG ImportSetupSubForm::SetMapping(const LONG& mapping, CBFunctor0 originator)
{
    if (originator && mapping != m_mapping && !ConfirmChange(kMappingList))
    {
        FormMgrRefreshObj(m_formMgr, kMappingList);
        return 0;
    }
    StoreMapping(mapping);
    return 0;
}

void ImportSetupSubForm::StoreMapping(LONG mapping)
{
    m_mapping = mapping;
    m_mappingSite.AdviseAll();
}

void ImportSetupSubForm::ResetMapping()
{
    if (ConfirmChange(kMappingList))
        StoreMapping(0);
    else if (m_formMgr != nullptr)
        FormMgrRefreshObj(m_formMgr, kMappingList);
}

bool ImportSetupSubForm::MappingExists(std::int32_t mapping) const
{
    return m_manager->GetMappingMgr()->GetMapping(mapping) != nullptr;
}

// Watchers.

void ImportSetupSubForm::OnFileChanged()
{
    if (ConfirmChange(kSheetList))
        m_sheetIndex = 0;
    else if (m_formMgr != nullptr)
        FormMgrRefreshObj(m_formMgr, kSheetList);
    UpdateSheetPickList(false);
}

void ImportSetupSubForm::OnMappingChanged()
{
    if (m_mapping == kAddNewMapping || m_mapping == kEditMapping)
        OpenMappingEditor(m_mapping);
    else if (m_mapping != 0 && !MappingExists(m_mapping))
        ResetMapping();
    if (m_formMgr != nullptr)
        FormMgrRefreshObj(m_formMgr, kMappingList);
}

// Lists.

PickListTag* ImportSetupSubForm::GetSheetPickList(const Util::TString<char>* fileName)
{
    if (m_sheetList == nullptr)
    {
        m_sheetList = PickListNew();
        if (m_sheetList == nullptr)
            return nullptr;
    }
    else
        PickListClear(m_sheetList);
    PickListAddItem(m_sheetList, kSelectSheet, 0);
    if (fileName == nullptr || fileName->IsEmpty() || m_manager->GetFileType() != kImportFileExcel)
        return m_sheetList;
    std::vector<std::string>* names = nullptr;
    if (m_manager->GetSheetNames(&names).Succeeded() && names != nullptr)
    {
        LONG id = 1;
        for (const std::string& name : *names)
            PickListAddItem(m_sheetList, name.c_str(), id++);
    }
    delete names;
    return m_sheetList;
}

PickListTag* ImportSetupSubForm::GetMappingPickList()
{
    PickListTag* list = PickListIDLoadResource(GetModuleInstance(), kMappingListResource);
    if (list == nullptr)
        return nullptr;
    ImportMappingMgr& mappings = *m_manager->GetMappingMgr();
    for (ImportMapping* mapping = mappings.GetFirstMapping(); mapping != nullptr; mapping = mappings.GetNextMapping())
        PickListAddItem(list, mapping->GetName(), static_cast<LONG>(mapping->GetId()));
    PickListSortItems(list, 0, 0);
    return list;
}

void ImportSetupSubForm::UpdateSheetPickList(bool quiet)
{
    if (m_formMgr == nullptr)
        return;
    PickListTag* list = GetSheetPickList(quiet ? nullptr : &m_fileName);
    if (list == nullptr)
        return;
    const bool excel = m_manager->GetFileType() == kImportFileExcel;
    // The form owns the list once it has it; later changes to it show at the next refresh.
    FormMgrEnableObj(m_formMgr, kSheetList);
    FormMgrSetObjPickListHandle(m_formMgr, kSheetList, list);
    m_sheetListGiven = true;
    if (!excel)
    {
        FormMgrDisableObj(m_formMgr, kSheetList);
        FormMgrRefreshObj(m_formMgr, kSheetList);
        return;
    }
    if (PickListGetItemCount(list) <= 1)
    {
        if (!quiet)
            FormMgrWarnMsg(m_formMgr, kFileField, GetModuleInstance(), kImportErrors, kNoSheetList);
        FormMgrDisableObj(m_formMgr, kSheetList);
        if (!quiet)
            SetFileName(Util::TString<char>(), CBFunctor0());
        FormMgrSelectObj(m_formMgr, kFileField, kFocus, kSelectAll);
        return;
    }
    FormMgrRefreshObj(m_formMgr, kSheetList);
}

void ImportSetupSubForm::SelectSheetByName(const Util::TString<char>& sheet)
{
    if (!ConfirmChange(kSheetList))
    {
        if (m_formMgr != nullptr)
            FormMgrRefreshObj(m_formMgr, kSheetList);
        return;
    }
    if (m_manager->GetFileType() != kImportFileExcel)
        return;
    m_sheetIndex = 0;
    const LONG count = PickListGetItemCount(m_sheetList);
    for (LONG index = 1; index < count; ++index)
    {
        // Sheet names match exactly, case and all, as the workbook keeps them.
        if (SheetItemText(m_sheetList, index) != sheet.c_str())
            continue;
        m_sheetIndex = static_cast<SHORT>(index);
        if (m_manager->SetSheet(&sheet).Failed())
            m_sheetIndex = 0;
        return;
    }
}

// Preferences.

void ImportSetupSubForm::LoadPreferences()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences == nullptr)
    {
        if (ConfirmChange(kSheetList))
            m_sheetIndex = 0;
        return;
    }
    SetFileName(ImportDialogPreferences::GetImportFileName(*preferences), CBFunctor0());
    if (ConfirmChange(kHeaderBox))
    {
        m_headerRows = ImportDialogPreferences::GetHeaderRows(*preferences);
        m_manager->SetHasHeaderRow(m_headerRows);
    }
    else if (m_formMgr != nullptr)
        FormMgrRefreshObj(m_formMgr, kHeaderBox);
    const LONG mapping = ImportDialogPreferences::GetMapping(*preferences);
    if (ConfirmChange(kMappingList))
    {
        m_mapping = mapping;
        m_mappingSite.AdviseAll();
    }
    else if (m_formMgr != nullptr)
        FormMgrRefreshObj(m_formMgr, kMappingList);
    GetSheetPickList(&m_fileName);
    const Util::TString<char> sheet = ImportDialogPreferences::GetImportActualSheetName(*preferences);
    if (!sheet.IsEmpty())
        SelectSheetByName(sheet);
    else
        m_sheetIndex = 0;
    if (m_mapping != 0 && !MappingExists(m_mapping))
        ResetMapping();
}

bool ImportSetupSubForm::SavePreferences()
{
    PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences == nullptr)
        return false;
    ImportDialogPreferences::SetImportFileName(*preferences, m_fileName);
    ImportDialogPreferences::SetHeaderRows(*preferences, m_headerRows);
    ImportDialogPreferences::SetMapping(*preferences, m_mapping);
    const std::string sheet = m_sheetIndex > 0 ? SheetItemText(m_sheetList, m_sheetIndex) : std::string();
    ImportDialogPreferences::SetImportActualSheetName(*preferences, Util::TString<char>(sheet.c_str()));
    return true;
}

// Objects.

bool ImportSetupSubForm::BindObjects(SubFormTag* subForm)
{
    using TextBinder = FOBinder<Util::TString<char>>;
    using SheetBinder = FOBinder<SHORT>;
    using HeaderBinder = FOBinder<bool>;
    using MappingBinder = FOBinder<LONG>;
    PickListTag* mappings = GetMappingPickList();
    GetSheetPickList(nullptr);
    m_fileBinder =
        std::make_unique<TextBinder>(MakeFunctor<TextBinder::Setter>(*this, &ImportSetupSubForm::SetFileName),
                                     MakeFunctor<TextBinder::Getter>(*this, &ImportSetupSubForm::GetFileName),
                                     MakeFunctor<TextBinder::Validator>(*this, &ImportSetupSubForm::ValidateFileName));
    m_sheetBinder =
        std::make_unique<SheetBinder>(MakeFunctor<SheetBinder::Setter>(*this, &ImportSetupSubForm::SetSheetIndex),
                                      MakeFunctor<SheetBinder::Getter>(*this, &ImportSetupSubForm::GetSheetIndex));
    m_headerBinder =
        std::make_unique<HeaderBinder>(MakeFunctor<HeaderBinder::Setter>(*this, &ImportSetupSubForm::SetHeaderRows),
                                       MakeFunctor<HeaderBinder::Getter>(*this, &ImportSetupSubForm::GetHeaderRows));
    m_mappingBinder = std::make_unique<MappingBinder>(
        MakeFunctor<MappingBinder::Setter>(*this, &ImportSetupSubForm::SetMapping),
        MakeFunctor<MappingBinder::Getter>(*this, &ImportSetupSubForm::GetMapping),
        MakeFunctor<MappingBinder::Validator>(*this, &ImportSetupSubForm::ValidateMapping));
    constexpr LONG binder = FormBinding::ByBinder;
    constexpr LONG end = FormBinding::End;
    const BOOL bound = SubFormSetOffsets(
        subForm, GetModuleInstance(), kFormId, 0, FormBinding::Edit, binder,
        static_cast<FOBinderVoidStar*>(m_fileBinder.get()), end, FormBinding::PickList, binder,
        static_cast<FOBinderVoidStar*>(m_sheetBinder.get()), 0L, m_sheetList, end, FormBinding::CheckBox, binder,
        static_cast<FOBinderVoidStar*>(m_headerBinder.get()), end, FormBinding::PickList, binder,
        static_cast<FOBinderVoidStar*>(m_mappingBinder.get()), 0L, mappings, end, end);
    m_sheetListGiven = bound != FALSE;
    UpdateSheetPickList(true);
    return bound != FALSE;
}

void ImportSetupSubForm::Browse()
{
    GlueFSSpecTag file = {};
    std::strncpy(file.path, m_fileName.c_str(), kPathSize);
    static constexpr char kFilters[] = "All Import Files (*.XLS,*.XLSX,*.CSV)\0";
    const HWND owner = m_formMgr != nullptr ? FormWinGetWindow(FormMgrGetWindow(m_formMgr)) : nullptr;
    if (DoFileOpenDlg(GetModuleInstance(), owner, "Open Microsoft Excel File", kFilters, "xls;*.xlsx;*.csv", &file, 0,
                      "HAP_NO_HAP_ID") != FALSE)
    {
        const Util::TString<char> chosen(file.path);
        if (const LONG refused = ValidateFileName(chosen); refused != 0)
        {
            ShowFieldError(kFileField, refused);
            FormMgrUndoObj(m_formMgr, kFileField);
            FormMgrSelectObj(m_formMgr, kFileField, kFocus, kSelectAll);
        }
        else if (ConfirmChange(kFileField))
        {
            if (const LONG failed = SetFileName(chosen, CBFunctor0()); failed != 0)
                ShowFieldError(kFileField, failed);
        }
    }
    FormMgrRefreshObj(m_formMgr, kFileField);
    FormMgrRefreshObj(m_formMgr, kSheetList);
}

// Validation and the mapping editor.

bool ImportSetupSubForm::ValidateForPreviewOrImport(ImportFileType fileType)
{
    std::uint16_t refused = 0;
    if (m_fileName.IsEmpty())
        refused = ImportError::kNoFile;
    else if (fileType == kImportFileNone)
        refused = ImportError::kUnsupported;
    else if (fileType == kImportFileExcel && m_sheetIndex == 0)
        refused = ImportError::kNoSheet;
    else if (m_mapping > 0)
        return true;
    else
        refused = m_mapping < 0 ? ImportError::kNoMapping : kNoMappingChosen;
    char text[kMessageSize] = {};
    GetIndStringC(text, GetModuleInstance(), kImportErrors, static_cast<SHORT>(refused));
    LHWarnMsgO(0, Util::SourceContext(), text, false);
    return false;
}

Util::Status ImportSetupSubForm::OpenMappingEditor(std::int32_t mode)
{
    ImportMappingMgr& mappings = *m_manager->GetMappingMgr();
    const int count = mappings.GetMappingCount();
    if (!m_parent->CheckMappingDataFile(m_mapping, false))
        return {};
    auto refuse = [&](SHORT id, bool resetFirst) {
        if (resetFirst)
            ResetMapping();
        FormMgrWarnMsg(m_formMgr, kMappingList, GetModuleInstance(), kImportErrors, id);
        if (!resetFirst)
            ResetMapping();
        return Util::Status();
    };
    if (m_fileName.IsEmpty())
        return refuse(kNoFileForMapping, true);
    if (m_manager->GetFileType() == kImportFileExcel && m_sheetIndex == 0)
        return refuse(kNoSheetForMapping, true);
    if (mode == kAddNewMapping && count >= kMappingLimit)
    {
        char format[kMessageSize] = {};
        GetIndStringC(format, GetModuleInstance(), kImportErrors, kTooManyMappings);
        std::string text = format;
        if (const auto at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(kMappingLimit));
        FormMgrWarnMsg(m_formMgr, kMappingList, text.c_str());
        ResetMapping();
        return {};
    }
    if (mode == kEditMapping && count == 0)
        return refuse(kNoMappings, false);

    Util::Status status;
    ImportTypeMgr types;
    ImportExternalFieldMgr* columns = nullptr;
    bool open = true;
    if (Util::Status read = m_manager->GetExternalFieldMgr(&columns); read.Failed())
    {
        const std::int32_t id = m_manager->ErrorIDFromUtilStatus(read);
        if (id == ImportError::kEmptyHeader)
            open = FormMgrActionMsg(GetLHWinInstance(), m_formMgr, kMappingsButton, kNoHeadings, "HAP_NO_HAP_ID") ==
                   kFirstChoice;
        else
        {
            FormMgrWarnMsg(m_formMgr, kFileField, GetModuleInstance(), kImportErrors, static_cast<SHORT>(id));
            open = false;
        }
    }
    if (open)
    {
        SHORT formResult = kEditorClosed;
        std::uint32_t mappingId = 0;
        if (mode == kEditMapping)
            status = RunEditMappingForm(&mappings, &types, columns, m_fileName,
                                        static_cast<std::uint32_t>(m_mapping == kEditMapping ? 0 : m_mapping),
                                        kMappingLimit, mappingId, formResult);
        else
            status = RunAddMappingForm(&mappings, &types, columns, m_fileName, m_importType, mappingId, formResult);
        // A store that failed is said, not passed over as if the mapping were saved.
        if (status.Failed() && formResult != kEditorClosed)
            LHWarnMsgO(0, Util::SourceContext(),
                       status.Text().empty() ? "The mapping could not be saved." : status.Text().c_str(), false);
        if (m_pendingPicklist != nullptr)
        {
            m_pendingPicklist->Cancel();
            delete m_pendingPicklist;
        }
        m_pendingPicklist = new UpdateMappingPicklist(this, status.Failed() ? kEditorClosed : formResult, mappingId);
    }
    if (m_mapping == kAddNewMapping || m_mapping == kEditMapping)
        ResetMapping();
    if (m_mapping != 0 && !MappingExists(m_mapping))
        ResetMapping();
    if (m_formMgr != nullptr)
        FormMgrRefreshObj(m_formMgr, kMappingList);
    return status;
}

void ImportSetupSubForm::MappingEditorClosed(SHORT formResult, std::uint32_t mappingId)
{
    m_pendingPicklist = nullptr;
    if (m_formMgr == nullptr)
        return;
    if (PickListTag* list = GetMappingPickList())
        FormMgrSetObjPickListHandle(m_formMgr, kMappingList, list);
    if (formResult != kEditorClosed && mappingId != 0)
    {
        if (ConfirmChange(kMappingList))
            StoreMapping(static_cast<LONG>(mappingId));
    }
    FormMgrRefreshObj(m_formMgr, kMappingList);
}

void UpdateMappingPicklist::Run()
{
    m_subForm->MappingEditorClosed(m_formResult, m_mappingId);
}

LONGLONG ImportSetupSubFormProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1,
                                LONGLONG)
{
    auto* subForm = dynamic_cast<ImportSetupSubForm*>(GetActiveImportSubForm(manager));
    if (subForm == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Changed:
        subForm->OnObjNotify(objectId);
        return 0;
    case FormEvent::Clicked:
        return static_cast<LONGLONG>(static_cast<std::uint16_t>(subForm->OnObjClick(objectId)));
    case FormEvent::SetFailed:
        subForm->ShowFieldError(objectId, static_cast<LONG>(value1));
        return 0;
    case FormEvent::LeavingFor:
        return subForm->IsBrowseFromFileField(objectId) ? 1 : 0;
    case FormEvent::SubFormMade:
        return subForm->OnCreate(manager, reinterpret_cast<SubFormTag*>(value1));
    case FormEvent::Shown:
        subForm->OnFirstShow();
        return 0;
    default:
        return 0;
    }
}
