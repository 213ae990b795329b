#include "src/letters/data/letter_kinds.h"

#include <array>

namespace
{

struct KindRow
{
    LHLetterTypes type;
    std::int32_t nameListView;
    const char* name;
};

constexpr std::int32_t kNoNameList = -1;

// Indexed by the kind.
constexpr std::array<KindRow, 8> kKinds{{
    {kEstimateLetter, kNoNameList, "Estimate"},
    {kCustomerLetter, 1, "Customer"},
    {kVendorLetter, 2, "Vendor"},
    {kEmployeeLetter, 3, "Employee"},
    {kOtherNamesLetter, 4, "Other Name"},
    {kAllNamesLetter, 0, "All Name"},
    {kCollectionLetter, 1, "Collection"},
    {kInvoiceLetter, kNoNameList, "Invoice"},
}};

const KindRow& RowOf(std::int16_t kind)
{
    return kind >= 0 && static_cast<std::size_t>(kind) < kKinds.size() ? kKinds[static_cast<std::size_t>(kind)]
                                                                       : kKinds[0];
}

} // namespace

LHLetterTypes WizardKindToLetterType(std::int16_t kind)
{
    return RowOf(kind).type;
}

std::int16_t LetterTypeToWizardKind(std::int32_t type)
{
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind)
        if (kKinds[kind].type == type)
            return static_cast<std::int16_t>(kind);
    return kKindEstimate;
}

std::int32_t WizardKindToNameList(std::int16_t kind)
{
    return kind >= 0 && static_cast<std::size_t>(kind) < kKinds.size()
               ? kKinds[static_cast<std::size_t>(kind)].nameListView
               : kNoNameList;
}

const char* WizardKindName(std::int16_t kind)
{
    return RowOf(kind).name;
}
