/*
 * Holds a package as a list of slots, one for each part, whose content comes from the opened zip,
 * from bytes in memory or from a producer that runs while saving. Open makes the slots from the
 * zip's entries and parses only the content types; later writes swap a slot's source and don't
 * touch the zip. Content types and relationships live as parsed objects beside the slots, so Save
 * first flushes the changed ones into slots, then writes the list of slots through an atomic file.
 */
#include "office/package/package.h"

#include "office/package/atomic_file.h"
#include "office/package/package_error.h"
#include "office/package/part_name.h"
#include "office/package/xml.h"
#include "office/package/zip_input.h"
#include "office/package/zip_output.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Office
{
namespace
{

constexpr std::string_view kRelationshipsType = "application/vnd.openxmlformats-package.relationships+xml";
constexpr std::string_view kXmlType = "application/xml";
constexpr std::string_view kNumberMark = "#";

// A part held in memory, read piece by piece.
class BytesReader : public PartReader
{
public:
    explicit BytesReader(std::shared_ptr<const std::string> bytes) : m_bytes(std::move(bytes)) {}
    size_t Read(char* buffer, size_t size) override
    {
        // At the end the difference is 0, and so is the result. Ten bytes read with a buffer of 4
        // come as 4, 4, 2 and then 0.
        const size_t count = std::min(size, m_bytes->size() - m_offset);
        std::copy_n(m_bytes->data() + m_offset, count, buffer);
        m_offset += count;
        return count;
    }

private:
    std::shared_ptr<const std::string> m_bytes;
    size_t m_offset = 0;
};

} // namespace

struct Package::State
{
    // At most one of original, bytes and producer is set. Readers rely on this: ReadSlot looks at
    // bytes first and OpenReader at original first, so a leftover source could hide the new one.
    struct Slot
    {
        std::string name;
        // Borrowed from the entries of input, and valid only while input lives.
        const ZipInput::Entry* original = nullptr;
        std::shared_ptr<const std::string> bytes;
        PartProducerFactory producer;
        bool removed = false;
    };

    std::unique_ptr<ZipInput> input;
    std::vector<Slot> slots;
    // From a part's key to its index in slots. Slots are marked as removed and never erased, so an
    // index stays right.
    std::unordered_map<std::string, size_t> positions;
    ContentTypes types;
    struct RelationshipsPart
    {
        std::string name;
        Relationships items;
    };
    // Filled on first use, by const methods too, hence mutable. References that RelationshipsOf
    // gave out point into this map: they survive an insert, but not the erase that Write or Remove
    // does for the same relationships part.
    mutable std::unordered_map<std::string, RelationshipsPart> relationships;

    const Slot* Find(std::string_view part) const
    {
        const auto found = positions.find(PartKey(NormalizePartName(part)));
        return found == positions.end() || slots[found->second].removed ? nullptr : &slots[found->second];
    }

    const Slot& Get(std::string_view part) const
    {
        const Slot* slot = Find(part);
        if (!slot)
            throw PackageError(PackageFault::MissingPart, "the package has no part " + std::string(part));
        return *slot;
    }

    // Gives a slot with no source, for the caller to set one. A known part keeps its index and its
    // first spelling, and a removed part comes back, as the fresh slot isn't marked removed. Use
    // the reference at once: the next Place may grow the vector and move the slots.
    Slot& Place(std::string_view part)
    {
        const std::string name = NormalizePartName(part);
        const std::string key = PartKey(name);
        const auto found = positions.find(key);
        if (found != positions.end())
        {
            Slot& slot = slots[found->second];
            slot = Slot{slot.name};
            return slot;
        }
        positions.emplace(key, slots.size());
        return slots.emplace_back(Slot{name});
    }

    std::string ReadSlot(const Slot& slot) const
    {
        if (slot.bytes)
            return *slot.bytes;
        if (slot.original)
            return input->Read(*slot.original);
        throw PackageError(PackageFault::MissingPart, slot.name + " is written while saving and cannot be read");
    }

    void Flush()
    {
        // The second test makes sure that the slot is there, since Entries throws without it.
        if (types.Changed() || !Find(kContentTypesPart))
            Place(kContentTypesPart).bytes = std::make_shared<const std::string>(types.Serialize());
        // Relationships that were only read are left out, so their slots keep the source they had.
        for (const auto& [key, part] : relationships)
            if (part.items.Changed())
                Place(part.name).bytes = std::make_shared<const std::string>(part.items.Serialize());
    }

    // The entries point into the slots and the input, so no part may be placed until they have
    // been written. The content types come first, wherever their slot stands.
    std::vector<ZipOutputEntry> Entries() const
    {
        std::vector<ZipOutputEntry> entries;
        const Slot& typesSlot = Get(kContentTypesPart);
        auto add = [&](const Slot& slot) {
            entries.push_back({EntryNameOf(slot.name), input.get(), slot.original, slot.bytes.get(), &slot.producer});
            // The address of an empty producer isn't null, so a slot without one has to be set to
            // null here.
            if (!slot.producer)
                entries.back().producer = nullptr;
        };
        add(typesSlot);
        for (const Slot& slot : slots)
            if (!slot.removed && &slot != &typesSlot)
                add(slot);
        return entries;
    }
};

Package::Package(std::unique_ptr<State> state) : m_state(std::move(state)) {}
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;
Package::~Package() = default;

Package Package::Create()
{
    auto state = std::make_unique<State>();
    state->types.EnsureDefault("rels", kRelationshipsType);
    state->types.EnsureDefault("xml", kXmlType);
    return Package(std::move(state));
}

Package Package::Open(const std::filesystem::path& file, const PackageLimits& limits)
{
    auto state = std::make_unique<State>();
    state->input = std::make_unique<ZipInput>(file, limits);
    for (const ZipInput::Entry& entry : state->input->Entries())
    {
        // A name that ends in a slash is a folder entry, not a part.
        if (entry.name.ends_with('/'))
            continue;
        const std::string name = PartNameOfEntry(entry.name);
        const std::string key = PartKey(NormalizePartName(name));
        // Keys are compared, not raw names, so two spellings that give the same key count as one
        // part held twice.
        if (state->positions.contains(key))
            throw PackageError(PackageFault::Damaged, file.string() + " holds " + entry.name + " twice");
        state->positions.emplace(key, state->slots.size());
        state->slots.push_back({name, &entry});
    }
    const State::Slot* types = state->Find(kContentTypesPart);
    if (!types)
        throw PackageError(PackageFault::Damaged, file.string() + " is not an Office document");
    state->types = ContentTypes::Parse(state->ReadSlot(*types));
    return Package(std::move(state));
}

std::vector<std::string> Package::PartNames() const
{
    std::vector<std::string> names;
    const std::string typesKey = PartKey(kContentTypesPart);
    for (const State::Slot& slot : m_state->slots)
        if (!slot.removed && PartKey(slot.name) != typesKey)
            names.push_back(slot.name);
    return names;
}

bool Package::Has(std::string_view part) const
{
    return m_state->Find(part) != nullptr;
}

std::string Package::Read(std::string_view part) const
{
    return m_state->ReadSlot(m_state->Get(part));
}

pugi::xml_document Package::ReadXml(std::string_view part) const
{
    return ParseXml(Read(part), part);
}

std::unique_ptr<PartReader> Package::OpenReader(std::string_view part) const
{
    const State::Slot& slot = m_state->Get(part);
    // A part from the zip is read through the input's own reader. Other parts are copied into
    // memory first, and one that has only a producer throws in ReadSlot.
    if (slot.original)
        return m_state->input->OpenReader(*slot.original);
    return std::make_unique<BytesReader>(std::make_shared<const std::string>(m_state->ReadSlot(slot)));
}

void Package::Write(std::string_view part, std::string bytes, std::string_view contentType)
{
    // Matters when the part is itself a relationships part: a parsed copy left here would still be
    // given out by RelationshipsOf and, if changed, would overwrite the new bytes in Flush.
    m_state->relationships.erase(PartKey(NormalizePartName(part)));
    m_state->Place(part).bytes = std::make_shared<const std::string>(std::move(bytes));
    if (!contentType.empty())
        m_state->types.SetOverride(part, contentType);
}

void Package::Write(std::string_view part, const pugi::xml_document& document, std::string_view contentType)
{
    Write(part, SerializeXml(document), contentType);
}

void Package::WriteStreamed(std::string_view part, PartProducerFactory factory, std::string_view contentType)
{
    m_state->Place(part).producer = std::move(factory);
    if (!contentType.empty())
        m_state->types.SetOverride(part, contentType);
}

void Package::Remove(std::string_view part)
{
    const std::string name = NormalizePartName(part);
    // The part's relationships go with it, so a part placed later under the same name starts with
    // none.
    for (const std::string& removed : {name, RelationshipsPartOf(name)})
    {
        const auto found = m_state->positions.find(PartKey(removed));
        if (found != m_state->positions.end())
            m_state->slots[found->second].removed = true;
        m_state->relationships.erase(PartKey(removed));
    }
    m_state->types.RemoveOverride(name);
}

ContentTypes& Package::Types()
{
    return m_state->types;
}

const ContentTypes& Package::Types() const
{
    return m_state->types;
}

// Parses on the first call and answers from the cache afterwards. A part without relationships
// gets an empty set, which is cached too but reaches a slot only once it is changed.
const Relationships& Package::RelationshipsOf(std::string_view part) const
{
    const std::string name = RelationshipsPartOf(part);
    const std::string key = PartKey(name);
    const auto found = m_state->relationships.find(key);
    if (found != m_state->relationships.end())
        return found->second.items;
    const State::Slot* slot = m_state->Find(name);
    Relationships items = slot ? Relationships::Parse(m_state->ReadSlot(*slot), name) : Relationships();
    return m_state->relationships.emplace(key, State::RelationshipsPart{name, std::move(items)}).first->second.items;
}

Relationships& Package::RelationshipsOf(std::string_view part)
{
    // Flush sets no override for a relationships part that it places, so the type has to come from
    // this default.
    m_state->types.EnsureDefault("rels", kRelationshipsType);
    return const_cast<Relationships&>(std::as_const(*this).RelationshipsOf(part));
}

std::string Package::TargetOf(std::string_view sourcePart, const Relationship& relationship) const
{
    return relationship.external ? std::string() : ResolveTarget(sourcePart, relationship.target);
}

// The pattern must contain a "#", or replace throws std::out_of_range. Counting starts at 1 and
// stops at the first gap: with sheet1 and sheet3 present, "/xl/sheet#.xml" gives sheet2. The name
// isn't reserved, so a second call before the part is written gives it again.
std::string Package::UnusedPartName(std::string_view pattern) const
{
    const size_t mark = pattern.find(kNumberMark);
    for (size_t number = 1;; ++number)
    {
        std::string name(pattern);
        name.replace(mark, kNumberMark.size(), std::to_string(number));
        if (!Has(name))
            return name;
    }
}

void Package::Save(const std::filesystem::path& file)
{
    // Has to come before Entries, which takes pointers into slots that Flush may still replace or
    // move.
    m_state->Flush();
    // If writing throws, Commit is never reached and the destructor removes the temporary file, so
    // the old file stays as it was.
    AtomicFile target(file);
    WriteZip(m_state->Entries(), [&](std::string_view bytes) { target.Write(bytes); });
    target.Commit();
}

} // namespace Office
