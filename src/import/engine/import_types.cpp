#include "src/import/engine/import_types.h"

#include "include/host/model/company_settings.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/string_functions.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"
#include "src/import/engine/import_data_reader.h"
#include "src/import/engine/import_text.h"

#include <algorithm>

namespace
{

constexpr std::uint16_t kLetters = 26;
constexpr std::uint16_t kColumnWordTable = 2000;
constexpr std::uint16_t kColumnWordId = 1;
constexpr std::size_t kLabelSize = 32;
constexpr std::int32_t kCustomDictionaryBase = 30;

enum UnitMode
{
    kUnitsOff = 0,
    kSingleUnit = 1,
    kMultipleUnits = 2,
};

// The field-id lists, each ending with 0.
constexpr std::uint16_t kCustomerStandard[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                               18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                               35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 0};
constexpr std::uint16_t kCustomerCanada[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 50, 51, 32, 33, 34,
                                             35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 0};
constexpr std::uint16_t kCustomerUk[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                         18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 50, 52, 32, 33, 34,
                                         35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 0};
constexpr std::uint16_t kVendorStandard[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 0};
constexpr std::uint16_t kVendorCanada[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 29, 30,
                                           31, 26, 27, 28, 33, 34, 35, 37, 38, 39, 40, 41, 0};
constexpr std::uint16_t kVendorUk[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                       21, 22, 23, 24, 29, 30, 32, 27, 28, 33, 34, 35, 36, 37, 38, 39, 40, 41, 0};
constexpr std::uint16_t kItemUnitsOff[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 0};
constexpr std::uint16_t kItemSingleUnit[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 31, 12, 13, 14, 15, 16, 17, 18,
                                             19, 20, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 0};
constexpr std::uint16_t kItemMultipleUnits[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 30, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                                26, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 0};
constexpr std::uint16_t kItemExtendedTax[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 29, 0};
constexpr std::uint16_t kAccountStandard[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
constexpr std::uint16_t kAccountExtendedTax[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 0};
constexpr std::uint16_t kVendorItemUnitsOff[] = {1, 2, 3, 4, 5, 6, 9, 10, 0};
constexpr std::uint16_t kVendorItemSingleUnit[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 0};
constexpr std::uint16_t kVendorItemMultipleUnits[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 0};

/// The country of an extended tax model that has lists of its own; empty for any other case.
std::string TaxCountry()
{
    if (!UsingExtendedTaxModel())
        return {};
    const std::string country = CompanyCountryCode();
    for (const char* known : {"CA", "UK"})
        if (SameText(country.c_str(), known))
            return known;
    return {};
}

std::int32_t UnitMode()
{
    PrefsTag* preferences = PrefGetPrefHandle();
    return preferences != nullptr ? preferences->GetUoMFeature() : kUnitsOff;
}

const std::uint16_t* ByCountry(const std::uint16_t* standard, const std::uint16_t* canada, const std::uint16_t* uk)
{
    const std::string country = TaxCountry();
    return country == "CA" ? canada : country == "UK" ? uk : standard;
}

const std::uint16_t* ByUnits(const std::uint16_t* off, const std::uint16_t* single, const std::uint16_t* multiple)
{
    switch (UnitMode())
    {
    case kSingleUnit:
        return single;
    case kMultipleUnits:
        return multiple;
    default:
        return off;
    }
}

/// The kinds, which differ in their data alone.
struct TypeKind
{
    ImportTypeId id;
    std::uint16_t nameTable;
    std::uint16_t required[2];
    const std::uint16_t* (*fieldIds)();
};

const TypeKind kKinds[] = {
    {ImportTypes::kCustomer, 2002, {1, 1}, [] { return ByCountry(kCustomerStandard, kCustomerCanada, kCustomerUk); }},
    {ImportTypes::kVendor, 2003, {1, 1}, [] { return ByCountry(kVendorStandard, kVendorCanada, kVendorUk); }},
    {ImportTypes::kItem,
     2004,
     {1, 2},
     [] {
         // The extended tax model has item lists of its own; a country without one takes the list without units,
         // whatever the units-of-measure setting.
         if (!UsingExtendedTaxModel())
             return ByUnits(kItemUnitsOff, kItemSingleUnit, kItemMultipleUnits);
         return TaxCountry().empty() ? kItemUnitsOff : kItemExtendedTax;
     }},
    {ImportTypes::kAccount,
     2005,
     {1, 3},
     [] { return ByCountry(kAccountStandard, kAccountExtendedTax, kAccountExtendedTax); }},
    {ImportTypes::kVendorItem,
     2006,
     {1, 2},
     [] { return ByUnits(kVendorItemUnitsOff, kVendorItemSingleUnit, kVendorItemMultipleUnits); }},
};

class KindImportType : public ImportType
{
public:
    explicit KindImportType(const TypeKind& kind) : ImportType(kind.id), m_kind(kind) {}

    bool IsRequiredField(const ImportField* field) const override
    {
        return field != nullptr && (field->GetId() == m_kind.required[0] || field->GetId() == m_kind.required[1]);
    }
    const std::uint16_t* GetFieldIdList() const override { return m_kind.fieldIds(); }
    std::uint16_t GetFieldNameTableId() const override { return m_kind.nameTable; }

private:
    const TypeKind& m_kind;
};

class ItemImportType final : public KindImportType
{
public:
    static constexpr std::uint16_t kFirstBlock = 22, kLastFirstBlock = 26, kSecondBlock = 32, kLastSecondBlock = 41;
    static constexpr int kSecondBlockOffset = 27;
    static constexpr int kCustomFields = 15;

    using KindImportType::KindImportType;
    int GetCustomFieldCount() const override { return kCustomFields; }
    bool IsCustomField(std::uint16_t id) const override
    {
        return (id >= kFirstBlock && id <= kLastFirstBlock) || (id >= kSecondBlock && id <= kLastSecondBlock);
    }
    int GetCustomFieldIndex(std::uint16_t id) const override
    {
        if (!IsCustomField(id))
            return 0;
        return id <= kLastFirstBlock ? id - kFirstBlock : id - kSecondBlockOffset;
    }
};

} // namespace

void AppendColumnLetters(std::uint16_t id, Util::TString<char>& text)
{
    if (id >= kLetters)
        AppendColumnLetters(static_cast<std::uint16_t>(id / kLetters - 1), text);
    text += static_cast<char>('A' + id % kLetters);
}

ImportExternalFieldMgr::ImportExternalFieldMgr(ImportDataReader& reader, std::uint16_t count)
{
    for (std::uint16_t id = 0; id < count && id < ImportDataReader::kMaxColumns; ++id)
    {
        const Util::TString<char>* header = reader.HasHeaderRow() ? reader.GetValue(id) : nullptr;
        Util::TString<char> name;
        if (header != nullptr)
            name = *header;
        else
        {
            name.LoadStringA(GetModuleInstance(), kColumnWordTable, kColumnWordId);
            AppendColumnLetters(id, name);
        }
        m_fields.push_back(std::make_unique<ImportField>(id, name.c_str()));
        m_columnCount = m_iterationLimit = static_cast<std::uint16_t>(id + 1);
    }
}

const ImportField* ImportExternalFieldMgr::GetFirstField()
{
    m_cursor = 0;
    m_cursorIndex = 0;
    return m_fields.empty() ? nullptr : m_fields.front().get();
}

const ImportField* ImportExternalFieldMgr::GetNextField()
{
    ++m_cursor;
    ++m_cursorIndex;
    if (m_cursor >= m_fields.size() || m_cursorIndex >= m_iterationLimit)
        return nullptr;
    return m_fields[m_cursor].get();
}

const ImportField* ImportExternalFieldMgr::GetFieldById(std::uint16_t id) const
{
    for (const auto& field : m_fields)
        if (field->GetId() == id)
            return field.get();
    return nullptr;
}

void ImportExternalFieldMgr::SetMaxId(std::uint16_t id)
{
    while (m_fields.size() < static_cast<std::size_t>(id) + 1 && m_fields.size() < ImportDataReader::kMaxColumns)
    {
        const auto next = static_cast<std::uint16_t>(m_fields.size());
        Util::TString<char> name;
        name.LoadStringA(GetModuleInstance(), kColumnWordTable, kColumnWordId);
        AppendColumnLetters(next, name);
        m_fields.push_back(std::make_unique<ImportField>(next, name.c_str()));
    }
    m_iterationLimit = std::max<std::uint16_t>(static_cast<std::uint16_t>(id + 1), m_columnCount);
}

ImportType::ImportType(ImportTypeId id) : m_id(id)
{
    m_name.LoadStringA(GetModuleInstance(), ImportTypes::kTypeNameTable, static_cast<SHORT>(id));
}

Util::Status ImportType::CreateImportType(ImportTypeId id, std::unique_ptr<ImportType>* type)
{
    if (type == nullptr)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    type->reset();
    std::unique_ptr<ImportType> made;
    for (const TypeKind& kind : kKinds)
        if (kind.id == id)
            made = id == ImportTypes::kItem ? std::make_unique<ItemImportType>(kind)
                                            : std::make_unique<KindImportType>(kind);
    if (!made)
        return Util::Status::Failure(E_FAIL, "There is no such import type.");
    Util::Status built = made->BuildFields();
    if (built.Failed())
        return built;
    *type = std::move(made);
    return {};
}

Util::Status ImportType::BuildFields()
{
    m_fields.clear();
    const CCustomFieldDefs customFields;
    for (const std::uint16_t* id = GetFieldIdList(); *id != 0; ++id)
    {
        if (IsCustomField(*id))
        {
            const int index = GetCustomFieldIndex(*id);
            char label[kLabelSize] = {};
            customFields.GetItemCustomDictLabel(label, sizeof label, index, 0);
            if (label[0] == 0 || customFields.CustomDictIndexInUse(index + kCustomDictionaryBase, 0) < 0)
                continue;
            m_fields.push_back(std::make_unique<ImportField>(*id, label));
            continue;
        }
        Util::TString<char> name;
        name.LoadStringA(GetModuleInstance(), static_cast<SHORT>(GetFieldNameTableId()), static_cast<SHORT>(*id));
        m_fields.push_back(std::make_unique<ImportField>(*id, name.c_str()));
    }
    return {};
}

const ImportField* ImportType::GetFieldById(std::uint16_t id) const
{
    for (const auto& field : m_fields)
        if (field->GetId() == id)
            return field.get();
    return nullptr;
}

const ImportField* ImportType::GetFieldAt(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_fields.size() ? m_fields[index].get() : nullptr;
}

ImportTypeMgr::ImportTypeMgr()
{
    PrefsTag* preferences = PrefGetPrefHandle();
    for (const TypeKind& kind : kKinds)
    {
        if (kind.id == ImportTypes::kVendorItem &&
            (preferences == nullptr || !preferences->CanShowAlternateVendorsUI()))
            continue;
        std::unique_ptr<ImportType> type;
        if (ImportType::CreateImportType(kind.id, &type).Succeeded())
            m_types.push_back(std::move(type));
    }
}

ImportType* ImportTypeMgr::GetFirstType()
{
    m_cursor = 0;
    return m_types.empty() ? nullptr : m_types.front().get();
}

ImportType* ImportTypeMgr::GetNextType()
{
    if (m_cursor + 1 >= m_types.size())
    {
        m_cursor = m_types.size();
        return nullptr;
    }
    return m_types[++m_cursor].get();
}

ImportType* ImportTypeMgr::GetTypeAt(std::uint16_t index) const
{
    return index < m_types.size() ? m_types[index].get() : nullptr;
}
