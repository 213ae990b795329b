#pragma once

// The fields of a story, numbered from 1 in the order they start.

#include "include/platform/com/dispatch_object.h"
#include "office/word/field_list.h"

namespace WordServer
{

class MailMergeFields : public Com::DispatchObject<MailMergeFields>
{
public:
    static const Com::DispatchTable<MailMergeFields>& Table();

    explicit MailMergeFields(std::vector<FieldEntry> fields) : m_fields(std::move(fields)) {}

    int32_t Count() const;
    IDispatchPtr Item(int32_t index) const;

private:
    std::vector<FieldEntry> m_fields;
};

} // namespace WordServer
