#include "include/host/settings/file_manager.h"
#include "host/settings/session.h"

#include <cstring>
#include <string>

namespace
{

// What the open company file tells the module about itself.
class SessionFileMgr final : public DBMgr::DBFileMgr
{
public:
    std::size_t GetInfo(std::int32_t item, char* buffer, std::size_t size) const override
    {
        const Host::Session* session = Host::Session::Current();
        if (!session || item != kCompanyIdentity || !buffer || size == 0)
            return 0;
        const std::string identity = session->OpenCompany().Info().identity;
        // The identity is ASCII: a cut never falls inside a character.
        const std::size_t length = std::min(identity.size(), size - 1);
        std::memcpy(buffer, identity.data(), length);
        buffer[length] = '\0';
        return length;
    }

    const char* GetFileName() const override
    {
        const Host::Session* session = Host::Session::Current();
        m_fileName = session ? session->OpenCompany().File().string() : std::string();
        return m_fileName.c_str();
    }

private:
    mutable std::string m_fileName;
};

} // namespace

DBMgr::DBFileMgr* DBMgr::DBManager::GetActiveFileMgr()
{
    static SessionFileMgr fileMgr;
    return Host::Session::Current() ? &fileMgr : nullptr;
}
