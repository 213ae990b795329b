// lh_package_packer OUTPUT FOLDER: packs every file below FOLDER, named by its path from there, into the zip package
// OUTPUT. The content types come first, as readers of packages expect; the others follow in name order, so that
// the package is the same on every build.

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr const char* kContentTypes = "[Content_Types].xml";
constexpr int kUsage = 2;
constexpr int kFailed = 1;
/// zip_source_file reads the whole file when given this length.
constexpr zip_int64_t kWholeFile = -1;

std::vector<std::string> PartsOf(const std::filesystem::path& folder)
{
    std::vector<std::string> parts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            parts.push_back(entry.path().lexically_relative(folder).generic_string());
    std::ranges::sort(parts, [](const std::string& a, const std::string& b) {
        return (a == kContentTypes) != (b == kContentTypes) ? a == kContentTypes : a < b;
    });
    return parts;
}

bool Pack(const std::string& output, const std::filesystem::path& folder)
{
    int error = 0;
    zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const std::string& part : PartsOf(folder))
    {
        const std::string file = (folder / part).string();
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, kWholeFile);
        if (!source || zip_file_add(archive, part.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
        {
            std::fprintf(stderr, "cannot pack %s: %s\n", file.c_str(), zip_strerror(archive));
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: lh_package_packer OUTPUT FOLDER\n");
        return kUsage;
    }
    std::filesystem::remove(argv[1]);
    return Pack(argv[1], argv[2]) ? 0 : kFailed;
}
