#include "src/letters/letter_paths.h"

#include "include/platform/windows/files.h"

#include <string>

namespace
{

constexpr const char* kWordDataName = "WordData";
constexpr const char* kDocumentExtension = ".doc";

} // namespace

const char* GetWordDataFileName(bool withExtension)
{
    // The merge data holds the recipients' private figures: it lives in the user's own temporary folder.
    // A long temporary path is taken whole: a cut one would name another file.
    static std::string name;
    const DWORD needed = GetTempPathA(0, nullptr);
    std::string folder(needed, '\0');
    const DWORD length = needed == 0 ? 0 : GetTempPathA(needed, folder.data());
    folder.resize(length < needed ? length : 0);
    name = folder + kWordDataName + (withExtension ? kDocumentExtension : "");
    return name.c_str();
}
