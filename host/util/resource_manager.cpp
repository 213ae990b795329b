#include "include/host/util/resource_manager.h"

#include "include/host/util/tstring.h"

namespace Util
{
namespace
{

class ResourceManager final : public IResourceManager
{
public:
    void LoadText(Status& status, HINSTANCE, SHORT table, SHORT id, TString<char>&, WORD) override
    {
        status.SetFailure(-1, "no resources can be read yet: table " + std::to_string(table) + ", text " +
                                  std::to_string(id));
    }
};

} // namespace

IResourceManager& GetResourceManager()
{
    static ResourceManager manager;
    return manager;
}

} // namespace Util
