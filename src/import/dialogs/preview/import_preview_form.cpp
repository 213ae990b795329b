/*
 * Runs the preview window over records that the import manager holds. Run makes the records, has
 * the row list classify them and opens the window; from then on the two callbacks find the form
 * through the window's reference value and pass events to it. Binder setters only store a choice,
 * and the change event that follows acts on it. The selected row is kept both here and in the row
 * list, and the details list holds that row's record, so the three must change together.
 * Corrections go into the manager's records, which is why they survive a rebuild of the list.
 */
#include "src/import/dialogs/preview/import_preview_form.h"

#include "include/host/forms/lists.h"
#include "include/host/forms/pick_lists.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/tstring.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/import_preference_keys.h"
#include "src/import/dialogs/preview/preview_detail_list.h"
#include "src/import/dialogs/preview/preview_row_list.h"
#include "src/import/dialogs/preview/preview_table_data.h"

#include <cstdint>
#include <string>

namespace
{

constexpr SHORT kForm = 2003;
constexpr SHORT kMappingLabel = 130;
constexpr SHORT kFileLabel = 131;
constexpr SHORT kFilterList = 132;
constexpr SHORT kRowList = 133;
constexpr SHORT kDetailTable = 134;
constexpr SHORT kImportRowsRadio = 135;
constexpr SHORT kSkipRowsRadio = 136;
constexpr SHORT kFilterPickList = 138;
constexpr SHORT kSummaryLabel = 139;
constexpr SHORT kStatusColumn = 150;
// A column set resource, not a window object; that it has the list's number 133 doesn't link the
// two in code.
constexpr SHORT kRowColumnSet = 133;
/// How the list draws the Status cell of a row with errors.
constexpr SHORT kErrorFormat = 15;
constexpr SHORT kCellFormatKind = 1;
/// The list's flags in its binding.
constexpr LONG kRowListFlags = 0x145000;

constexpr SHORT kLabelTable = 2010;
constexpr SHORT kFileText = 1;
constexpr SHORT kMappingText = 2;
constexpr SHORT kRowsProcessedText = 3;
constexpr SHORT kErrorsText = 4;
constexpr SHORT kPercentText = 5;

// Indexed by PreviewRowStatus, so the order must follow the enum: 0 OK, 1 ERROR, 2 EMPTY.
constexpr const char* kStatusTexts[] = {"OK", "ERROR", "EMPTY"};
constexpr std::uint64_t kPercent = 100;
constexpr LONGLONG kLow16 = 0xFFFF;

Util::TString<char> LabelText(SHORT id)
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kLabelTable, id);
    return text;
}

// A stored number other than kErrorsImport counts as kErrorsSkip, so an unknown value never leads
// to importing rows with errors.
ImportErrorHandling ErrorHandlingPreference(const PrefsTag& preferences)
{
    return preferences.GetUserNumber(kErrorHandlingKey, kErrorsSkip) == kErrorsImport ? kErrorsImport : kErrorsSkip;
}

// Same rule as for the error handling: a number that is not kOnlyErrors shows all the data.
LONG FilterPreference(const PrefsTag& preferences)
{
    return preferences.GetUserNumber(kPreviewDataFilterKey, ImportPreviewForm::kAllData) ==
                   ImportPreviewForm::kOnlyErrors
               ? ImportPreviewForm::kOnlyErrors
               : ImportPreviewForm::kAllData;
}

} // namespace

// Without preferences the mapping id stays 0. The column manager is fetched before the details
// list is made, because that list copies the pointer in its constructor. The row list gets a
// reference to this unfinished form, which it only stores at this point.
ImportPreviewForm::ImportPreviewForm(ImportManager* manager) : m_manager(manager)
{
    if (const PrefsTag* preferences = PrefGetPrefHandle())
        m_mapping = preferences->GetUserNumber(kImportMappingKey, 0);
    m_manager->GetExternalFieldMgr(&m_columns);
    m_details = std::make_unique<PreviewDetailList>(static_cast<std::uint32_t>(m_mapping), *m_manager, m_columns);
    m_details->Fill();
    m_rows = std::make_unique<PreviewRowList>(*m_manager, *this);
}

// Defined here because the header only forward-declares the two list classes, and unique_ptr needs
// the complete types to delete them.
ImportPreviewForm::~ImportPreviewForm() = default;

SHORT ImportPreviewForm::Run()
{
    SHORT result = FormButton::Cancel;
    // The records must exist before the rows are built from them. On failure no window opens and
    // the caller gets an error id in place of a button.
    const Util::Status made = m_manager->GeneratePreview(static_cast<std::uint32_t>(m_mapping));
    if (made.Failed())
        return static_cast<SHORT>(m_manager->ErrorIDFromUtilStatus(made));
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences != nullptr)
        m_dataFilter = FilterPreference(*preferences);
    // Built after the stored filter is read, so that the list opens already filtered.
    m_rows->Build(m_dataFilter);

    PickListTag* filters = PickListIDLoadResource(GetModuleInstance(), kFilterPickList);
    using Long = FOBinder<LONG>;
    using Int = FOBinder<int>;
    using Handling = FOBinder<ImportErrorHandling>;
    using Self = ImportPreviewForm;
    // The binders and `result` are locals whose addresses go to the window, so they must outlive
    // it; don't move them into a narrower scope.
    Long filterBinder(MakeFunctor<Long::Setter>(*this, &Self::SetDataFilter),
                      MakeFunctor<Long::Getter>(*this, &Self::GetDataFilter));
    Int rowBinder(MakeFunctor<Int::Setter>(*this, &Self::SetSelectedRow),
                  MakeFunctor<Int::Getter>(*this, &Self::GetSelectedRow),
                  MakeFunctor<Int::Validator>(*this, &Self::ValidateSelectedRow));
    // Both radio buttons get a binder over the same m_errorHandling, so choosing one also decides
    // what the other reads.
    Handling importRowsBinder(MakeFunctor<Handling::Setter>(*this, &Self::SetErrorHandling),
                              MakeFunctor<Handling::Getter>(*this, &Self::GetErrorHandling));
    Handling skipRowsBinder(MakeFunctor<Handling::Setter>(*this, &Self::SetErrorHandling),
                            MakeFunctor<Handling::Getter>(*this, &Self::GetErrorHandling));
    // The bindings follow the order of the objects 132 to 136: filter, row list, details table and
    // the two radio buttons. Each group closes with its own End, so a new object needs a whole
    // group at the matching place.
    FormWinCreate(GetModuleInstance(), kForm, &ImportPreviewFormProc, this, 0, nullptr, 0, 0, this, 1, &result,
                  FormBinding::PickList, FormBinding::ByBinder, &filterBinder, 0, filters, FormBinding::End,
                  FormBinding::List, FormBinding::ByBinder, &rowBinder, kRowListFlags, FormBinding::End,
                  FormBinding::Table, FormBinding::ByCallback, &PreviewTableProc, FormBinding::End, FormBinding::Radio,
                  FormBinding::ByBinder, &importRowsBinder, FormBinding::End, FormBinding::Radio, FormBinding::ByBinder,
                  &skipRowsBinder, FormBinding::End);
    // UpdateSummary tests this pointer, so a later call can't set a title on a window that is
    // gone.
    m_window = nullptr;
    return result;
}

bool ImportPreviewForm::OnCreate(FormWinTag* window)
{
    // Set first, since SetLabels and the summary write through it.
    m_window = window;
    if (ColumnSetTag* columns = LoadColumnResource(GetModuleInstance(), kRowColumnSet))
        FOListSetHCols(FormWinGetObjHandle(window, kRowList), columns);
    // With rows present the first one is selected and its fields are loaded before the first
    // drawing. With none, the selection stays -1 and the details table stays empty.
    if (m_rows->GetRowCount() > 0)
    {
        m_selectedRow = 0;
        m_rows->SetSelectedRow(0);
        m_details->SetCurrentRecord(m_rows->GetRecord(0));
        m_details->Fill();
    }
    SetLabels();
    m_manager->BeginPreviewIteration();
    return true;
}

// A missing file name or a mapping that isn't found leaves the label with its caption alone.
void ImportPreviewForm::SetLabels()
{
    Util::TString<char> file;
    const Util::TString<char>* fileName = m_manager->GetFileName();
    file.Format("%s %s", LabelText(kFileText).c_str(), fileName != nullptr ? fileName->c_str() : "");
    FormWinSetObjTitle(m_window, kFileLabel, file);
    ImportMappingMgr* mappings = m_manager->GetMappingMgr();
    const ImportMapping* mapping = mappings != nullptr ? mappings->GetMapping(m_mapping) : nullptr;
    Util::TString<char> used;
    used.Format("%s %s", LabelText(kMappingText).c_str(), mapping != nullptr ? mapping->GetName() : "");
    FormWinSetObjTitle(m_window, kMappingLabel, used);
    UpdateSummary();
}

void ImportPreviewForm::UpdateSummary()
{
    // The total counts the manager's records and not the visible rows, and the error count is
    // taken before filtering, so the summary reads the same under both filters. With 3 records and
    // 1 error the percentage is 100 / 3 = 33. The product is formed in 64 bits because 32 would
    // overflow above 42,949,672 errors.
    const auto total = static_cast<std::uint32_t>(m_manager->GetPreviewRecordCount());
    const std::uint32_t errors = m_rows->GetErrorCount();
    // Whole percents cut toward zero, counted in integers: in floating point 29 of 100 comes to 28.999... and
    // would show as 28.
    const int percent = total == 0 ? 0 : static_cast<int>(std::uint64_t{errors} * kPercent / total);
    Util::TString<char> summary;
    summary.Format("%d %s %d %s %d %s", static_cast<int>(total), LabelText(kRowsProcessedText).c_str(),
                   static_cast<int>(errors), LabelText(kErrorsText).c_str(), percent, LabelText(kPercentText).c_str());
    if (m_window != nullptr)
        FormWinSetObjTitle(m_window, kSummaryLabel, summary);
}

// The record is set before Fill, which reads it; a selection of -1 gives a null record and so an
// empty table. The row list is told the same row because RecheckSelectedRow works on its copy.
void ImportPreviewForm::ShowSelectedRecord()
{
    m_details->SetCurrentRecord(m_selectedRow >= 0 ? m_rows->GetRecord(m_selectedRow) : nullptr);
    m_details->Fill();
    m_rows->SetSelectedRow(m_selectedRow);
}

void ImportPreviewForm::OnObjChanged(SHORT objectId)
{
    if (objectId == kFilterList)
    {
        // The old row number means nothing once the rows are rebuilt, so the selection starts
        // again at the first row. If the errors-only filter leaves no row, it becomes -1 and the
        // record is dropped, so a late edit finds nothing to change.
        m_rows->Build(m_dataFilter);
        if (m_rows->GetRowCount() == 0)
        {
            m_details->Clear();
            m_details->SetCurrentRecord(nullptr);
            m_selectedRow = -1;
            m_rows->SetSelectedRow(-1);
        }
        else
        {
            m_selectedRow = 0;
            ShowSelectedRecord();
        }
        FormWinRefreshObj(m_window, kRowList);
    }
    else if (objectId == kRowList)
        ShowSelectedRecord();
    else
        return;
    // Reached for the filter and the row list, since either can change the record shown; other
    // objects have returned by now.
    FormWinRefreshObj(m_window, kDetailTable);
}

// Loads the stored choices into the bound fields before the radio buttons are redrawn. Run reads
// only the filter, so this is where the stored error handling first reaches the window. Without
// preferences the fields keep their values.
bool ImportPreviewForm::OnRefresh()
{
    if (const PrefsTag* preferences = PrefGetPrefHandle())
    {
        m_errorHandling = ErrorHandlingPreference(*preferences);
        m_dataFilter = FilterPreference(*preferences);
    }
    FormWinRefreshObj(m_window, kImportRowsRadio);
    FormWinRefreshObj(m_window, kSkipRowsRadio);
    if (m_selectedRow >= 0)
        ShowSelectedRecord();
    FormWinRefreshObj(m_window, kDetailTable);
    return true;
}

SHORT ImportPreviewForm::OnObjClick(SHORT objectId)
{
    switch (objectId)
    {
    case FormButton::Cancel:
        // Closing gives up the preview, so its records go before the window ends.
        m_manager->ResetPreview();
        FormMgrPostBtnClick(FormWinGetFormMgr(m_window), kFormClickEndAfterClose, 0, FormButton::Cancel);
        return kFormClickEndAfterClose;
    case FormButton::Ok:
    case kImportButton:
        // The choices are stored only on OK and Import; after a close the preferences keep what
        // they had. The records stay untouched here for the import that follows.
        if (PrefsTag* preferences = PrefGetPrefHandle())
        {
            preferences->SetUserNumber(kErrorHandlingKey, m_errorHandling);
            preferences->SetUserNumber(kPreviewDataFilterKey, m_dataFilter);
        }
        return kFormClickCloseAsPressed;
    default:
        return kFormClickGoOn;
    }
}

LONGLONG ImportPreviewForm::GetRowCount(SHORT objectId) const
{
    return objectId == kRowList ? static_cast<LONGLONG>(m_rows->GetRowCount()) : 0;
}

// Appends the cells in the order status, number, name. The event passes the bucket's address as an
// integer, hence the cast. A row out of range appends nothing.
LONGLONG ImportPreviewForm::GetRowCells(SHORT objectId, LONGLONG row, LONGLONG bucket) const
{
    const PreviewRow* shown = objectId == kRowList ? m_rows->GetRow(row) : nullptr;
    if (shown == nullptr)
        return 0;
    auto* cells = reinterpret_cast<Bucket*>(bucket);
    // A value beyond the enum is shown as OK, which keeps the index inside kStatusTexts.
    const std::size_t status = shown->status <= kPreviewRowEmpty ? shown->status : kPreviewRowOk;
    Bucket_AppendObject(cells, kStatusTexts[status], kBucketText);
    // The number is the record's place in the preview counted from 1, not the row's place in the
    // list: record index 4 shows as 5 even when the filter makes it the first row.
    Bucket_AppendObject(cells, std::to_string(shown->recordIndex + 1).c_str(), kBucketText);
    Bucket_AppendObject(cells, shown->name, kBucketText);
    return 0;
}

// Changes the request in place, and only for the status cell of a row with errors. The answer is 1
// whether or not a format was set.
LONGLONG ImportPreviewForm::GetCellFormat(SHORT objectId, LONGLONG request) const
{
    auto* format = reinterpret_cast<CellFormatRequest*>(request);
    if (objectId == kRowList && format != nullptr && format->kind == kCellFormatKind && format->column == kStatusColumn)
        if (const PreviewRow* row = m_rows->GetRow(format->row); row != nullptr && row->status == kPreviewRowError)
            format->format = kErrorFormat;
    return 1;
}

// Expects the new text to be in the details row already. `detailRow` also indexes the record's
// fields, because the details list keeps one row per mapped field in the same order. The row list
// must have the same record selected, or the recheck would look at another one.
void ImportPreviewForm::ApplyCorrection(std::uint32_t detailRow)
{
    ImportRecord* record = m_details->GetCurrentRecord();
    if (record != nullptr)
    {
        ImportFieldData* field = record->GetFieldAt(detailRow);
        const PreviewDetailRow* row = m_details->GetRow(detailRow);
        if (field != nullptr && row != nullptr)
        {
            field->SetValue(row->data);
            // What the checks found before (an existing element, a looked-up vendor) no longer holds.
            record->ForgetFindings();
        }
        // Runs after the value is set and the findings are forgotten, so it judges the new state
        // and updates the count and summary. Fill then fetches the new error texts. A row that is
        // now right stays in an errors-only list until the next rebuild.
        m_rows->RecheckSelectedRow();
        m_details->Fill();
    }
    FormWinRefreshObj(m_window, kRowList);
}

// Bound properties.

LONG ImportPreviewForm::SetDataFilter(const LONG& filter, CBFunctor0)
{
    // Only stored here; OnObjChanged rebuilds the rows from it.
    m_dataFilter = filter;
    return 0;
}

const LONG& ImportPreviewForm::GetDataFilter()
{
    // Binder getters return a reference, so the value must live in a member and not in a local.
    return m_dataFilter;
}

LONG ImportPreviewForm::SetSelectedRow(const int& row, CBFunctor0)
{
    m_selectedRow = row;
    return 0;
}

const int& ImportPreviewForm::GetSelectedRow()
{
    return m_selectedRow;
}

LONG ImportPreviewForm::ValidateSelectedRow(const int&)
{
    // Accepts every row; the lookups in the row list do the range check.
    return 0;
}

LONG ImportPreviewForm::SetErrorHandling(const ImportErrorHandling& handling, CBFunctor0)
{
    // Kept in the form until OK or Import writes it to the preferences.
    m_errorHandling = handling;
    return 0;
}

const ImportErrorHandling& ImportPreviewForm::GetErrorHandling()
{
    return m_errorHandling;
}

// Callbacks.

LONGLONG ImportPreviewFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1,
                               LONGLONG value2)
{
    auto* form = static_cast<ImportPreviewForm*>(FormWinGetRefCon(window));
    if (form == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Made:
        // The callback's sense is reversed: success answers 0, failure 1.
        return form->OnCreate(window) ? 0 : 1;
    case FormEvent::Refresh:
        return form->OnRefresh() ? 0 : 1;
    case FormEvent::Clicked: {
        const SHORT answer = form->OnObjClick(objectId);
        // Keeps a negative SHORT from being sign-extended into the wide answer: -1 would go out as
        // 65535.
        return answer & kLow16;
    }
    case FormEvent::Changed:
        form->OnObjChanged(objectId);
        return 0;
    case FormEvent::ListRowCount:
        return form->GetRowCount(objectId);
    case FormEvent::ListRowCells:
        return form->GetRowCells(objectId, value1, value2);
    case FormEvent::CellFormat:
        return form->GetCellFormat(objectId, value1);
    case FormEvent::Other:
    case FormEvent::RowChosen:
        return form->OnOtherEvent();
    default:
        return 0;
    }
}

LONGLONG PreviewTableProc(TableTag* table, SHORT event, LONGLONG argument, void* rowModel)
{
    auto* form = static_cast<ImportPreviewForm*>(FormWinGetRefCon(FormWinGetHandleFromTable(table)));
    auto* data = static_cast<PreviewTableData*>(rowModel);
    switch (event)
    {
    case TableEvent::Create: {
        if (form == nullptr)
            return 0;
        // The unique_ptr frees the data if SetRow or CreateBinders throws; ownership passes to the
        // table only at the release.
        auto made = std::make_unique<PreviewTableData>(*form, form->Details());
        made->SetRow(0);
        made->CreateBinders();
        // The table holds its data until it sends Destroy.
        return reinterpret_cast<LONGLONG>(made.release());
    }
    case TableEvent::Destroy:
        // The data to delete arrives in `argument`, as the number that Create answered, and not in
        // `rowModel`.
        delete reinterpret_cast<PreviewTableData*>(argument);
        return 1;
    case TableEvent::Query:
        return 1;
    case TableEvent::BindColumns:
        if (data == nullptr)
            return 0;
        // Four columns, of which only the third can be edited.
        return TableSetOffsets(table, TableCell::Text, data->Binder(0), TableCell::Text, data->Binder(1),
                               TableCell::EditText, data->Binder(2), TableCell::Text, data->Binder(3), 0);
    // One data object serves the whole table and is pointed at each row in turn, so nothing may
    // rely on its row between events.
    case TableEvent::MoveToRow:
        if (data != nullptr)
            data->SetRow(static_cast<std::uint32_t>(argument));
        return 0;
    case TableEvent::RowCount:
        return form != nullptr ? static_cast<LONGLONG>(form->Details().GetRowCount()) : 0;
    case TableEvent::CellEdited:
        if (form != nullptr)
            form->ApplyCorrection(static_cast<std::uint32_t>(argument));
        return 0;
    default:
        return 0;
    }
}
