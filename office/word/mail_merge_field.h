#pragma once

// One field of a story: its code, padded with a blank at each end as reported, and its type.

#include "include/platform/com/dispatch_object.h"
#include "office/word/field_list.h"

namespace WordServer
{

class MailMergeField : public Com::DispatchObject<MailMergeField>
{
public:
    static const Com::DispatchTable<MailMergeField>& Table();

    explicit MailMergeField(FieldEntry entry) : m_entry(std::move(entry)) {}

    std::string Code() const;
    int32_t Type() const;

private:
    FieldEntry m_entry;
};

} // namespace WordServer
