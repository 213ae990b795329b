/*
 * Supplies the fallback answers of catalogue fields, where the overloads that fill a buffer all
 * end in the one-argument GetDataAsText, and looks up a letter type's mask.
 */
#include "src/letters/merge_field_base.h"

#include <array>
#include <cstddef>

namespace
{

/// The fields that a letter of each type accepts, by `LHLetterTypes`.
constexpr std::array<uint32_t, 8> kTypeMasks{97, 33, 34, 36, 40, 48, 225, 353};

} // namespace

char* LHWordMergeFieldBase::GetDataAsText(char* buffer)
{
    buffer[0] = '\0';
    return buffer;
}

char* LHWordMergeFieldBase::GetDataAsText(char* buffer, LHWordMailMergeDataType*)
{
    return GetDataAsText(buffer);
}

char* LHWordMergeFieldBase::GetDataAsText(CWLCustCollectInfo*) const
{
    return nullptr;
}

char* LHWordMergeFieldBase::GetDataAsText(char* buffer, PrefsTag*)
{
    return GetDataAsText(buffer);
}

char* LHWordMergeFieldBase::GetDataAsText(char* buffer, CName*)
{
    return GetDataAsText(buffer);
}

bool LHWordMergeFieldBase::GetTableInfo(CWLCustCollectInfo*, uint32_t&, uint32_t&, uint8_t&)
{
    return false;
}

// Type 6 reads the entry at index 6, while 99 or a negative type gives 0, which shares no bit with
// a field.
uint32_t LetterTypeMask(int32_t letterType)
{
    return letterType >= 0 && letterType < static_cast<int32_t>(kTypeMasks.size())
               ? kTypeMasks[static_cast<std::size_t>(letterType)]
               : 0;
}
