/*
 * Tells a file's kind from its first bytes: the overload on a path reads up to eight of them and
 * hands them to the overload on bytes, which compares them with the signatures.
 */
#include "office/package/file_kind.h"

#include <array>
#include <fstream>

namespace Office
{
namespace
{

constexpr std::string_view kZipLocalHeader{"PK\x03\x04", 4};
constexpr std::string_view kZipEmptyArchive{"PK\x05\x06", 4};
constexpr std::string_view kCompoundFileSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
// Must not be less than the longest signature above, 8 bytes, or that one could never match.
constexpr size_t kSniffedBytes = 8;

} // namespace

FileKind SniffFileKind(std::string_view firstBytes)
{
    if (firstBytes.empty())
        return FileKind::Empty;
    if (firstBytes.starts_with(kZipLocalHeader) || firstBytes.starts_with(kZipEmptyArchive))
        return FileKind::ZipPackage;
    if (firstBytes.starts_with(kCompoundFileSignature))
        return FileKind::CompoundFile;
    return FileKind::Text;
}

FileKind SniffFileKind(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return FileKind::Missing;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return FileKind::Missing;
    std::array<char, kSniffedBytes> bytes{};
    stream.read(bytes.data(), bytes.size());
    // The view is cut to what was read: a file of 3 bytes gives 3, and an empty file gives none
    // and so counts as Empty.
    return SniffFileKind(std::string_view(bytes.data(), static_cast<size_t>(stream.gcount())));
}

} // namespace Office
