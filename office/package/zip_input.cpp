#include "office/package/zip_input.h"

#include "office/package/package_error.h"

#include <algorithm>
#include <zip.h>

namespace Office
{
namespace
{

constexpr size_t kReadChunk = 64 * 1024;

PackageError OpenError(int code, const std::filesystem::path& file)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string message = file.string() + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    switch (code)
    {
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_NOENT:
        return {PackageFault::Unreadable, message};
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
        return {PackageFault::Encrypted, message};
    default:
        return {PackageFault::Damaged, message};
    }
}

// Inflates one entry and stops the moment it gives more than it claimed or more than the limit allows.
class EntryReader : public PartReader
{
public:
    EntryReader(zip_t* archive, const ZipInput::Entry& entry, uint64_t limit)
        : m_file(zip_fopen_index(archive, entry.index, 0)), m_name(entry.name), m_expected(entry.size), m_limit(limit)
    {
        if (!m_file)
            throw PackageError(PackageFault::Damaged,
                               m_name + " cannot be read: " + zip_error_strerror(zip_get_error(archive)));
    }
    ~EntryReader() override { zip_fclose(m_file); }
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;

    size_t Read(char* buffer, size_t size) override
    {
        const zip_int64_t got = zip_fread(m_file, buffer, size);
        if (got < 0)
            throw PackageError(PackageFault::Damaged,
                               m_name + " is damaged: " + zip_error_strerror(zip_file_get_error(m_file)));
        m_total += static_cast<uint64_t>(got);
        if (m_total > m_limit)
            throw PackageError(PackageFault::TooLarge, m_name + " is larger than a part may be");
        if (m_total > m_expected)
            throw PackageError(PackageFault::Damaged, m_name + " is longer than its entry says");
        if (got == 0 && m_total != m_expected)
            throw PackageError(PackageFault::Damaged, m_name + " is shorter than its entry says");
        return static_cast<size_t>(got);
    }

private:
    zip_file_t* m_file;
    std::string m_name;
    uint64_t m_expected;
    uint64_t m_limit;
    uint64_t m_total = 0;
};

} // namespace

ZipInput::ZipInput(const std::filesystem::path& file, const PackageLimits& limits) : m_limits(limits)
{
    int code = 0;
    m_archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_archive)
        throw OpenError(code, file);
    try
    {
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count < 0 || static_cast<uint64_t>(count) > m_limits.maxEntries)
            throw PackageError(PackageFault::TooLarge, file.string() + " has too many entries");
        uint64_t total = 0;
        for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index)
        {
            zip_stat_t stat;
            if (zip_stat_index(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
                throw PackageError(PackageFault::Damaged, file.string() + " has a damaged entry");
            Entry entry{index, stat.name, stat.size, stat.comp_size, stat.mtime};
            CheckEntry(entry, stat.encryption_method);
            total += entry.size;
            if (total > m_limits.maxTotalBytes)
                throw PackageError(PackageFault::TooLarge, file.string() + " is larger than a package may be");
            m_entries.push_back(std::move(entry));
        }
    }
    catch (...)
    {
        zip_discard(m_archive);
        throw;
    }
}

ZipInput::~ZipInput()
{
    zip_discard(m_archive);
}

void ZipInput::CheckEntry(const Entry& entry, uint64_t encryption) const
{
    if (encryption != ZIP_EM_NONE)
        throw PackageError(PackageFault::Encrypted, entry.name + " is encrypted");
    if (entry.size > m_limits.maxPartBytes)
        throw PackageError(PackageFault::TooLarge, entry.name + " is larger than a part may be");
    if (entry.size > m_limits.ratioFloorBytes &&
        entry.size / std::max<uint64_t>(entry.compressedSize, 1) > m_limits.maxRatio)
        throw PackageError(PackageFault::TooLarge, entry.name + " is compressed beyond any real part");
}

std::string ZipInput::Read(const Entry& entry) const
{
    EntryReader reader(m_archive, entry, m_limits.maxPartBytes);
    std::string bytes;
    bytes.resize(entry.size);
    size_t filled = 0;
    while (true)
    {
        // One byte of room beyond the claimed size shows an entry that is longer than it says.
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 1);
        const size_t got = reader.Read(bytes.data() + filled, std::min(kReadChunk, bytes.size() - filled));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

std::unique_ptr<PartReader> ZipInput::OpenReader(const Entry& entry) const
{
    return std::make_unique<EntryReader>(m_archive, entry, m_limits.maxPartBytes);
}

} // namespace Office
