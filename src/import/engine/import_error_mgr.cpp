/*
 * Turns import error ids into statuses and back. GetStatusObjWithId builds and caches a status
 * tagged with its id, StatusFor hands out copies, and GetErrorId reads the tag.
 */
#include "src/import/engine/import_error_mgr.h"

#include "include/host/util/ops.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"

namespace
{

constexpr LONG kImportErrorBase = -8000;
constexpr const char* kIdAttribute = "ImportErrorMgr";

} // namespace

Util::Status ImportErrorMgr::GetStatusObjWithId(std::uint16_t id, Util::Status** status)
{
    if (status == nullptr)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    std::unique_ptr<Util::Status>& cached = m_cache[id];
    if (!cached)
    {
        Util::TString<char> text;
        if (m_messageTable != 0)
            text.LoadStringA(GetModuleInstance(), static_cast<SHORT>(m_messageTable), static_cast<SHORT>(id));
        cached = std::make_unique<Util::Status>(Util::Status::Failure(kImportErrorBase - id, text.c_str()));
        cached->SetLongAttribute(kIdAttribute, id);
    }
    *status = cached.get();
    return {};
}

Util::Status ImportErrorMgr::StatusFor(std::uint16_t id)
{
    if (id == 0)
        return {};
    Util::Status* status = nullptr;
    Util::Status got = GetStatusObjWithId(id, &status);
    return got.Failed() ? got : *status;
}

std::int32_t ImportErrorMgr::GetErrorId(const Util::Status& status)
{
    // A status without the attribute gives 0, the id that StatusFor treats as success.
    return status.GetLongAttribute(kIdAttribute).value_or(0);
}
