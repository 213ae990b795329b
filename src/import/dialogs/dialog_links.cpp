// The import centre and "Import a file" reach the preview, the mapping editor and the import from the formatted
// spreadsheets through these few functions.

#include "src/import/dialogs/dialog_links.h"

#include "src/import/dialogs/mapping_editor/import_mappings_form.h"
#include "src/import/dialogs/preview/import_preview_form.h"
#include "src/import/dialogs/template_import_manager.h"

namespace
{

/// The centre's view of the template import manager.
class TemplateManagerLink final : public CentreTemplateImport
{
public:
    // Each override only forwards to the manager, so a change in what the centre can ask for has
    // to be made in CentreTemplateImport and here together.
    void SetTemplateType(std::uint16_t type) override { m_manager.SetTemplateType(type); }
    Util::Status LaunchTemplateInstance() override { return m_manager.LaunchTemplateInstance(); }
    void SetFilePath(const Util::TString<char>& path) override { m_manager.SetFilePath(path); }
    // The manager hands out something that has to be dereferenced; returning by value gives the
    // centre a string of its own, which a later SetFilePath doesn't alter.
    Util::TString<char> GetFilePath() override { return *m_manager.GetFilePath(); }
    Util::Status OpenExcelFile() override { return m_manager.OpenExcelFile(); }
    void ShowErrorWorkbook() override { m_manager.ShowErrorWorkbook(); }
    Util::Status Import(ITemplateImportNotify* notify) override { return m_manager.Import(notify); }
    std::int32_t GetImportedCount() override { return m_manager.GetImportedCount(); }
    std::int32_t GetErrorCount() override { return m_manager.GetErrorCount(); }
    bool HasOpenedExcelInstances(bool ask) override { return m_manager.HasOpenedExcelInstances(ask); }

private:
    // Held by value, so the type, the path and the counts of the last import last exactly as long
    // as this link.
    TemplateImportManager m_manager;
};

} // namespace

SHORT RunImportPreviewForm(ImportManager* manager)
{
    ImportPreviewForm preview(manager);
    return preview.Run();
}

Util::Status RunAddMappingForm(ImportMappingMgr* mappings, ImportTypeMgr* types, ImportExternalFieldMgr* columns,
                               const Util::TString<char>& dataFile, std::uint16_t importType, std::uint32_t& mappingId,
                               SHORT& formResult)
{
    // The editor lives on the stack, and its window is over before AddMapping returns. The mapping
    // id is written only when the new mapping has been stored, so the caller has to give it a
    // starting value.
    ImportMappingsForm editor(mappings, types, columns, dataFile);
    Util::Status status;
    return editor.AddMapping(status, mappingId, formResult, importType);
}

Util::Status RunEditMappingForm(ImportMappingMgr* mappings, ImportTypeMgr* types, ImportExternalFieldMgr* columns,
                                const Util::TString<char>& dataFile, std::uint32_t currentMapping,
                                std::uint16_t mappingLimit, std::uint32_t& mappingId, SHORT& formResult)
{
    // When the editor can't build its lists it returns before touching the id or the button, so
    // both need a starting value too.
    ImportMappingsForm editor(mappings, types, columns, dataFile);
    Util::Status status;
    return editor.EditMapping(status, currentMapping, mappingLimit, mappingId, formResult);
}

std::unique_ptr<CentreTemplateImport> MakeCentreTemplateImport()
{
    return std::make_unique<TemplateManagerLink>();
}
