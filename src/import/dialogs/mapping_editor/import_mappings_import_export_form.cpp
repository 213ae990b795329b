/*
 * Runs a window in which the user either reads mappings from a file into the mapping manager or
 * writes the manager's mappings to a file. On the import side, setting a file name makes the
 * importer read that file and fills a pick list from it; OK then passes on the chosen item. The
 * export side lists the manager's own mappings and hands the choice and file name to an exporter.
 * One mode variable, bound to both radio buttons, decides which half is live, and switching blanks
 * the half being left after its values are kept. ExecuteForm has to come first, as it sets the
 * manager and starting mode.
 */
#include "src/import/dialogs/mapping_editor/import_mappings_import_export_form.h"

#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/fobinder.h"
#include "include/host/forms/pick_lists.h"
#include "include/host/util/ops.h"
#include "include/host/util/string_functions.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"

#include <cstring>
#include <utility>

namespace
{

constexpr SHORT kForm = 2115;
constexpr SHORT kImportRadio = 100;
constexpr SHORT kExportRadio = 101;
constexpr SHORT kImportFile = 102;
constexpr SHORT kImportBrowse = 103;
constexpr SHORT kImportList = 104;
constexpr SHORT kExportFile = 105;
constexpr SHORT kExportBrowse = 106;
constexpr SHORT kExportList = 107;
// The radio buttons are bound to m_mode by address, so this size has to equal that of m_mode
// itself; change the two together.
constexpr LONG kModeSize = sizeof(std::int8_t);
/// A refusal of a click: the window stays open.
constexpr SHORT kRefuseClick = 1;

constexpr const char* kAllImportItem = "< Import all mappings >";
constexpr const char* kAllExportItem = "< Export all mappings >";
// In both lists 0 stands for the item that takes all mappings. Import items cannot clash with it
// because they are numbered from 1.
constexpr LONG kAllItem = 0;
// Pairs of caption and pattern, each string ended by a zero. The last written zero and the
// literal's own terminator together form the double zero that closes the list.
constexpr const char kFilters[] = "Mappings Files (*.*)\0*.*\0All Files (*.*)\0*.*\0";
constexpr const char* kNoHelp = "HAP_NO_HAP_ID";

} // namespace

// Deletes only lists that were never handed to a window, for example when ExecuteForm stops
// because one of the two could not be made. Handing a list over sets its member to null.
ImportMappingsImportExportForm::~ImportMappingsImportExportForm()
{
    for (PickListTag* list : {m_importPickList, m_exportPickList})
        if (list != nullptr)
            PickListDelete(list);
}

// A null manager gives E_POINTER and a missing pick list E_FAIL, both before a window is opened.
// On success the status does not tell how the user left the window; that is what formResult is
// for.
Util::Status ImportMappingsImportExportForm::ExecuteForm(ImportMappingMgr* mappings, SHORT& formResult)
{
    if (!Util::Ops::Verify(mappings != nullptr, "pMappingMgr != NULL"))
        return Util::Status::Failure(E_POINTER);
    m_mappings = mappings;
    m_mode = kImport;
    // Makes the first ShowImportControls do its work. If this already said kImport, that method
    // would return at once and the export controls would not be disabled.
    m_arrangedMode = kNotArranged;
    // The empty name means that no file is read here; the list shows whatever the importer already
    // holds, which may be nothing.
    CreateAndPopulateImportMappingPickList(Util::TString<char>());
    m_exportPickList = PickListNew();
    if (m_importPickList == nullptr || m_exportPickList == nullptr)
        return Util::Status::Failure(E_FAIL);

    using Text = FOBinder<Util::TString<char>>;
    using Number = FOBinder<std::uint16_t>;
    using Self = ImportMappingsImportExportForm;
    // The binders route the window's access through the property methods, so a new import file
    // name also reads the file. They are locals passed by address and end with this method.
    Text importFile(MakeFunctor<Text::Setter>(*this, &Self::SetImportFileName),
                    MakeFunctor<Text::Getter>(*this, &Self::GetImportFileName),
                    MakeFunctor<Text::Validator>(*this, &Self::ValidateImportFileName),
                    MakeFunctor<Text::Adviser>(*this, &Self::AdviseImportFileName),
                    MakeFunctor<Text::Adviser>(*this, &Self::UnadviseImportFileName));
    Number importChoice(MakeFunctor<Number::Setter>(*this, &Self::SetImportChoice),
                        MakeFunctor<Number::Getter>(*this, &Self::GetImportChoice),
                        MakeFunctor<Number::Validator>(*this, &Self::ValidateImportChoice),
                        MakeFunctor<Number::Adviser>(*this, &Self::AdviseImportChoice),
                        MakeFunctor<Number::Adviser>(*this, &Self::UnadviseImportChoice));
    Text exportFile(MakeFunctor<Text::Setter>(*this, &Self::SetExportFileName),
                    MakeFunctor<Text::Getter>(*this, &Self::GetExportFileName),
                    MakeFunctor<Text::Validator>(*this, &Self::ValidateExportFileName),
                    MakeFunctor<Text::Adviser>(*this, &Self::AdviseExportFileName),
                    MakeFunctor<Text::Adviser>(*this, &Self::UnadviseExportFileName));
    Number exportChoice(MakeFunctor<Number::Setter>(*this, &Self::SetExportChoice),
                        MakeFunctor<Number::Getter>(*this, &Self::GetExportChoice),
                        MakeFunctor<Number::Validator>(*this, &Self::ValidateExportChoice),
                        MakeFunctor<Number::Adviser>(*this, &Self::AdviseExportChoice),
                        MakeFunctor<Number::Adviser>(*this, &Self::UnadviseExportChoice));
    // The window owns the lists from here on.
    PickListTag* importList = std::exchange(m_importPickList, nullptr);
    // Nulling the members matters as much as passing the lists on: the destructor would otherwise
    // delete lists that belong to the window.
    PickListTag* exportList = std::exchange(m_exportPickList, nullptr);
    FormWinCreate(GetModuleInstance(), kForm, &CFormIF::Proc, this, 0, nullptr, 0, 0, this, 1, &formResult,
                  FormBinding::Radio, FormBinding::ByAddress, &m_mode, kModeSize, FormBinding::Radio,
                  FormBinding::ByAddress, &m_mode, kModeSize, FormBinding::Edit, FormBinding::ByBinder, &importFile,
                  FormBinding::End, FormBinding::PickList, FormBinding::ByBinder, &importChoice, 0, importList,
                  FormBinding::End, FormBinding::PickList, FormBinding::ByBinder, &exportChoice, 0, exportList,
                  FormBinding::End, FormBinding::Edit, FormBinding::ByBinder, &exportFile, FormBinding::End);
    return Util::Status::Success();
}

bool ImportMappingsImportExportForm::OnCreate()
{
    ShowImportControls();
    return true;
}

// The radio cases rely on m_mode already holding the newly clicked mode, because the methods they
// call compare it with the arranged one.
SHORT ImportMappingsImportExportForm::OnObjClick(SHORT objectId, SHORT* out)
{
    switch (objectId)
    {
    case FormButton::Ok:
        if (m_mode == kImport)
        {
            // The importer is a member because it holds the mappings read when the file name was
            // set; nothing is read from the file name at this point. The exporter below needs no
            // such memory and is a temporary.
            m_importer.Import(*m_mappings, m_importChoice);
            return kFormClickCloseAsPressed;
        }
        if (!ImportMappingsExporter().Export(m_exportFileName, *m_mappings, m_exportChoice))
        {
            // After a failed export the name is blanked and the window stays open, so the user can
            // enter another file or leave.
            SetExportFileName(Util::TString<char>(), CBFunctor0{});
            FormMgrRefreshObj(Manager(), kExportFile);
            return kRefuseClick;
        }
        return kFormClickCloseAsPressed;
    case kImportRadio:
        ShowImportControls();
        return kFormClickGoOn;
    case kExportRadio:
        PopulateExportMappingPickList();
        return kFormClickGoOn;
    case kImportBrowse:
        BrowseForImport();
        return kFormClickGoOn;
    case kExportBrowse:
        BrowseForExport();
        return kFormClickGoOn;
    default:
        return CFormIF::OnObjClick(objectId, out);
    }
}

void ImportMappingsImportExportForm::BrowseForImport()
{
    GlueFSSpecTag file = {};
    // The structure starts zeroed and at most size - 1 characters are copied, so the path stays
    // terminated even when a long name is cut.
    std::strncpy(file.path, m_importFileName.c_str(), sizeof file.path - 1);
    if (DoFileOpenDlg(GetModuleInstance(), FormWinGetWindow(GetFormWindow()), "Import File", kFilters, "*", &file, 0,
                      kNoHelp) == FALSE)
        return;
    SetImportFileName(Util::TString<char>(file.path), CBFunctor0{});
    // Needed even though the setter tells its sinks: if the read fails, the setter puts the
    // importer's own file name back after they were told.
    FormMgrRefreshObj(Manager(), kImportFile);
}

void ImportMappingsImportExportForm::BrowseForExport()
{
    GlueFSSpecTag file = {};
    std::strncpy(file.path, m_exportFileName.IsEmpty() ? "*.*" : m_exportFileName.c_str(), sizeof file.path - 1);
    if (DoFileSaveDlg(GetModuleInstance(), FormWinGetWindow(GetFormWindow()), "Export File", kFilters, nullptr, &file,
                      kFileDialogConfirmReplace, kNoHelp) == FALSE)
        return;
    SetExportFileName(Util::TString<char>(file.path), CBFunctor0{});
    FormMgrRefreshObj(Manager(), kExportFile);
}

FormMgrTag* ImportMappingsImportExportForm::Manager() const
{
    return FormWinGetFormMgr(GetFormWindow());
}

void ImportMappingsImportExportForm::ShowObjects(std::initializer_list<SHORT> enabled,
                                                 std::initializer_list<SHORT> disabled) const
{
    for (SHORT id : enabled)
        FormMgrEnableObj(Manager(), id);
    for (SHORT id : disabled)
        FormMgrDisableObj(Manager(), id);
}

void ImportMappingsImportExportForm::ShowImportControls()
{
    // A second click on the same radio button must change nothing. With export choice 7, the first
    // switch saves 7 and blanks the current choice; without this test a second click would save
    // the blank over the 7.
    if (m_arrangedMode == m_mode)
        return;
    m_arrangedMode = m_mode;
    ShowObjects({kImportFile, kImportBrowse, kImportList}, {kExportFile, kExportBrowse, kExportList});
    m_importChoice = m_savedImportChoice;
    FormMgrRefreshObj(Manager(), kImportList);
    // The import name needs no saved copy, since the importer remembers its file. Because the
    // names then match, the list is rebuilt below without a new read, and the choice just restored
    // survives.
    m_importFileName = m_importer.GetFileName();
    FormMgrRefreshObj(Manager(), kImportFile);
    // Save first, then blank: in the other order the export choice would be lost. The same goes
    // for the file name below.
    m_savedExportChoice = m_exportChoice;
    m_exportChoice = kNoChoice;
    FormMgrRefreshObj(Manager(), kExportList);
    m_savedExportFileName = m_exportFileName;
    m_exportFileName = Util::TString<char>();
    FormMgrRefreshObj(Manager(), kExportFile);
    CreateAndPopulateImportMappingPickList(m_importFileName);
    if (m_importPickList != nullptr)
        FormMgrSetObjPickListHandle(Manager(), kImportList, std::exchange(m_importPickList, nullptr));
}

// Only the swap of controls and values depends on a change of mode; the list is rebuilt on every
// click of the export button.
void ImportMappingsImportExportForm::PopulateExportMappingPickList()
{
    if (m_arrangedMode != m_mode)
    {
        m_arrangedMode = m_mode;
        ShowObjects({kExportFile, kExportBrowse, kExportList}, {kImportFile, kImportBrowse, kImportList});
        m_exportChoice = m_savedExportChoice;
        FormMgrRefreshObj(Manager(), kExportList);
        m_exportFileName = m_savedExportFileName;
        FormMgrRefreshObj(Manager(), kExportFile);
        m_savedImportChoice = m_importChoice;
        m_importChoice = kNoChoice;
        FormMgrRefreshObj(Manager(), kImportList);
        m_importFileName = Util::TString<char>();
        FormMgrRefreshObj(Manager(), kImportFile);
    }
    // A list handed to the window is the window's: the company file's mappings are listed anew each time.
    PickListTag* list = PickListNew();
    PickListAddItem(list, kAllExportItem, kAllItem);
    // The manager itself keeps the position of this walk, so the loop body must not start another
    // one. Items carry the mapping's id, not its place in the list.
    if (Util::Ops::Verify(m_mappings != nullptr, "m_pMappingMgr != NULL"))
        for (ImportMapping* mapping = m_mappings->GetFirstMapping(); mapping != nullptr;
             mapping = m_mappings->GetNextMapping())
            PickListAddItem(list, mapping->GetName(), static_cast<LONG>(mapping->GetId()));
    FormMgrSetObjPickListHandle(Manager(), kExportList, list);
    FormMgrRefreshObj(Manager(), kExportList);
}

// Leaves the result in m_importPickList for the caller to hand over, or null if no list could be
// made. An importer without a file or without mappings gives an empty list, without even the item
// for all.
void ImportMappingsImportExportForm::CreateAndPopulateImportMappingPickList(const Util::TString<char>& fileName)
{
    if (m_importPickList == nullptr)
        m_importPickList = PickListNew();
    if (!Util::Ops::Verify(m_importPickList != nullptr, "m_hImportMapingPickList != NULL"))
        return;
    // A file is read again only when its name changes; the list always shows what the importer holds, since a
    // list handed to the window is the window's.
    if (!fileName.IsEmpty() &&
        Util::CompareStrings(fileName, m_importer.GetFileName(), Util::CaseSensitivity::Insensitive) !=
            Util::StringCompareResult::Equal)
    {
        // A choice is a position in the old file, so it would point at an unrelated mapping in the
        // new one; 0 goes back to all. Names differing only in case count as the same file and
        // keep the choice.
        m_importChoice = 0;
        if (m_importer.Read(fileName).Failed())
            m_importFileName = m_importer.GetFileName();
    }
    PickListClear(m_importPickList);
    if (m_importer.GetFileName().IsEmpty() || m_importer.GetMappingCount() == 0)
        return;
    PickListAddItem(m_importPickList, kAllImportItem, kAllItem);
    // The item value is the index plus one: the mapping at index 2 is chosen as 3, leaving 0 for
    // all.
    for (std::int32_t index = 0; index < m_importer.GetMappingCount(); ++index)
        PickListAddItem(m_importPickList, m_importer.GetMapping(index)->GetName(), index + 1);
}

// Properties.

LONG ImportMappingsImportExportForm::ValidateImportFileName(const Util::TString<char>&)
{
    // Any text passes here; a file that cannot be read is dealt with when the name is set.
    return 0;
}

LONG ImportMappingsImportExportForm::SetImportFileName(const Util::TString<char>& name, CBFunctor0 originator)
{
    m_importFileName = name;
    m_importFileSite.AdviseAllExcept(originator);
    CreateAndPopulateImportMappingPickList(name);
    // Without a window the new list stays in the member, where the next call clears and refills
    // it.
    if (m_importPickList != nullptr && GetFormWindow() != nullptr)
    {
        FormMgrSetObjPickListHandle(Manager(), kImportList, std::exchange(m_importPickList, nullptr));
        FormMgrRefreshObj(Manager(), kImportList);
    }
    return 0;
}

const Util::TString<char>& ImportMappingsImportExportForm::GetImportFileName()
{
    return m_importFileName;
}

void ImportMappingsImportExportForm::AdviseImportFileName(CBFunctor0 sink)
{
    m_importFileSite.Advise(sink);
}

void ImportMappingsImportExportForm::UnadviseImportFileName(CBFunctor0 sink)
{
    m_importFileSite.Unadvise(sink);
}

LONG ImportMappingsImportExportForm::ValidateImportChoice(const std::uint16_t&)
{
    return 0;
}

// The originator is left out of the notification, as it made the change and already has the value.
LONG ImportMappingsImportExportForm::SetImportChoice(const std::uint16_t& choice, CBFunctor0 originator)
{
    m_importChoice = choice;
    m_importChoiceSite.AdviseAllExcept(originator);
    return 0;
}

const std::uint16_t& ImportMappingsImportExportForm::GetImportChoice()
{
    return m_importChoice;
}

void ImportMappingsImportExportForm::AdviseImportChoice(CBFunctor0 sink)
{
    m_importChoiceSite.Advise(sink);
}

void ImportMappingsImportExportForm::UnadviseImportChoice(CBFunctor0 sink)
{
    m_importChoiceSite.Unadvise(sink);
}

LONG ImportMappingsImportExportForm::ValidateExportFileName(const Util::TString<char>&)
{
    return 0;
}

// Touches no file; whether the name can be written shows only when OK runs the export.
LONG ImportMappingsImportExportForm::SetExportFileName(const Util::TString<char>& name, CBFunctor0 originator)
{
    m_exportFileName = name;
    m_exportFileSite.AdviseAllExcept(originator);
    return 0;
}

const Util::TString<char>& ImportMappingsImportExportForm::GetExportFileName()
{
    // Empty while the import half is arranged; the user's text then waits in
    // m_savedExportFileName.
    return m_exportFileName;
}

void ImportMappingsImportExportForm::AdviseExportFileName(CBFunctor0 sink)
{
    m_exportFileSite.Advise(sink);
}

void ImportMappingsImportExportForm::UnadviseExportFileName(CBFunctor0 sink)
{
    m_exportFileSite.Unadvise(sink);
}

LONG ImportMappingsImportExportForm::ValidateExportChoice(const std::uint16_t&)
{
    return 0;
}

LONG ImportMappingsImportExportForm::SetExportChoice(const std::uint16_t& choice, CBFunctor0 originator)
{
    m_exportChoice = choice;
    m_exportChoiceSite.AdviseAllExcept(originator);
    return 0;
}

const std::uint16_t& ImportMappingsImportExportForm::GetExportChoice()
{
    // Either 0 for all, a mapping's id, or kNoChoice while the import half is arranged.
    return m_exportChoice;
}

void ImportMappingsImportExportForm::AdviseExportChoice(CBFunctor0 sink)
{
    m_exportChoiceSite.Advise(sink);
}

void ImportMappingsImportExportForm::UnadviseExportChoice(CBFunctor0 sink)
{
    m_exportChoiceSite.Unadvise(sink);
}
