#include "src/letters/letter_paths.h"

#include "include/platform/windows/files.h"

#include <array>

namespace
{

constexpr const char* kWordDataName = "WordData";
constexpr const char* kDocumentExtension = ".doc";
constexpr DWORD kPathSize = 260;

} // namespace

const char* GetWordDataFileName(bool withExtension)
{
    // The merge data holds the recipients' private figures: it lives in the user's own temporary folder.
    static std::string name;
    std::array<char, kPathSize + 1> folder{};
    const DWORD length = GetTempPathA(static_cast<DWORD>(folder.size()), folder.data());
    name = std::string(folder.data(), length) + kWordDataName + (withExtension ? kDocumentExtension : "");
    return name.c_str();
}
