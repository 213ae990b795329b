// The import windows that are not in the module yet. Each says so in the trace and answers plainly that it did not
// run; a window that lands removes its function from here.

#include "include/host/forms/messages.h"
#include "include/host/util/ops.h"
#include "include/platform/windows/hresult.h"
#include "src/import/dialogs/dialog_links.h"

namespace
{

// The button number for a closed window, so callers take the same path as when the user closes a
// real one.
constexpr SHORT kClosed = 52;
constexpr const char* kNotAvailable = "This part of the import is not available yet.";

void TraceMissing(const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure, where)("%s is not available",
                                                                                           where.Signature().data());
}

// Traces, tells the user, then sets `formResult` to 52 and returns E_NOTIMPL with the same text.
// The result is set on each call, so a caller needn't preset it.
Util::Status NotAvailable(SHORT& formResult, const Util::SourceContext& where = {})
{
    TraceMissing(where);
    LHWarnMsgO(0, where, kNotAvailable, false);
    formResult = kClosed;
    return Util::Status::Failure(E_NOTIMPL, kNotAvailable);
}

/// The template import refuses each step with a message, so that the centre stays on its step.
class PendingTemplateImport final : public CentreTemplateImport
{
public:
    void SetTemplateType(std::uint16_t) override {}
    Util::Status LaunchTemplateInstance() override { return Refuse(); }
    // The path is only remembered for GetFilePath; no step here opens it.
    void SetFilePath(const Util::TString<char>& path) override { m_path = path; }
    Util::TString<char> GetFilePath() override { return m_path; }
    Util::Status OpenExcelFile() override { return Refuse(); }
    void ShowErrorWorkbook() override { Refuse(); }
    // The listener hears of the end before the call returns, with the same failed status that the
    // caller gets. Refuse runs once, so the user sees one message and not two.
    Util::Status Import(ITemplateImportNotify* notify) override
    {
        Util::Status refused = Refuse();
        if (notify != nullptr)
            notify->OnTemplateImportEnd(refused);
        return refused;
    }
    std::int32_t GetImportedCount() override { return 0; }
    std::int32_t GetErrorCount() override { return 0; }
    bool HasOpenedExcelInstances(bool) override { return false; }

private:
    // The steps have no form result to hand back, so the one that NotAvailable writes is dropped.
    static Util::Status Refuse()
    {
        SHORT ignored = 0;
        return NotAvailable(ignored);
    }
    Util::TString<char> m_path;
};

} // namespace

SHORT RunImportPreviewForm(ImportManager*)
{
    SHORT result = 0;
    // The status is dropped because this function can answer only a button; the user has seen the
    // message by then.
    NotAvailable(result);
    return result;
}

Util::Status RunAddMappingForm(ImportMappingMgr*, ImportTypeMgr*, ImportExternalFieldMgr*, const Util::TString<char>&,
                               std::uint16_t, std::uint32_t& mappingId, SHORT& formResult)
{
    // Zeroed so that the caller doesn't go on with an id left over from before the call.
    mappingId = 0;
    return NotAvailable(formResult);
}

Util::Status RunEditMappingForm(ImportMappingMgr*, ImportTypeMgr*, ImportExternalFieldMgr*, const Util::TString<char>&,
                                std::uint32_t, std::uint16_t, std::uint32_t& mappingId, SHORT& formResult)
{
    mappingId = 0;
    return NotAvailable(formResult);
}

std::unique_ptr<CentreTemplateImport> MakeCentreTemplateImport()
{
    // Making the object leaves only a trace. The message to the user waits until a step is called.
    TraceMissing();
    return std::make_unique<PendingTemplateImport>();
}
