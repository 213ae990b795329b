#pragma once

// "Import/Export Mappings" (window 2115): writes some or all mappings of the company file to a mapping file, or
// adds those of a mapping file to the company file, leaving out names that are in use already.

#include "include/host/forms/advisor_site.h"
#include "include/host/forms/form_if.h"
#include "include/host/forms/functor.h"
#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/dialogs/mapping_file.h"

#include <cstdint>

class ImportMappingsImportExportForm : public CFormIF
{
public:
    /// The choice while the other mode is arranged.
    static constexpr std::uint16_t kNoChoice = 65535;

    ImportMappingsImportExportForm() = default;
    ~ImportMappingsImportExportForm() override;
    ImportMappingsImportExportForm(const ImportMappingsImportExportForm&) = delete;
    ImportMappingsImportExportForm& operator=(const ImportMappingsImportExportForm&) = delete;

    /// Runs the window over the company file's mappings.
    Util::Status ExecuteForm(ImportMappingMgr* mappings, SHORT& formResult);

    /// Reads the mapping file when its name is new, and lists what it holds.
    void CreateAndPopulateImportMappingPickList(const Util::TString<char>& fileName);
    void PopulateExportMappingPickList();
    void ShowImportControls();

    LONG ValidateImportFileName(const Util::TString<char>& name);
    LONG SetImportFileName(const Util::TString<char>& name, CBFunctor0 originator);
    const Util::TString<char>& GetImportFileName();
    void AdviseImportFileName(CBFunctor0 sink);
    void UnadviseImportFileName(CBFunctor0 sink);
    LONG ValidateImportChoice(const std::uint16_t& choice);
    LONG SetImportChoice(const std::uint16_t& choice, CBFunctor0 originator);
    const std::uint16_t& GetImportChoice();
    void AdviseImportChoice(CBFunctor0 sink);
    void UnadviseImportChoice(CBFunctor0 sink);
    LONG ValidateExportFileName(const Util::TString<char>& name);
    LONG SetExportFileName(const Util::TString<char>& name, CBFunctor0 originator);
    const Util::TString<char>& GetExportFileName();
    void AdviseExportFileName(CBFunctor0 sink);
    void UnadviseExportFileName(CBFunctor0 sink);
    LONG ValidateExportChoice(const std::uint16_t& choice);
    LONG SetExportChoice(const std::uint16_t& choice, CBFunctor0 originator);
    const std::uint16_t& GetExportChoice();
    void AdviseExportChoice(CBFunctor0 sink);
    void UnadviseExportChoice(CBFunctor0 sink);

protected:
    bool OnCreate() override;
    SHORT OnObjClick(SHORT objectId, SHORT* out) override;

private:
    enum Mode : std::int8_t
    {
        kNotArranged = -1,
        kExport = 0,
        kImport = 1,
    };

    void BrowseForImport();
    void BrowseForExport();
    FormMgrTag* Manager() const;
    void ShowObjects(std::initializer_list<SHORT> enabled, std::initializer_list<SHORT> disabled) const;

    std::int8_t m_mode = kImport;
    std::int8_t m_arrangedMode = kNotArranged;
    Util::TString<char> m_importFileName;
    ImportMappingsImporter m_importer;
    std::uint16_t m_importChoice = 0;
    std::uint16_t m_savedImportChoice = 0;
    Util::TString<char> m_exportFileName;
    Util::TString<char> m_savedExportFileName;
    /// All mappings until the user picks one: the first arrangement keeps it for the export side.
    std::uint16_t m_exportChoice = 0;
    std::uint16_t m_savedExportChoice = 0;
    PickListTag* m_importPickList = nullptr;
    PickListTag* m_exportPickList = nullptr;
    ImportMappingMgr* m_mappings = nullptr;
    CSimpleAdvisorSite m_importFileSite;
    CSimpleAdvisorSite m_importChoiceSite;
    CSimpleAdvisorSite m_exportFileSite;
    CSimpleAdvisorSite m_exportChoiceSite;
};
