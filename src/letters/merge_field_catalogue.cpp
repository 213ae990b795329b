// The catalogue's fields whose values the letter request carries: who signs, and the overdue range.

#include "src/letters/mail_merge_data.h"
#include "src/letters/merge_field_base.h"
#include "src/letters/word_session.h"

#include <cstring>

namespace
{

constexpr uint32_t kAnyLetter = 32;
constexpr uint32_t kCollectionData = 64;

/// A field of the letter request: its mask, description, keyword and the request's text it shows.
class RequestField : public LHWordMergeFieldBase
{
public:
    RequestField(uint32_t mask, const char* description, const char* keyword,
                 Util::TString<char> LHWordMailMergeDataType::*text)
        : m_mask(mask), m_description(description), m_keyword(keyword), m_text(text)
    {
    }

    uint32_t GetLetterTypes() override { return m_mask; }
    char* GetDescription(char* buffer) override { return Copy(buffer, m_description); }
    char* GetName(char* buffer) override { return Copy(buffer, m_keyword); }
    MergeFieldDataSource GetDataSource() override { return kFromLetterRequest; }
    char* GetDataAsText(char* buffer, LHWordMailMergeDataType* request) override
    {
        return Copy(buffer, request ? (request->*m_text).c_str() : "");
    }
    using LHWordMergeFieldBase::GetDataAsText;

private:
    static char* Copy(char* buffer, const char* text)
    {
        std::strncpy(buffer, text, kMergeFieldTextSize - 1);
        buffer[kMergeFieldTextSize - 1] = '\0';
        return buffer;
    }

    uint32_t m_mask;
    const char* m_description;
    const char* m_keyword;
    Util::TString<char> LHWordMailMergeDataType::*m_text;
};

} // namespace

MergeFieldList MakeMergeFieldCatalogue()
{
    // The fields of the name records, the company preferences and the collection records take their places in
    // catalogue order around these as the host's records become readable.
    MergeFieldList fields;
    fields.push_back(std::make_unique<RequestField>(kAnyLetter, "Letter Author's Name", "Signature",
                                                    &LHWordMailMergeDataType::m_signatureName));
    fields.push_back(std::make_unique<RequestField>(kAnyLetter, "Letter Author's Title", "Title",
                                                    &LHWordMailMergeDataType::m_signatureTitle));
    fields.push_back(std::make_unique<RequestField>(kCollectionData, "Range(days) of Overdue Invoices", "OverdueRange",
                                                    &LHWordMailMergeDataType::m_overdueRange));
    return fields;
}
