#pragma once

// The "Preview" window: the import manager reads every row of the chosen file through the chosen mapping into
// records that are checked but not saved. The list shows each record's status, the table the fields of the chosen
// one, and a value corrected there is checked again at once. OK and Import leave the records with the manager, so
// that the import saves them with their corrections; the close button throws them away.

#include "include/host/forms/fobinder.h"
#include "include/host/forms/forms.h"
#include "src/import/engine/import_manager.h"
#include "src/import/engine/import_settings.h"

#include <cstdint>
#include <memory>

class PreviewDetailList;
class PreviewRowList;

class ImportPreviewForm
{
public:
    /// What the list shows.
    enum DataFilter : LONG
    {
        kAllData = 0,
        kOnlyErrors = 1,
    };
    /// The button that imports from the preview at once.
    static constexpr SHORT kImportButton = 137;

    explicit ImportPreviewForm(ImportManager* manager);
    ~ImportPreviewForm();
    ImportPreviewForm(const ImportPreviewForm&) = delete;
    ImportPreviewForm& operator=(const ImportPreviewForm&) = delete;

    /// An import error id when the preview could not be made (23: cancelled); otherwise the button that ended the
    /// window: 51 OK, 137 Import, 52 closed.
    SHORT Run();

    bool OnCreate(FormWinTag* window);
    SHORT OnObjClick(SHORT objectId);
    bool OnRefresh();
    void OnObjChanged(SHORT objectId);
    LONGLONG GetRowCount(SHORT objectId) const;
    LONGLONG GetRowCells(SHORT objectId, LONGLONG row, LONGLONG bucket) const;
    LONGLONG GetCellFormat(SHORT objectId, LONGLONG request) const;
    LONGLONG OnOtherEvent() const { return 1; }

    /// Sets the summary label from the records and the row list's error count.
    void UpdateSummary();
    /// A corrected value of the details table's row: into the record, checked again, shown again.
    void ApplyCorrection(std::uint32_t detailRow);

    FormWinTag* GetWindow() const { return m_window; }
    PreviewDetailList& Details() const { return *m_details; }
    PreviewRowList& Rows() const { return *m_rows; }
    ImportManager& Manager() const { return *m_manager; }
    std::int32_t GetMapping() const { return m_mapping; }

private:
    void SetLabels();
    void ShowSelectedRecord();

    LONG SetDataFilter(const LONG& filter, CBFunctor0 originator);
    const LONG& GetDataFilter();
    LONG SetSelectedRow(const int& row, CBFunctor0 originator);
    const int& GetSelectedRow();
    LONG ValidateSelectedRow(const int& row);
    LONG SetErrorHandling(const ImportErrorHandling& handling, CBFunctor0 originator);
    const ImportErrorHandling& GetErrorHandling();

    FormWinTag* m_window = nullptr;
    ImportErrorHandling m_errorHandling = kErrorsSkip;
    ImportManager* m_manager;
    LONG m_dataFilter = kAllData;
    int m_selectedRow = -1;
    std::int32_t m_mapping = 0;
    std::unique_ptr<PreviewDetailList> m_details;
    std::unique_ptr<PreviewRowList> m_rows;
    ImportExternalFieldMgr* m_columns = nullptr;
};

/// The form callback of window 2003; the window's reference value is the ImportPreviewForm.
LONGLONG ImportPreviewFormProc(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                               LONGLONG value2);
/// The callback of the details table (object 134).
LONGLONG PreviewTableProc(TableTag* table, SHORT event, LONGLONG argument, void* rowModel);
