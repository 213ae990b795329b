/*
 * Converts a report request to versioned text and back. Writing emits the version line and then
 * five fields; reading splits the text into lines, collects these in a map by key, and checks
 * every value before it returns a request. The lines, keys and values are views into the caller's
 * text, which must stay alive and unchanged during the reading.
 */
#include "host/reports/report_definition.h"

#include <map>
#include <vector>

namespace Host::Reports
{
namespace
{

constexpr std::string_view kVersionLine = "LHREPORT 1";
constexpr std::string_view kKind = "kind";
constexpr std::string_view kBy = "by";
constexpr std::string_view kCompare = "compare";
constexpr std::string_view kFrom = "from";
constexpr std::string_view kThrough = "through";
constexpr std::string_view kYes = "1";
constexpr std::string_view kNo = "0";

std::string DateText(const std::optional<Date>& date)
{
    return date ? date->Iso() : std::string();
}

// An unterminated last line gives an empty list, which the caller rejects, so text cut off in the
// middle of a line is never taken for a shorter value. A carriage return stays part of its line,
// so text with CRLF endings fails at the version line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return {}; // every line, the last included, ends with a line feed
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<std::map<std::string_view, std::string_view>> Fields(const std::vector<std::string_view>& lines)
{
    std::map<std::string_view, std::string_view> fields;
    for (std::size_t index = 1; index < lines.size(); ++index)
    {
        // The split is at the first equals sign, so a value may hold further ones. A repeated key
        // fails because emplace doesn't insert it.
        const std::size_t equals = lines[index].find('=');
        if (equals == std::string_view::npos ||
            !fields.emplace(lines[index].substr(0, equals), lines[index].substr(equals + 1)).second)
            return std::nullopt;
    }
    return fields;
}

/// An empty text is an open end; anything else must be a date.
bool ReadDate(std::string_view text, std::optional<Date>& date)
{
    if (text.empty())
        return true;
    date = Date::FromIso(text);
    return date.has_value();
}

} // namespace

std::string StoreDefinition(const ReportRequest& request)
{
    std::string text(kVersionLine);
    text += '\n';
    const auto add = [&](std::string_view key, std::string_view value) {
        text.append(key).append("=").append(value).append("\n");
    };
    add(kKind, KindName(request.kind));
    add(kBy, ColumnsByName(request.by));
    add(kCompare, request.compare ? kYes : kNo);
    // An open end is still written, as "from=" with nothing after it, because the reader insists
    // on all five keys.
    add(kFrom, DateText(request.from));
    add(kThrough, DateText(request.through));
    return text;
}

std::optional<ReportRequest> ReadDefinition(std::string_view stored)
{
    if (stored.empty() || stored.size() > kMaxDefinitionBytes)
        return std::nullopt;
    const std::vector<std::string_view> lines = Lines(stored);
    if (lines.empty() || lines.front() != kVersionLine)
        return std::nullopt;
    const std::optional<std::map<std::string_view, std::string_view>> fields = Fields(lines);
    constexpr std::size_t kFieldCount = 5;
    // Five distinct keys, together with the check below that each known one is present, leave no
    // room for an unknown key. Their order doesn't matter.
    if (!fields || fields->size() != kFieldCount)
        return std::nullopt;
    const auto field = [&](std::string_view key) {
        const auto found = fields->find(key);
        return found == fields->end() ? std::optional<std::string_view>() : found->second;
    };
    ReportRequest request;
    const std::optional<std::string_view> kind = field(kKind), by = field(kBy), compare = field(kCompare),
                                          from = field(kFrom), through = field(kThrough);
    if (!kind || !by || !compare || !from || !through)
        return std::nullopt;
    const std::optional<ReportKind> knownKind = KindFromName(*kind);
    const std::optional<ColumnsBy> knownBy = ColumnsByFromName(*by);
    if (!knownKind || !knownBy || (*compare != kYes && *compare != kNo))
        return std::nullopt;
    request.kind = *knownKind;
    request.by = *knownBy;
    request.compare = *compare == kYes;
    if (!ReadDate(*from, request.from) || !ReadDate(*through, request.through))
        return std::nullopt;
    if (request.from && request.through && *request.through < *request.from)
        return std::nullopt;
    return request;
}

} // namespace Host::Reports
