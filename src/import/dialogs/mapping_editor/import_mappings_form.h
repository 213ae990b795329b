#pragma once

// The mapping editor: which column of the data file feeds which field of an import type, stored under a name as a
// mapping of the company file. Window 2100 adds a mapping; window 2101 edits, deletes or copies an existing one.
// The body of both is a table with a row per field of the chosen type and a pick list of the file's columns.

#include "include/host/forms/advisor_site.h"
#include "include/host/forms/form_if.h"
#include "include/host/forms/functor.h"
#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_mapping.h"
#include "src/import/engine/import_types.h"

#include <cstdint>
#include <vector>

class ImportMappingsForm : public CFormIF
{
public:
    /// The most mappings that Save As may leave in a company file, unless the caller gives another limit.
    static constexpr std::uint16_t kDefaultMappingLimit = 100;
    /// A field that no column feeds.
    static constexpr std::uint16_t kUnmapped = 65535;

    ImportMappingsForm(ImportMappingMgr* mappings, ImportTypeMgr* types, ImportExternalFieldMgr* columns,
                       const Util::TString<char>& dataFileName);
    ~ImportMappingsForm() override;
    ImportMappingsForm(const ImportMappingsForm&) = delete;
    ImportMappingsForm& operator=(const ImportMappingsForm&) = delete;

    /// Runs window 2100 with `importType` chosen (0: none). After Save the new mapping is stored and its id given.
    Util::Status AddMapping(Util::Status& status, std::uint32_t& newMappingId, SHORT& formResult,
                            std::uint16_t importType);
    /// Runs window 2101 on the mapping `mappingId` (0, or an id that is gone: none chosen). Save rewrites the
    /// chosen mapping, Save As adds a copy under a new name; `mappingIdOut` is the id stored, 0 for none.
    Util::Status EditMapping(Util::Status& status, std::uint32_t mappingId, std::uint16_t mappingLimit,
                             std::uint32_t& mappingIdOut, SHORT& formResult);

    /// The checks before Save (51), Delete (103) and Save As (104); a refusal has shown its message.
    virtual bool CanClose(SHORT objectId);

    // The bound properties.
    LONG ValidateMappingName(const Util::TString<char>& name);
    LONG SetMappingName(const Util::TString<char>& name, CBFunctor0 originator);
    const Util::TString<char>& GetMappingName();
    void AdviseMappingName(CBFunctor0 sink);
    void UnadviseMappingName(CBFunctor0 sink);
    LONG ValidateSelectedMapping(const std::uint16_t& id);
    LONG SetSelectedMapping(const std::uint16_t& id, CBFunctor0 originator);
    const std::uint16_t& GetSelectedMapping();
    void AdviseSelectedMapping(CBFunctor0 sink);
    void UnadviseSelectedMapping(CBFunctor0 sink);
    LONG ValidateSelectedImportType(const std::uint16_t& type);
    LONG SetSelectedImportType(const std::uint16_t& type, CBFunctor0 originator);
    const std::uint16_t& GetSelectedImportType();
    void AdviseSelectedImportType(CBFunctor0 sink);
    void UnadviseSelectedImportType(CBFunctor0 sink);

    /// One entry per field of the chosen type, taken from the mapping when it is of that type. 0, or E_OUTOFMEMORY.
    LONG AllocateMappedBufferForSelectedImportType(ImportMapping* mapping);
    std::uint16_t GetSelectedImportTypeFieldCount();
    const Util::TString<char>& GetSelectedImportTypeFieldText(LONG row);
    /// The column that feeds the field of the row, or kUnmapped.
    std::uint16_t GetMappedColumn(std::uint32_t row) const;
    void SetMappedColumn(std::uint32_t row, std::uint16_t column);
    /// The number of items of the column pick list (its empty item included).
    LONG GetColumnItemCount() const { return m_columnItemCount; }
    PickListTag* GetColumnPickList() const { return m_columnPickList; }
    /// Writes the editor's choices into the mapping: the current mapping's name when `keepName`, else the typed one.
    void FillMapping(ImportMapping& mapping, bool keepName);

protected:
    bool OnCreate() override;
    SHORT OnObjClick(SHORT objectId, SHORT* out) override;

private:
    PickListTag* CreateImportTypePickList(const ImportMapping* mapping);
    PickListTag* CreateMappingPickList(const ImportMapping* mapping);
    PickListTag* CreateExternalFieldPickList();
    ImportType* SelectedType() const;
    void DeleteCurrentMapping();
    /// True when the copy has a name and the window may close with Save As.
    bool SaveAs();
    void ImportOrExportMappings();
    bool MayImportOrExport() const;
    FormMgrTag* Manager() const;

    ImportMapping* m_currentMapping = nullptr;
    std::uint16_t m_selectedMapping = 0;
    std::uint16_t m_selectedImportType = 0;
    Util::TString<char> m_mappingName;
    Util::TString<char> m_emptyText;
    Util::TString<char> m_dataFileName;
    bool m_addShape = false;
    std::uint16_t m_mappingLimit = kDefaultMappingLimit;
    CSimpleAdvisorSite m_mappingNameSite;
    CSimpleAdvisorSite m_selectedMappingSite;
    CSimpleAdvisorSite m_selectedImportTypeSite;
    PickListTag* m_mappingPickList = nullptr;
    PickListTag* m_columnPickList = nullptr;
    LONG m_columnItemCount = 0;
    std::vector<std::uint16_t> m_mappedColumns;
    ImportMappingMgr* m_mappings;
    ImportTypeMgr* m_types;
    ImportExternalFieldMgr* m_columns;
};

/// Window 2102: the name of a copy, which no mapping of the company file may have yet.
class ImportMappingsNameForm : public CFormIF
{
public:
    ImportMappingsNameForm() = default;
    ~ImportMappingsNameForm() override = default;
    ImportMappingsNameForm(const ImportMappingsNameForm&) = delete;
    ImportMappingsNameForm& operator=(const ImportMappingsNameForm&) = delete;

    /// Runs the window with `name`; after OK the entered name is in `name` and the status succeeded.
    Util::Status ExecuteForm(Util::Status& status, ImportMappingMgr* mappings, Util::TString<char>& name,
                             SHORT& formResult);

    LONG ValidateName(const Util::TString<char>& name);
    LONG SetName(const Util::TString<char>& name, CBFunctor0 originator);
    const Util::TString<char>& GetName();
    void AdviseName(CBFunctor0 sink);
    void UnadviseName(CBFunctor0 sink);

protected:
    SHORT OnObjClick(SHORT objectId, SHORT* out) override;

private:
    ImportMappingMgr* m_mappings = nullptr;
    Util::TString<char> m_name;
    CSimpleAdvisorSite m_nameSite;
};

/// The callback of the editor's table (object 102); the editor is the reference value of the table's window.
LONGLONG ImportMappingsTableProc(TableTag* table, SHORT event, LONGLONG argument, void* rowModel);
