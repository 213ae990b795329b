#include "office/package/part_name.h"

#include <algorithm>
#include <vector>

namespace Office
{
namespace
{

std::vector<std::string_view> Steps(std::string_view name)
{
    std::vector<std::string_view> steps;
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view step = name.substr(start, end - start);
        if (step == "..")
        {
            // Going above the root stays at the root, as a URI resolver does.
            if (!steps.empty())
                steps.pop_back();
        }
        else if (!step.empty() && step != ".")
            steps.push_back(step);
        start = end + 1;
    }
    return steps;
}

std::string Join(const std::vector<std::string_view>& steps)
{
    std::string name;
    for (const std::string_view step : steps)
        name.append("/").append(step);
    return name.empty() ? std::string(kPackageRoot) : name;
}

std::string_view FolderOf(std::string_view part)
{
    const size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string NormalizePartName(std::string_view name)
{
    return Join(Steps(name));
}

std::string ResolveTarget(std::string_view sourcePart, std::string_view target)
{
    // A fragment or query never names a part of its own.
    target = target.substr(0, std::min(target.find('#'), target.size()));
    if (target.starts_with('/'))
        return NormalizePartName(target);
    const std::string base = sourcePart == kPackageRoot ? std::string("/") : std::string(FolderOf(sourcePart));
    return NormalizePartName(base + std::string(target));
}

std::string RelativeTarget(std::string_view sourcePart, std::string_view targetPart)
{
    std::vector<std::string_view> from = Steps(sourcePart == kPackageRoot ? std::string_view() : FolderOf(sourcePart));
    const std::vector<std::string_view> to = Steps(targetPart);
    size_t common = 0;
    while (common < from.size() && common + 1 < to.size() && PartKey(from[common]) == PartKey(to[common]))
        ++common;
    std::string relative;
    for (size_t up = common; up < from.size(); ++up)
        relative += "../";
    for (size_t step = common; step < to.size(); ++step)
        relative.append(step == common ? "" : "/").append(to[step]);
    return relative;
}

std::string RelationshipsPartOf(std::string_view part)
{
    if (part == kPackageRoot || part.empty())
        return "/_rels/.rels";
    const std::string normal = NormalizePartName(part);
    const size_t slash = normal.rfind('/');
    return normal.substr(0, slash + 1) + "_rels/" + normal.substr(slash + 1) + ".rels";
}

std::string PartKey(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), Lower);
    return key;
}

std::string PartExtension(std::string_view name)
{
    const std::string_view last = name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
    const size_t dot = last.rfind('.');
    return dot == std::string_view::npos ? std::string() : PartKey(last.substr(dot + 1));
}

std::string EntryNameOf(std::string_view part)
{
    return std::string(part.starts_with('/') ? part.substr(1) : part);
}

std::string PartNameOfEntry(std::string_view entry)
{
    return "/" + std::string(entry);
}

} // namespace Office
