#pragma once

#include "office/package/content_types.h"
#include "office/package/package_limits.h"
#include "office/package/part_name.h"
#include "office/package/part_stream.h"
#include "office/package/relationships.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Office
{

/// Makes a fresh producer each time the package is saved.
using PartProducerFactory = std::function<std::unique_ptr<PartProducer>()>;

/// A zipped Office package: its parts, their content types and their relationships.
///
/// Parts are named as "/xl/workbook.xml" and found without regard to case. A part that nothing wrote or removed
/// is saved as the very bytes it was read from, still compressed; the content types and relationships are written
/// only when they changed. Errors are PackageError.
class Package
{
public:
    /// An empty package, with no parts and no relationships.
    static Package Create();
    /// Opens a zip package. The file stays open for reading parts until the package is destroyed.
    static Package Open(const std::filesystem::path& file, const PackageLimits& limits = {});

    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;
    ~Package();

    /// The parts in their stored order, without the content types and without folder entries.
    std::vector<std::string> PartNames() const;
    bool Has(std::string_view part) const;
    std::string Read(std::string_view part) const;
    pugi::xml_document ReadXml(std::string_view part) const;
    std::unique_ptr<PartReader> OpenReader(std::string_view part) const;

    /// Writes a part, new or replacing one; with a content type, that type becomes the part's override.
    void Write(std::string_view part, std::string bytes, std::string_view contentType = {});
    void Write(std::string_view part, const pugi::xml_document& document, std::string_view contentType = {});
    /// Writes a part while saving, piece by piece: for parts too big to hold in memory.
    void WriteStreamed(std::string_view part, PartProducerFactory factory, std::string_view contentType = {});
    /// Removes a part with its own relationships and its content-type override.
    void Remove(std::string_view part);

    ContentTypes& Types();
    const ContentTypes& Types() const;
    /// The relationships whose source is the part, or kPackageRoot for the package's own; empty when it has none.
    Relationships& RelationshipsOf(std::string_view part);
    const Relationships& RelationshipsOf(std::string_view part) const;
    /// The part that a relationship of `sourcePart` names; empty for an external one.
    std::string TargetOf(std::string_view sourcePart, const Relationship& relationship) const;
    /// A part name that is not in use, from a pattern with one "#" for the number: "/xl/worksheets/sheet#.xml".
    std::string UnusedPartName(std::string_view pattern) const;

    /// Saves the package to a file, replacing it in one step. On failure the file is as it was.
    void Save(const std::filesystem::path& file);

private:
    struct State;
    explicit Package(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

} // namespace Office
