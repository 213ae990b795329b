#pragma once

// A merge field of the catalogue: the letter types it may be used in, its menu text and keyword, where its value
// comes from and how that becomes text, and whether the value is a table that the add-in converts after the merge.

#include <cstdint>

class CName;
class PrefsTag;
class CWLCustCollectInfo;
class LHWordMailMergeDataType;

/// Where a field's value comes from.
enum MergeFieldDataSource : uint32_t
{
    kFromNameRecord = 0,
    kFromCompanyPreferences = 1,
    kFromCollectionRecord = 2,
    kFromLetterRequest = 3,
};

/// The size of the buffers that the text operations fill.
inline constexpr int32_t kMergeFieldTextSize = 1024;

class LHWordMergeFieldBase
{
public:
    virtual uint32_t GetLetterTypes() = 0;
    virtual char* GetDescription(char* buffer) = 0;
    virtual char* GetName(char* buffer) = 0;
    virtual MergeFieldDataSource GetDataSource() = 0;
    virtual char* GetDataAsText(char* buffer);
    virtual char* GetDataAsText(char* buffer, LHWordMailMergeDataType* request);
    /// A new text that the caller frees with delete[], or null.
    virtual char* GetDataAsText(CWLCustCollectInfo* record) const;
    virtual char* GetDataAsText(char* buffer, PrefsTag* preferences);
    virtual char* GetDataAsText(char* buffer, CName* name);
    virtual bool GetTableInfo(CWLCustCollectInfo* record, uint32_t& rows, uint32_t& columns, uint8_t& bordered);
    virtual ~LHWordMergeFieldBase() = default;
};

/// The bit set of letter types that a field may be used in, for a letter type: 0 for a type outside 0 to 7.
uint32_t LetterTypeMask(int32_t letterType);
