/*
 * Serves a list of fields taken when the collection was made, so count and numbering don't follow
 * later edits. Each access makes a new object from the stored entry, of the class that the
 * collection was set up for.
 */
#include "office/word/fields.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/field.h"
#include "office/word/mail_merge_field.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<Fields>& Fields::Table()
{
    using F = Fields;
    static const Com::DispatchTable<F> table{
        ServerClass(),
        Com::Method<&F::Item>(Word::DispId::kItem, "Item"),
        Com::Getter<&F::Count>(Word::DispId::FieldCollection::kCount, "Count"),
    };
    return table;
}

int32_t Fields::Count() const
{
    return static_cast<int32_t>(m_fields.size());
}

IDispatchPtr Fields::Item(int32_t index) const
{
    // Tested before the shift to base 0, where an index of 0 would wrap to a huge size_t.
    if (index < 1 || index > Count())
        NoSuchItem();
    const FieldEntry& entry = m_fields[static_cast<size_t>(index - 1)];
    if (m_items == Items::MailMergeFields)
        return IDispatchPtr(Com::Make<MailMergeField>(entry));
    return IDispatchPtr(Com::Make<Field>(entry));
}

} // namespace WordServer
