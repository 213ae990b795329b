#pragma once

// The fields of a story, numbered from 1 in the order they start: a range's, or the mail merge's, whose items answer
// as mail-merge fields.

#include "include/platform/com/dispatch_object.h"
#include "office/word/field_list.h"

namespace WordServer
{

class Fields : public Com::DispatchObject<Fields>
{
public:
    static const Com::DispatchTable<Fields>& Table();

    enum class Items
    {
        Fields,
        MailMergeFields,
    };

    explicit Fields(std::vector<FieldEntry> fields, Items items = Items::Fields)
        : m_fields(std::move(fields)), m_items(items)
    {
    }

    int32_t Count() const;
    IDispatchPtr Item(int32_t index) const;

private:
    std::vector<FieldEntry> m_fields;
    Items m_items;
};

} // namespace WordServer
