/*
 * Runs the mapping editor, which ties fields of an import type to columns of the data file, and
 * the small window that asks for the name of a copy. AddMapping and EditMapping prepare the pick
 * lists and the column buffer, run the window and then store what the user left behind. While it
 * is open, choosing a mapping sets the import type, which refills m_mappedColumns, the buffer with
 * one column id per field that the table shows. Clicks pass through CanClose before anything is
 * saved, and FillMapping turns the buffer into a mapping afterwards.
 */
#include "src/import/dialogs/mapping_editor/import_mappings_form.h"

#include "include/host/forms/fobinder.h"
#include "include/host/forms/messages.h"
#include "include/host/forms/pick_lists.h"
#include "include/host/settings/ini_files.h"
#include "include/host/settings/user_interface.h"
#include "include/host/util/message_text.h"
#include "include/host/util/ops.h"
#include "include/host/util/string_functions.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/mapping_editor/import_mappings_import_export_form.h"
#include "src/import/dialogs/mapping_editor/import_mappings_table.h"
#include "src/import/dialogs/mapping_store.h"

#include <string>
#include <utility>

namespace
{

constexpr SHORT kAddForm = 2100;
constexpr SHORT kEditForm = 2101;
constexpr SHORT kNameForm = 2102;

// Objects of windows 2100 to 2102.
constexpr SHORT kNameObject = 100;
// The same number as kNameObject, which belongs to other windows: CanClose uses the name object in
// the add shape and this one in the edit shape.
constexpr SHORT kMappingObject = 100;
constexpr SHORT kTypeObject = 101;
constexpr SHORT kTableObject = 102;
constexpr SHORT kDeleteButton = 103;
constexpr SHORT kSaveAsButton = 104;
constexpr SHORT kImportExportButton = 105;
constexpr SHORT kSaveButton = FormButton::Ok;

// Texts of message table 1705.
constexpr SHORT kEditorTable = 1705;
constexpr SHORT kEnterName = 1;
constexpr SHORT kSelectMapping = 2;
constexpr SHORT kSelectType = 3;
constexpr SHORT kMapOneField = 4;
constexpr SHORT kDuplicateName = 5;
constexpr SHORT kLimitReached = 6;
constexpr SHORT kMapRequired = 7;
constexpr SHORT kDeleteTitle = 8;
constexpr SHORT kDeleteQuestion = 9;

/// The host's one-time message about a mapping made for another data file.
constexpr SHORT kOtherFileMessage = 2210;
// The answer that keeps a mapping made for another file; with any other answer the choice is
// dropped.
constexpr SHORT kOneTimeGoOn = 1;
constexpr SHORT kYes = 1;
/// A refusal of a click: the window stays open.
constexpr SHORT kRefuseClick = 1;
constexpr SHORT kCloseAsPressed = kFormClickCloseAsPressed;
constexpr SHORT kGoOn = kFormClickGoOn;

// The name box starts with this text, so CanClose has to treat it as no name at all.
constexpr const char* kNamePrompt = "Type in a name";
constexpr const char* kSelectTypeItem = "< Select an import type >";
constexpr const char* kSelectMappingItem = "< Select a mapping >";
// Zero stands for "none" in both lists, and m_selectedImportType and m_selectedMapping are tested
// against it.
constexpr LONG kNoneItem = 0;
// Negative, so it can't equal the id of a real column.
constexpr LONG kEmptyColumnItem = -1;
// This limit and the next count characters, not bytes, so a cut text can take more bytes than the
// number says.
constexpr std::size_t kTypeNameLimit = 260;
constexpr std::size_t kColumnNameLimit = 64;
constexpr std::size_t kLimitTextBytes = 512;

constexpr const char* kNotStored = "The mapping could not be stored.";
constexpr const char* kNotDeleted = "The mapping could not be deleted.";

constexpr const char* kDebugSection = "DEBUGGING";
constexpr const char* kImportExportKey = "IMPORTEXPORTMAPPINGS";

/// The first `limit` characters of the text, never cut inside one.
std::string CutText(const char* text, std::size_t limit)
{
    // Only bytes that begin a UTF-8 character are counted. With limit 2, "aéb" keeps "a" and both
    // bytes of "é", then stops at "b": two characters in three bytes. The text must not be null.
    std::string kept;
    std::size_t characters = 0;
    for (const char* c = text; *c != 0; ++c)
    {
        const bool starts = (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
        if (starts && characters++ == limit)
            break;
        kept += *c;
    }
    return kept;
}

Util::TString<char> TableText(SHORT id)
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kEditorTable, id);
    return text;
}

// The status that both editor calls start from. It is replaced only by the outcome of a store, so
// a cancelled window also answers failure, and the button tells the two apart.
Util::Status NotDone()
{
    return Util::Status::Failure(E_FAIL);
}

} // namespace

// The three managers are borrowed: they have to outlive the editor, which never frees them.
// AddMapping and EditMapping test them for null before they are used.
ImportMappingsForm::ImportMappingsForm(ImportMappingMgr* mappings, ImportTypeMgr* types,
                                       ImportExternalFieldMgr* columns, const Util::TString<char>& dataFileName)
    : m_dataFileName(dataFileName), m_mappings(mappings), m_types(types), m_columns(columns)
{
}

ImportMappingsForm::~ImportMappingsForm()
{
    // The table's cells only borrow the column list; the other lists went to the form system.
    if (m_columnPickList != nullptr)
        PickListDelete(m_columnPickList);
}

// The outcome goes both into `status` and into the return value. `newMappingId` is written only
// after a successful store.
Util::Status ImportMappingsForm::AddMapping(Util::Status& status, std::uint32_t& newMappingId, SHORT& formResult,
                                            std::uint16_t importType)
{
    status = NotDone();
    if (m_mappings == nullptr || m_types == nullptr || m_columns == nullptr)
        return status;
    PickListTag* typeList = CreateImportTypePickList(nullptr);
    if (typeList == nullptr)
        return status;
    m_columnPickList = CreateExternalFieldPickList();
    if (m_columnPickList == nullptr)
    {
        // No window has taken the type list yet, so it has to be freed here.
        PickListDelete(typeList);
        return status;
    }
    m_mappingName = kNamePrompt;
    m_addShape = true;
    // With no current mapping, a change of type in the window starts with every field unmapped.
    m_currentMapping = nullptr;
    // Has to come before the buffer is allocated, which takes its size from the selected type.
    m_selectedImportType = importType;
    AllocateMappedBufferForSelectedImportType(nullptr);

    using Text = FOBinder<Util::TString<char>>;
    using Number = FOBinder<std::uint16_t>;
    // The binders are locals that the window reaches by address. That works because FormWinCreate
    // returns only when the window has ended, which is also why formResult can be read right after
    // it.
    Text nameBinder(MakeFunctor<Text::Setter>(*this, &ImportMappingsForm::SetMappingName),
                    MakeFunctor<Text::Getter>(*this, &ImportMappingsForm::GetMappingName),
                    MakeFunctor<Text::Validator>(*this, &ImportMappingsForm::ValidateMappingName),
                    MakeFunctor<Text::Adviser>(*this, &ImportMappingsForm::AdviseMappingName),
                    MakeFunctor<Text::Adviser>(*this, &ImportMappingsForm::UnadviseMappingName));
    Number typeBinder(MakeFunctor<Number::Setter>(*this, &ImportMappingsForm::SetSelectedImportType),
                      MakeFunctor<Number::Getter>(*this, &ImportMappingsForm::GetSelectedImportType),
                      MakeFunctor<Number::Validator>(*this, &ImportMappingsForm::ValidateSelectedImportType),
                      MakeFunctor<Number::Adviser>(*this, &ImportMappingsForm::AdviseSelectedImportType),
                      MakeFunctor<Number::Adviser>(*this, &ImportMappingsForm::UnadviseSelectedImportType));
    // The bindings follow the objects of the window in order: 100 the name, 101 the type, 102 the
    // table.
    FormWinCreate(GetModuleInstance(), kAddForm, &CFormIF::Proc, this, 0, nullptr, 0, 0, this, 1, &formResult,
                  FormBinding::Edit, FormBinding::ByBinder, &nameBinder, FormBinding::End, FormBinding::PickList,
                  FormBinding::ByBinder, &typeBinder, 0, typeList, FormBinding::End, FormBinding::Table,
                  FormBinding::ByCallback, &ImportMappingsTableProc, FormBinding::End);
    // Save closes the window only after CanClose agreed, so name, type and required fields are
    // already checked here.
    if (formResult != kSaveButton)
        return status;
    ImportMapping mapping;
    FillMapping(mapping, false);
    std::int32_t newId = 0;
    // The store works with a signed id, hence the local variable and the cast after success.
    status = GuardedMappingStore([&] { return m_mappings->AddMapping(mapping, &newId); }, kNotStored);
    if (status.Succeeded())
        newMappingId = static_cast<std::uint32_t>(newId);
    return status;
}

// Save updates the mapping chosen when the window ends, Save As adds a copy under a new name, and
// any other ending stores nothing and leaves `mappingIdOut` at 0. A failure before the window
// opens leaves `mappingIdOut` and `formResult` untouched.
Util::Status ImportMappingsForm::EditMapping(Util::Status& status, std::uint32_t mappingId, std::uint16_t mappingLimit,
                                             std::uint32_t& mappingIdOut, SHORT& formResult)
{
    status = NotDone();
    if (m_mappings == nullptr || m_types == nullptr || m_columns == nullptr)
        return status;
    // " < Edit >" comes with no mapping, and a mapping may be gone since the list was made: the window then opens
    // with none chosen.
    m_currentMapping = mappingId != 0 ? m_mappings->GetMapping(static_cast<std::int32_t>(mappingId)) : nullptr;
    // The binder works with 16-bit values, so mapping ids have to fit into 16 bits.
    m_selectedMapping = m_currentMapping != nullptr ? static_cast<std::uint16_t>(m_currentMapping->GetId()) : 0;
    // The highest column index that the mapping uses is passed on before the column pick list is
    // read from m_columns.
    m_columns->SetMaxId(
        static_cast<std::uint16_t>(m_currentMapping != nullptr ? m_currentMapping->GetMaxExternalFieldIndex() : 0));
    PickListTag* mappingList = CreateMappingPickList(m_currentMapping);
    // Besides making the list, this sets m_selectedImportType to the type of the mapping, which
    // the buffer allocation below depends on.
    PickListTag* typeList = mappingList != nullptr ? CreateImportTypePickList(m_currentMapping) : nullptr;
    m_columnPickList = typeList != nullptr ? CreateExternalFieldPickList() : nullptr;
    // Each list is made only if the one before it was, so a null column list stands for a failure
    // of any of the three.
    if (m_columnPickList == nullptr || AllocateMappedBufferForSelectedImportType(m_currentMapping) != 0)
    {
        for (PickListTag* list : {mappingList, typeList, m_columnPickList})
            if (list != nullptr)
                PickListDelete(list);
        // Without this the destructor would free the column list a second time.
        m_columnPickList = nullptr;
        return status;
    }
    mappingIdOut = 0;
    m_addShape = false;
    m_mappingLimit = mappingLimit;
    // Kept only while the window is open, so that DeleteCurrentMapping can take an item out of it.
    m_mappingPickList = mappingList;

    using Number = FOBinder<std::uint16_t>;
    Number mappingBinder(MakeFunctor<Number::Setter>(*this, &ImportMappingsForm::SetSelectedMapping),
                         MakeFunctor<Number::Getter>(*this, &ImportMappingsForm::GetSelectedMapping),
                         MakeFunctor<Number::Validator>(*this, &ImportMappingsForm::ValidateSelectedMapping),
                         MakeFunctor<Number::Adviser>(*this, &ImportMappingsForm::AdviseSelectedMapping),
                         MakeFunctor<Number::Adviser>(*this, &ImportMappingsForm::UnadviseSelectedMapping));
    Number typeBinder(MakeFunctor<Number::Setter>(*this, &ImportMappingsForm::SetSelectedImportType),
                      MakeFunctor<Number::Getter>(*this, &ImportMappingsForm::GetSelectedImportType),
                      MakeFunctor<Number::Validator>(*this, &ImportMappingsForm::ValidateSelectedImportType),
                      MakeFunctor<Number::Adviser>(*this, &ImportMappingsForm::AdviseSelectedImportType),
                      MakeFunctor<Number::Adviser>(*this, &ImportMappingsForm::UnadviseSelectedImportType));
    FormWinCreate(GetModuleInstance(), kEditForm, &CFormIF::Proc, this, 0, nullptr, 0, 0, this, 1, &formResult,
                  FormBinding::PickList, FormBinding::ByBinder, &mappingBinder, 0, mappingList, FormBinding::End,
                  FormBinding::PickList, FormBinding::ByBinder, &typeBinder, 0, typeList, FormBinding::End,
                  FormBinding::Table, FormBinding::ByCallback, &ImportMappingsTableProc, FormBinding::End);
    m_mappingPickList = nullptr;
    // The user may have chosen another mapping in the window, so the current one counts here and
    // not the `mappingId` that was passed in.
    if (formResult == kSaveButton && m_currentMapping != nullptr)
    {
        ImportMapping mapping;
        FillMapping(mapping, true);
        // FillMapping sets no id; without it the update couldn't tell which stored mapping is
        // meant.
        mapping.SetId(m_currentMapping->GetId());
        // Set before the store, so the id is reported even when the update fails; the status tells
        // whether it was saved.
        mappingIdOut = m_currentMapping->GetId();
        status = GuardedMappingStore([&] { return m_mappings->UpdateMapping(mapping); }, kNotStored);
    }
    else if (formResult == kSaveAsButton)
    {
        ImportMapping mapping;
        // The name is the one that SaveAs got from the name window and left in m_mappingName.
        FillMapping(mapping, false);
        std::int32_t newId = 0;
        status = GuardedMappingStore([&] { return m_mappings->AddMapping(mapping, &newId); }, kNotStored);
        if (status.Succeeded())
            mappingIdOut = static_cast<std::uint32_t>(newId);
    }
    return status;
}

// Checks what the pressed button needs and warns at the object concerned. Add needs a new name,
// Save a chosen mapping, Delete a chosen mapping and a yes; all but Delete then need a type, all
// required fields and at least one mapped field.
bool ImportMappingsForm::CanClose(SHORT objectId)
{
    FormMgrTag* manager = Manager();
    if (m_addShape)
    {
        // The prompt left standing counts as no name, in whatever case. The comma in the return
        // shows the warning first and then answers false.
        if (m_mappingName.IsEmpty() ||
            Util::CompareStrings(m_mappingName, kNamePrompt, Util::CaseSensitivity::Insensitive) ==
                Util::StringCompareResult::Equal)
            return FormMgrWarnMsg(manager, kNameObject, GetModuleInstance(), kEditorTable, kEnterName), false;
        if (m_mappings->IsNameInUse(&m_mappingName))
            return FormMgrWarnMsg(manager, kNameObject, GetModuleInstance(), kEditorTable, kDuplicateName), false;
    }
    else if (objectId != kSaveAsButton)
    {
        if (m_currentMapping == nullptr)
            return FormMgrWarnMsg(manager, kMappingObject, GetModuleInstance(), kEditorTable, kSelectMapping), false;
        if (objectId == kDeleteButton)
        {
            const SHORT answer =
                MessageContextContainer::YesNoMsgO({}, TableText(kDeleteTitle), TableText(kDeleteQuestion));
            // The focus goes back to the mapping list whatever the answer was. Delete ends here,
            // because the state of the table doesn't matter to it.
            FormMgrSelectObj(manager, kMappingObject, 0, 0);
            return answer == kYes;
        }
    }
    if (m_selectedImportType == 0)
        return FormMgrWarnMsg(manager, kTypeObject, GetModuleInstance(), kEditorTable, kSelectType), false;
    ImportType* type = SelectedType();
    if (!Util::Ops::Verify(type != nullptr, "pTypeObj != NULL"))
        return false;
    bool anyMapped = false;
    bool plural = false;
    Util::TString<char> required;
    // Both bounds are tested, as the buffer and the type's field list are separate and an index
    // has to be valid in both.
    for (std::size_t index = 0; index < type->GetFieldCount() && index < m_mappedColumns.size(); ++index)
    {
        const ImportField* field = type->GetFieldAt(static_cast<int>(index));
        // A mapped field only proves that something is mapped; an unmapped one matters only if the
        // type requires it.
        if (m_mappedColumns[index] != kUnmapped)
            anyMapped = true;
        else if (field != nullptr && type->IsRequiredField(field))
        {
            if (!required.IsEmpty())
            {
                // Every missing field is gathered for one message: "Name" alone gives "Name
                // field", "Name" and "Terms" give "Name, Terms fields".
                required += ", ";
                plural = true;
            }
            required += field->GetName();
        }
    }
    if (!required.IsEmpty())
    {
        required += plural ? " fields" : " field";
        Util::TString<char> text;
        text.Format(TableText(kMapRequired), required.c_str());
        FormMgrWarnMsg(manager, kTableObject, text);
        return false;
    }
    // Reached only when no required field is missing, so it catches types without required fields
    // whose table was left blank.
    if (!anyMapped)
        return FormMgrWarnMsg(manager, kTableObject, GetModuleInstance(), kEditorTable, kMapOneField), false;
    return true;
}

bool ImportMappingsForm::OnCreate()
{
    // The button is only hidden here; ImportOrExportMappings asks the same question again before
    // it acts.
    if (!MayImportOrExport())
        FormObjHide(FormWinGetObjHandle(GetFormWindow(), kImportExportButton));
    return true;
}

// The return value decides the window's fate: close with the pressed button as the result, refuse
// the click, or carry on. The result that reaches EditMapping is therefore the button id, which it
// compares with kSaveButton and kSaveAsButton.
SHORT ImportMappingsForm::OnObjClick(SHORT objectId, SHORT* out)
{
    switch (objectId)
    {
    case kSaveButton:
        return CanClose(kSaveButton) ? kCloseAsPressed : kRefuseClick;
    case kDeleteButton:
        // The add shape has no stored mapping to delete. The window stays open after a delete,
        // whether or not it went through.
        if (!m_addShape && CanClose(kDeleteButton))
            DeleteCurrentMapping();
        return kFormClickGoOn;
    case kSaveAsButton:
        return SaveAs() ? kCloseAsPressed : kGoOn;
    case kImportExportButton:
        ImportOrExportMappings();
        return kFormClickGoOn;
    default:
        return CFormIF::OnObjClick(objectId, out);
    }
}

// Deletes in the store first and changes the window only when that succeeded, so the list never
// loses a mapping that still exists.
void ImportMappingsForm::DeleteCurrentMapping()
{
    // Copied because SetSelectedMapping(0) below overwrites m_selectedMapping.
    const std::uint16_t id = m_selectedMapping;
    // A mapping that the company file keeps stays in the list, and the user learns why.
    if (const Util::Status deleted = GuardedMappingStore([&] { return m_mappings->DeleteMapping(id); }, kNotDeleted);
        deleted.Failed())
    {
        FormMgrWarnMsg(Manager(), kMappingObject, deleted.Text().c_str());
        return;
    }
    PickListDeleteItemID(m_mappingPickList, id);
    // Replaces the pointer to the deleted mapping without reading it, and sets the type to none.
    // The empty functor names no originator to be passed over.
    SetSelectedMapping(0, CBFunctor0{});
    FormMgrRefreshObj(Manager(), kMappingObject);
    // Nothing is left to save to; SetSelectedMapping enables the button again when a mapping is
    // chosen.
    FormMgrDisableObj(Manager(), kSaveButton);
}

bool ImportMappingsForm::SaveAs()
{
    // Tested before the name is asked for, so the user doesn't type one in vain. With a limit of
    // 20 and 19 mappings a copy is allowed; with 20 it is refused.
    if (m_mappings->GetMappingCount() >= m_mappingLimit)
    {
        char format[kLimitTextBytes];
        GetIndStringC(format, GetModuleInstance(), kEditorTable, kLimitReached);
        Util::TString<char> text;
        text.Format(format, static_cast<int>(m_mappingLimit));
        FormMgrWarnMsg(Manager(), kMappingObject, text);
        return false;
    }
    if (!CanClose(kSaveAsButton))
        return false;
    ImportMappingsNameForm nameForm;
    Util::Status status;
    // Starts as Cancel, so a name window that never ran counts as cancelled.
    SHORT result = FormButton::Cancel;
    // m_mappingName is both the suggestion and the result; it changes only when the name window
    // ends with OK.
    nameForm.ExecuteForm(status, m_mappings, m_mappingName, result);
    return status.Succeeded() && result == FormButton::Ok;
}

bool ImportMappingsForm::MayImportOrExport() const
{
    // Open to users of the new interface, and otherwise only when the key in the debug settings
    // file is not zero.
    return UtilInNewUI() != FALSE ||
           _UtilGetPrivateProfileInt(kDebugSection, kImportExportKey, 0, GetLHDebugIniFileName()) != 0;
}

void ImportMappingsForm::ImportOrExportMappings()
{
    if (!MayImportOrExport())
        return;
    ImportMappingsImportExportForm dialog;
    SHORT result = FormButton::Cancel;
    const Util::Status status = dialog.ExecuteForm(m_mappings, result);
    // The add shape shows no list of mappings, so there is nothing to refresh after an import.
    if (status.Failed() || result != FormButton::Ok || m_addShape)
        return;
    // Built anew because the import may have added mappings. Passing null leaves m_selectedMapping
    // as it is.
    m_mappingPickList = CreateMappingPickList(nullptr);
    FormMgrSetObjPickListHandle(Manager(), kMappingObject, m_mappingPickList);
    FormMgrRefreshObj(Manager(), kMappingObject);
}

FormMgrTag* ImportMappingsForm::Manager() const
{
    // Needs an open window; code that can run without one tests GetFormWindow first.
    return FormWinGetFormMgr(GetFormWindow());
}

// Properties.

LONG ImportMappingsForm::ValidateMappingName(const Util::TString<char>&)
{
    // Accepts any text while the user types; the name is judged by CanClose when it is to be
    // saved.
    return 0;
}

LONG ImportMappingsForm::SetMappingName(const Util::TString<char>& name, CBFunctor0 originator)
{
    m_mappingName = name;
    // The originator is left out, so the control that made the change isn't told about it again.
    m_mappingNameSite.AdviseAllExcept(originator);
    return 0;
}

const Util::TString<char>& ImportMappingsForm::GetMappingName()
{
    return m_mappingName;
}

void ImportMappingsForm::AdviseMappingName(CBFunctor0 sink)
{
    m_mappingNameSite.Advise(sink);
}

void ImportMappingsForm::UnadviseMappingName(CBFunctor0 sink)
{
    m_mappingNameSite.Unadvise(sink);
}

LONG ImportMappingsForm::ValidateSelectedMapping(const std::uint16_t&)
{
    // Every choice is accepted here; SetSelectedMapping itself can take one back.
    return 0;
}

// Choosing a mapping sets off a chain: the current mapping, the highest column id, the import type
// with its column buffer, and last the advisers. The order matters, as each step reads what the
// one before it set.
LONG ImportMappingsForm::SetSelectedMapping(const std::uint16_t& id, CBFunctor0 originator)
{
    // Without a window the values are still set, and only the calls to the form manager are left
    // out.
    FormMgrTag* manager = GetFormWindow() != nullptr ? Manager() : nullptr;
    if (id != 0 && manager != nullptr)
        FormMgrEnableObj(manager, kSaveButton);
    m_selectedMapping = id;
    m_currentMapping = id != 0 ? m_mappings->GetMapping(id) : nullptr;
    // File names are compared without regard to case. The message comes only when they differ,
    // because && stops at the first false part.
    if (m_currentMapping != nullptr &&
        Util::CompareStrings(m_currentMapping->GetDataFileName(), m_dataFileName, Util::CaseSensitivity::Insensitive) !=
            Util::StringCompareResult::Equal &&
        OneTimeMessage(GetModuleInstance(), kOtherFileMessage, nullptr, nullptr, nullptr) != kOneTimeGoOn)
    {
        m_selectedMapping = 0;
        m_currentMapping = nullptr;
        // The control still shows the choice that was just taken back, so it has to read the value
        // again.
        if (manager != nullptr)
            FormMgrRefreshObj(manager, kMappingObject);
    }
    m_columns->SetMaxId(
        static_cast<std::uint16_t>(m_currentMapping != nullptr ? m_currentMapping->GetMaxExternalFieldIndex() : 0));
    // Type 0 goes with no mapping, and the table then has no rows.
    const std::uint16_t type = m_currentMapping != nullptr ? m_currentMapping->GetImportType() : 0;
    // Fills the buffer from m_currentMapping, which therefore has to be settled by now.
    SetSelectedImportType(type, CBFunctor0{});
    if (manager != nullptr)
        FormMgrRefreshObj(manager, kTypeObject);
    m_selectedMappingSite.AdviseAllExcept(originator);
    return 0;
}

const std::uint16_t& ImportMappingsForm::GetSelectedMapping()
{
    return m_selectedMapping;
}

void ImportMappingsForm::AdviseSelectedMapping(CBFunctor0 sink)
{
    m_selectedMappingSite.Advise(sink);
}

void ImportMappingsForm::UnadviseSelectedMapping(CBFunctor0 sink)
{
    m_selectedMappingSite.Unadvise(sink);
}

LONG ImportMappingsForm::ValidateSelectedImportType(const std::uint16_t&)
{
    return 0;
}

// Refills the buffer on each call, so column choices not yet saved are lost. Picking another type
// leaves all fields unmapped; going back to the type of the current mapping brings back its stored
// columns.
LONG ImportMappingsForm::SetSelectedImportType(const std::uint16_t& type, CBFunctor0 originator)
{
    m_selectedImportType = type;
    const LONG result = AllocateMappedBufferForSelectedImportType(m_currentMapping);
    // The table reads its rows from the buffer, so it is refreshed only after the refill.
    if (result == 0 && GetFormWindow() != nullptr)
        FormMgrRefreshObj(Manager(), kTableObject);
    m_selectedImportTypeSite.AdviseAllExcept(originator);
    return result;
}

const std::uint16_t& ImportMappingsForm::GetSelectedImportType()
{
    return m_selectedImportType;
}

void ImportMappingsForm::AdviseSelectedImportType(CBFunctor0 sink)
{
    m_selectedImportTypeSite.Advise(sink);
}

void ImportMappingsForm::UnadviseSelectedImportType(CBFunctor0 sink)
{
    m_selectedImportTypeSite.Unadvise(sink);
}

// The table and the mapping.

ImportType* ImportMappingsForm::SelectedType() const
{
    if (m_selectedImportType == 0 || m_types == nullptr)
        return nullptr;
    // Type ids count from 1 and positions from 0: type 3 is at position 2. The pick list hands out
    // ids, so this holds only while the types are kept in the order of their ids.
    return m_types->GetTypeAt(static_cast<std::uint16_t>(m_selectedImportType - 1));
}

// Gives the buffer one entry for each field of the selected type and, if the mapping is of that
// type, copies its columns in. A null mapping is allowed and leaves all entries unmapped.
LONG ImportMappingsForm::AllocateMappedBufferForSelectedImportType(ImportMapping* mapping)
{
    if (m_selectedImportType == 0)
        return 0;
    m_mappedColumns.clear();
    ImportType* type = SelectedType();
    if (type == nullptr)
        return 0;
    m_mappedColumns.assign(type->GetFieldCount(), kUnmapped);
    // The field ids of a mapping belong to its own type, so looking them up under another type
    // would bind the wrong fields.
    if (mapping == nullptr || mapping->GetImportType() != m_selectedImportType)
        return 0;
    for (std::size_t index = 0; index < m_mappedColumns.size(); ++index)
    {
        const ImportField* field = type->GetFieldAt(static_cast<int>(index));
        // The buffer goes by the field's position in the type, the mapping by field id, so each
        // position is first turned into an id. A field the mapping doesn't name stays unmapped.
        const ImportMappingFld* mapped = field != nullptr ? mapping->GetMappingFld(field->GetId()) : nullptr;
        if (mapped != nullptr)
            m_mappedColumns[index] = mapped->GetExternalFieldIndex();
    }
    return 0;
}

std::uint16_t ImportMappingsForm::GetSelectedImportTypeFieldCount()
{
    // No type chosen is an ordinary state and gives an empty table; a type id without a type is an
    // error and is reported through Verify.
    if (m_selectedImportType == 0)
        return 0;
    if (!Util::Ops::Verify(m_types != nullptr, "m_pTypeMgr != NULL"))
        return 0;
    ImportType* type = SelectedType();
    if (!Util::Ops::Verify(type != nullptr, "pTypeObj != NULL"))
        return 0;
    return static_cast<std::uint16_t>(type->GetFieldCount());
}

const Util::TString<char>& ImportMappingsForm::GetSelectedImportTypeFieldText(LONG row)
{
    // The result is a reference, so the empty text has to be a member; a local string would be
    // gone on return.
    if (m_selectedImportType == 0)
        return m_emptyText;
    if (!Util::Ops::Verify(m_types != nullptr, "m_pTypeMgr != NULL"))
        return m_emptyText;
    ImportType* type = SelectedType();
    if (!Util::Ops::Verify(type != nullptr, "pTypeObj != NULL"))
        return m_emptyText;
    const ImportField* field = type->GetFieldAt(static_cast<int>(row));
    if (!Util::Ops::Verify(field != nullptr, "pFieldObj != NULL"))
        return m_emptyText;
    return field->GetName();
}

std::uint16_t ImportMappingsForm::GetMappedColumn(std::uint32_t row) const
{
    // A row beyond the buffer reads as unmapped, and SetMappedColumn ignores one, so the table may
    // ask about rows while the type changes.
    return row < m_mappedColumns.size() ? m_mappedColumns[row] : kUnmapped;
}

void ImportMappingsForm::SetMappedColumn(std::uint32_t row, std::uint16_t column)
{
    if (row < m_mappedColumns.size())
        m_mappedColumns[row] = column;
}

// Writes the state of the window into a fresh mapping. The id is left to the caller, because a new
// mapping gets its id from the store.
void ImportMappingsForm::FillMapping(ImportMapping& mapping, bool keepName)
{
    mapping.SetDataFileName(m_dataFileName);
    // With `keepName` the stored name stays; otherwise, or with no current mapping, the name typed
    // by the user is taken.
    mapping.SetName(keepName && m_currentMapping != nullptr ? m_currentMapping->GetName() : m_mappingName.c_str());
    mapping.SetImportType(m_selectedImportType);
    ImportType* type = SelectedType();
    std::uint16_t mapped = 0;
    // Counted in a pass of its own, because the number of entries has to be set before they can be
    // fetched by index.
    for (std::uint16_t column : m_mappedColumns)
        if (column != kUnmapped)
            ++mapped;
    mapping.SetFieldCount(type != nullptr ? mapped : 0);
    if (type == nullptr)
        return;
    std::uint16_t next = 0;
    for (std::size_t index = 0; index < m_mappedColumns.size(); ++index)
    {
        if (m_mappedColumns[index] == kUnmapped)
            continue;
        // Entries are packed without gaps: columns 3, unmapped, 5 become entries 0 and 1, for the
        // first and third field.
        ImportMappingFld* entry = mapping.GetMappingFldAt(next++);
        const ImportField* field = type->GetFieldAt(static_cast<int>(index));
        if (entry == nullptr || field == nullptr)
            continue;
        entry->SetFieldId(field->GetId());
        entry->SetExternalFieldIndex(m_mappedColumns[index]);
        const ImportField* column = m_columns->GetFieldById(m_mappedColumns[index]);
        // A column id that the present file doesn't have keeps its index but gets an empty
        // heading.
        entry->SetExternalFieldName(column != nullptr ? CutText(column->GetName(), kColumnNameLimit).c_str() : "");
    }
}

// Pick lists.

PickListTag* ImportMappingsForm::CreateImportTypePickList(const ImportMapping* mapping)
{
    // The caller owns the list until a window takes it. When a mapping is given, its type also
    // becomes the selected one.
    PickListTag* list = PickListNew();
    if (list == nullptr)
        return nullptr;
    PickListAddItem(list, kSelectTypeItem, kNoneItem);
    for (ImportType* type = m_types->GetFirstType(); type != nullptr; type = m_types->GetNextType())
    {
        // The item value is the type's id, which is what SelectedType expects to find in
        // m_selectedImportType.
        PickListAddItem(list, CutText(type->GetName(), kTypeNameLimit).c_str(), type->GetId());
        if (mapping != nullptr && mapping->GetImportType() == type->GetId())
            m_selectedImportType = type->GetId();
    }
    return list;
}

PickListTag* ImportMappingsForm::CreateMappingPickList(const ImportMapping* mapping)
{
    PickListTag* list = PickListNew();
    if (list == nullptr)
        return nullptr;
    PickListAddItem(list, kSelectMappingItem, kNoneItem);
    for (ImportMapping* each = m_mappings->GetFirstMapping(); each != nullptr; each = m_mappings->GetNextMapping())
    {
        PickListAddItem(list, each->GetName(), static_cast<LONG>(each->GetId()));
        // Selects the given mapping as a side effect; with null the selection isn't touched.
        if (mapping != nullptr && mapping->GetId() == each->GetId())
            m_selectedMapping = static_cast<std::uint16_t>(each->GetId());
    }
    PickListSortItems(list, 0, 0);
    return list;
}

PickListTag* ImportMappingsForm::CreateExternalFieldPickList()
{
    // One column list at a time: the table's cells borrow it, and the editor frees it.
    if (m_columnPickList != nullptr)
        PickListDelete(std::exchange(m_columnPickList, nullptr));
    PickListTag* list = PickListNew();
    if (list == nullptr)
        return nullptr;
    // The blank entry is what the user picks to leave a field without a column.
    PickListAddItem(list, "", kEmptyColumnItem);
    for (const ImportField* column = m_columns->GetFirstField(); column != nullptr; column = m_columns->GetNextField())
        PickListAddItem(list, CutText(column->GetName(), kColumnNameLimit).c_str(), column->GetId());
    // Read after all items are in, so the blank entry is counted too.
    m_columnItemCount = PickListGetItemCount(list);
    return list;
}

// The name of a copy.

Util::Status ImportMappingsNameForm::ExecuteForm(Util::Status& status, ImportMappingMgr* mappings,
                                                 Util::TString<char>& name, SHORT& formResult)
{
    // Failure stands until the user ends the window with OK; only then does `name` change.
    status = NotDone();
    if (mappings == nullptr)
        return status;
    // Has to be set before the window opens, because the OK click looks names up in it.
    m_mappings = mappings;
    // The window edits its own copy, so Cancel leaves the caller's name alone.
    m_name = name;
    using Text = FOBinder<Util::TString<char>>;
    Text nameBinder(MakeFunctor<Text::Setter>(*this, &ImportMappingsNameForm::SetName),
                    MakeFunctor<Text::Getter>(*this, &ImportMappingsNameForm::GetName),
                    MakeFunctor<Text::Validator>(*this, &ImportMappingsNameForm::ValidateName),
                    MakeFunctor<Text::Adviser>(*this, &ImportMappingsNameForm::AdviseName),
                    MakeFunctor<Text::Adviser>(*this, &ImportMappingsNameForm::UnadviseName));
    FormWinCreate(GetModuleInstance(), kNameForm, &CFormIF::Proc, this, 0, nullptr, 0, 0, this, 1, &formResult,
                  FormBinding::Edit, FormBinding::ByBinder, &nameBinder, FormBinding::End);
    if (formResult == FormButton::Ok)
    {
        name = m_name;
        status = Util::Status::Success();
    }
    return status;
}

SHORT ImportMappingsNameForm::OnObjClick(SHORT objectId, SHORT* out)
{
    // Only OK needs checks; all other objects, Cancel among them, are left to the base class.
    if (objectId != FormButton::Ok)
        return CFormIF::OnObjClick(objectId, out);
    FormMgrTag* manager = FormWinGetFormMgr(GetFormWindow());
    if (m_name.IsEmpty())
        return FormMgrWarnMsg(manager, kNameObject, GetModuleInstance(), kEditorTable, kEnterName), kRefuseClick;
    // Checked while the window is still open, so the user can correct the name instead of losing
    // the copy.
    if (m_mappings->IsNameInUse(&m_name))
        return FormMgrWarnMsg(manager, kNameObject, GetModuleInstance(), kEditorTable, kDuplicateName), kRefuseClick;
    return kFormClickCloseAsPressed;
}

LONG ImportMappingsNameForm::ValidateName(const Util::TString<char>&)
{
    // Nothing is refused while typing; OnObjClick judges the name when OK is pressed.
    return 0;
}

LONG ImportMappingsNameForm::SetName(const Util::TString<char>& name, CBFunctor0 originator)
{
    m_name = name;
    m_nameSite.AdviseAllExcept(originator);
    return 0;
}

const Util::TString<char>& ImportMappingsNameForm::GetName()
{
    return m_name;
}

void ImportMappingsNameForm::AdviseName(CBFunctor0 sink)
{
    m_nameSite.Advise(sink);
}

void ImportMappingsNameForm::UnadviseName(CBFunctor0 sink)
{
    m_nameSite.Unadvise(sink);
}
